#include "gui/charts/png_resolution.h"

#include <QInputDialog>
#include <QStringList>

#include "gui/charts/chart_picture.h"

namespace arbex::gui {

namespace {

constexpr int kDraftDotsPerInch = 150;
constexpr int kReportDotsPerInch = 300;

QString pixels(QSize screenSize, int dotsPerInch) {
    const double scale = static_cast<double>(dotsPerInch) / kScreenDotsPerInch;
    return QStringLiteral("%1 x %2 pixels")
        .arg(qRound(screenSize.width() * scale))
        .arg(qRound(screenSize.height() * scale));
}

}  // namespace

std::vector<PngResolution> pngResolutions(QSize screenSize) {
    return {
        {kScreenDotsPerInch, QStringLiteral("Screen size, %1").arg(pixels(screenSize, kScreenDotsPerInch))},
        {kDraftDotsPerInch, QStringLiteral("150 dpi, %1").arg(pixels(screenSize, kDraftDotsPerInch))},
        {kReportDotsPerInch,
         QStringLiteral("300 dpi for printed reports, %1").arg(pixels(screenSize, kReportDotsPerInch))},
    };
}

std::optional<int> askPngResolution(QWidget* parent, QSize screenSize) {
    const std::vector<PngResolution> choices = pngResolutions(screenSize);
    QStringList texts;
    for (const PngResolution& choice : choices) texts.append(choice.text);
    bool chosen = false;
    const QString answer =
        QInputDialog::getItem(parent, QStringLiteral("Save Chart As"),
                              QStringLiteral("Resolution of the PNG picture:"), texts, 0, false, &chosen);
    if (!chosen) return std::nullopt;
    const qsizetype index = texts.indexOf(answer);
    if (index < 0) return std::nullopt;
    return choices[static_cast<std::size_t>(index)].dotsPerInch;
}

}  // namespace arbex::gui
