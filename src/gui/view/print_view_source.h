// The output view as a print source: printing lays the view out with the
// printer font, draws it through the view's own drawing routine and puts
// the screen layout back.
#pragma once

#include <QString>

#include "gui/view/print_source.h"

namespace arbex::gui {

class OutputView;

class ViewPrintSource : public PrintSource {
public:
    ViewPrintSource(OutputView& view, QString documentTitle)
        : view_(view), documentTitle_(std::move(documentTitle)) {}

    QFont screenFont() const override;
    int screenFontHeight() const override;
    int screenDpiY() const override;
    QString documentTitle() const override { return documentTitle_; }
    PrintLayout layoutForPrinter(const QFont& font, QPaintDevice& device, float gapScale) override;
    void restoreScreenLayout() override;
    void drawPrintedContent(QPainter& painter, const QRect& page) override;
    bool highlightEnabled() const override;
    void setHighlightEnabled(bool on) override;

private:
    OutputView& view_;
    QString documentTitle_;
};

// The title a document window shows: the file name of a saved session,
// otherwise the window's own title, searched from the view outwards.
QString documentTitleOf(const OutputView& view);

}  // namespace arbex::gui
