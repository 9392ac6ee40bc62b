// The printed manual's paper, margins and fonts in one place.
#pragma once

#include <QPageSize>
#include <QRectF>

namespace arbex::manualpdf {

// US Letter: the foresters who use the model print on it.
inline constexpr QPageSize::PageSizeId kPaper = QPageSize::Letter;

// Dots per inch of the PDF's page coordinates; the text layout measures in
// these dots.
inline constexpr int kResolution = 300;

// Qt's text layout takes the lengths of text formats (margins, indents,
// table borders and padding, picture sizes) in a screen's pixels, 96 to the
// inch, and scales them to its dots itself.
constexpr double screenPixels(double points) { return points * 96.0 / 72.0; }

inline constexpr double kSideMarginInches = 1.0;
inline constexpr double kTopMarginInches = 0.9;
inline constexpr double kBottomMarginInches = 0.9;

// Liberation's families are metric twins of the fonts a Windows reader
// knows, and the build machine has them (fonts-liberation).
inline constexpr const char* kBodyFamily = "Liberation Serif";
inline constexpr const char* kHeadingFamily = "Liberation Sans";
inline constexpr const char* kCodeFamily = "Liberation Mono";
inline constexpr double kBodyPoints = 10.5;
// Small enough that the widest command examples of the manual (95
// characters) fit the line.
inline constexpr double kCodePoints = 8.0;
inline constexpr double kTitlePoints = 30.0;
inline constexpr double kMarginNotePoints = 8.5;

// A page's areas in the writer's dots.
struct PageFrame {
    QRectF paper;
    QRectF body;
    QRectF header;  // above the body: the chapter's title on its later pages
    QRectF footer;  // below the body: the page number
};

PageFrame pageFrame(int dotsPerInch);

}  // namespace arbex::manualpdf
