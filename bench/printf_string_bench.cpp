// printfString, which writes every number of the tables, titles and files of
// an inventory run, against the C library's vsnprintf into a string of the
// right length (which reads the locale and so cannot serve a host process
// with a decimal comma). The same formats and values for both.
#include <benchmark/benchmark.h>

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "core/text/printf_string.h"

namespace {

std::string vsnprintfString(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string vsnprintfString(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string text;
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

// Values as a stand's tables hold them: trees, basal areas, volumes.
std::vector<double> tableValues() {
    std::vector<double> values;
    for (int i = 0; i < 256; ++i) values.push_back(0.37 * i * i + static_cast<float>(i) / 7.0f);
    return values;
}

template <typename Writer>
void writeTableTexts(benchmark::State& state, Writer write) {
    const std::vector<double> values = tableValues();
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (double v : values) {
            bytes += write("%15.1f", v).size();  // a cell of the whole output
            bytes += write("%.2f", v).size();    // a dialog field, a stand table file line
            bytes += write("BA =%.2f, AGE =%d", v, 30).size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()) * 3);
}

void BM_PrintfStringTableTexts(benchmark::State& state) {
    writeTableTexts(
        state, [](const char* format, auto... values) { return arbex::printfString(format, values...); });
}
BENCHMARK(BM_PrintfStringTableTexts);

void BM_VsnprintfTableTexts(benchmark::State& state) {
    writeTableTexts(state,
                    [](const char* format, auto... values) { return vsnprintfString(format, values...); });
}
BENCHMARK(BM_VsnprintfTableTexts);

}  // namespace
