// The Qt font made from the view's font description: the height is the
// cell height in pixels (ascent plus descent, what the layout measures as a
// line), and "Courier New" comes out as the metric-compatible fixed-pitch
// font that fontconfig substitutes for it.
#pragma once

#include <QFont>

#include "core/view/font_description.h"

namespace arbex::gui {

QFont fontFromDescription(const FontDescription& description);

// The pixel size (Qt's em height) that gives `font` a line of cellHeight
// pixels; at least 1.
int pixelSizeForCellHeight(const QFont& font, int cellHeight);

}  // namespace arbex::gui
