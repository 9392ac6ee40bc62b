// The Qt font made from the view's font description: the height is the
// pixel size, and "Courier New" comes out as the metric-compatible
// fixed-pitch font that fontconfig substitutes for it.
#pragma once

#include <QFont>

#include "core/view/font_description.h"

namespace arbex::gui {

QFont fontFromDescription(const FontDescription& description);

}  // namespace arbex::gui
