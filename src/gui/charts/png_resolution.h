// The question after Save Chart As... names a PNG file: how many pixels the
// picture gets. The screen's size suits a document on screen; a printed
// report wants 300 dots per inch.
#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <vector>

class QWidget;

namespace arbex::gui {

struct PngResolution {
    int dotsPerInch;
    QString text;  // as the question lists it, with the pixel size it gives
};

// The resolutions offered for a picture of `screenSize` screen pixels, the screen's own first.
std::vector<PngResolution> pngResolutions(QSize screenSize);

// The chosen resolution in dots per inch, or none when the question was cancelled.
std::optional<int> askPngResolution(QWidget* parent, QSize screenSize);

}  // namespace arbex::gui
