// libFuzzer target for the saved font's decoder: any bytes must decode or be
// refused without a fault, and an accepted description must encode and
// decode again to the same fields.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/view/font_file.h"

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
