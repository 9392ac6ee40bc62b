/*
 * Lays out a fixed-size box from dialog units and opens the manual on request. The constructor
 * places each child with DialogUnits, which scales by the dialog's own font, then connects OK to
 * accept() and the manual button to openManual(). Opening goes through the launcher given to the
 * constructor, and a failure is reported through the prompts object, which is held by reference
 * and must outlive the box.
 */
#include "gui/shell/about_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "gui/shell/documentation_folder.h"
#include "gui/shell/window_prompts.h"

namespace arbex::gui {

namespace {

// Dialog units to pixels from the dialog font's average character size, as
// the box was laid out (235 x 55 units).
struct DialogUnits {
    explicit DialogUnits(const QFontMetrics& metrics)
        : baseX(metrics.averageCharWidth()), baseY(metrics.height()) {}
    // Four horizontal units make one average character width and eight vertical units one
    // character height. Multiplying before the integer division keeps the fraction: with baseX 7,
    // a width of 50 gives 350 / 4 = 87, while 7 / 4 first would give 50.
    QRect rect(int x, int y, int w, int h) const {
        return QRect(x * baseX / 4, y * baseY / 8, w * baseX / 4, h * baseY / 8);
    }
    int baseX, baseY;
};

}  // namespace

AboutDialog::AboutDialog(const QString& documentationFolder, WindowPrompts& prompts, UrlLauncher launcher,
                         QWidget* parent)
    : QDialog(parent),
      documentationFolder_(documentationFolder),
      prompts_(prompts),
      launcher_(std::move(launcher)) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("About ARBEX"));
    const DialogUnits du(fontMetrics());
    setFixedSize(du.rect(0, 0, 235, 55).size());

    auto* icon = new QLabel(this);
    // Keeping the aspect ratio may leave the picture smaller than the label in one direction.
    icon->setPixmap(QPixmap(QStringLiteral(":/icons/arbex.xpm"))
                        .scaled(du.rect(11, 17, 20, 20).size(), Qt::KeepAspectRatio));
    icon->setGeometry(du.rect(11, 17, 20, 20));
    auto* version = new QLabel(QStringLiteral("ARBEX Version 4"), this);
    version->setGeometry(du.rect(40, 10, 119, 8));
    auto* notice = new QLabel(QStringLiteral("Appalachian hardwood stand simulator"), this);
    notice->setObjectName(QStringLiteral("noticeLine"));
    notice->setGeometry(du.rect(40, 25, 119, 8));
    auto* licence = new QLabel(QStringLiteral("Licence: GPL-3.0-or-later"), this);
    licence->setObjectName(QStringLiteral("licenceLine"));
    licence->setGeometry(du.rect(40, 38, 99, 8));

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setGeometry(du.rect(178, 7, 50, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* manual = new QPushButton(QStringLiteral("ARBEX Manual"), this);
    manual->setObjectName(QStringLiteral("manualButton"));
    manual->setGeometry(du.rect(141, 32, 77, 16));
    connect(manual, &QPushButton::clicked, this, &AboutDialog::openManual);
}

void AboutDialog::openManual() {
    // An empty message means there is nothing to report, so no box appears.
    const ShellOpenResult result = openWithShell(documentationFolder_, kManualPdf, launcher_);
    const QString message = manualFailureMessage(result, documentationFolder_);
    if (!message.isEmpty()) prompts_.showMessage(message);
}

}  // namespace arbex::gui
