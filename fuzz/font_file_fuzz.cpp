// libFuzzer target for the saved font's decoder: any bytes must decode or be
// refused without a fault, and an accepted description must encode and
// decode again to the same fields.
//
// With ARBEX_FUZZ_SEEDS=folder in the environment the target writes its
// seed, the default font's file, into that folder and exits.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>

#include "core/view/font_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* folder = std::getenv("ARBEX_FUZZ_SEEDS")) {
        const auto bytes = arbex::encodeFont(arbex::FontDescription{});
        std::ofstream(std::string(folder) + "/default_font.bin", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace arbex;
    const auto font = decodeFont(std::span<const uint8_t>(data, size));
    if (!font) return 0;
    const auto bytes = encodeFont(*font);
    const auto again = decodeFont(std::span<const uint8_t>(bytes.data(), bytes.size()));
    if (!again) std::abort();
    if (encodeFont(*again) != bytes) std::abort();
    return 0;
}
