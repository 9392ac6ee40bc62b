#include "core/view/font_description.h"

namespace arbex {

bool changeFontSize(FontDescription& font, int step) {
    if (step == -1) {
        if (font.height < kSmallestDecreasableHeight) return false;
        --font.height;
    } else if (step == 1) {
        ++font.height;
    } else {
        return false;
    }
    font.width = 0;
    return true;
}

}  // namespace arbex
