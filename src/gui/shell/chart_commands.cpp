/*
 * Registers the chart commands and carries out the saving of a chart. Each command looks up the
 * active document window when it runs or is asked for its state, because another window may have
 * become active since registration. Copying, saving, printing and previewing are enabled by the
 * presence of charts, while showing or hiding them needs just a window.
 */
#include "gui/shell/chart_commands.h"

#include <QDir>
#include <QFileInfo>
#include <optional>

#include "gui/charts/chart_panel.h"
#include "gui/charts/chart_picture.h"
#include "gui/charts/chart_printer.h"
#include "gui/shell/chart_options.h"
#include "gui/shell/command_set.h"
#include "gui/shell/document_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/session_document.h"
#include "gui/shell/window_prompts.h"

namespace arbex::gui {

namespace {

// A chart file beside the session, named after it.
QString suggestedChartPath(const SessionDocument& doc) {
    // A session "/work/oak.v2.abx" suggests "/work/oak.v2.png", since completeBaseName() drops
    // only the last suffix. A session without a path uses the document's last folder and the
    // window title instead.
    const QFileInfo session(doc.filePath());
    const QString folder =
        doc.filePath().isEmpty() ? QString::fromStdString(doc.document().lastFolder) : session.absolutePath();
    const QString name = doc.filePath().isEmpty() ? doc.title() : session.completeBaseName();
    return QDir(folder).filePath(name + QStringLiteral(".png"));
}

// Cancelling either the file chooser or the resolution prompt ends the command before anything is
// written.
void saveChart(MainWindow& f, DocumentWindow& window) {
    const QString path = f.windowPrompts().chooseChartFile(suggestedChartPath(window.doc()));
    if (path.isEmpty()) return;
    // An SVG file skips the resolution question and passes this screen value on.
    int dotsPerInch = kScreenDotsPerInch;
    if (!isSvgFile(path)) {
        const std::optional<int> chosen =
            f.windowPrompts().choosePngResolution(window.charts().pictureSize());
        if (!chosen) return;
        dotsPerInch = *chosen;
    }
    if (!window.charts().saveChart(path, window.doc().title(), dotsPerInch)) {
        f.windowPrompts().showMessage(QStringLiteral("The chart could not be saved to %1.").arg(path));
    }
}

}  // namespace

// The lambdas hold f by reference, so the main window must outlive the commands in the set.
void addChartCommands(MainWindow& f, CommandSet& set) {
    auto hasWindow = [&f] { return f.activeDocumentWindow() != nullptr; };
    // The window is tested first because charts() cannot be called on a null pointer.
    auto hasCharts = [&f] {
        return f.activeDocumentWindow() && f.activeDocumentWindow()->charts().hasCharts();
    };
    set.add({Action::ViewCharts,
             "&Charts",
             {},
             {},
             "Show or hide the charts beside the tables\nCharts",
             [&f] {
                 DocumentWindow* window = f.activeDocumentWindow();
                 // Checked again although hasWindow governs the command, so running it without a
                 // window does nothing.
                 if (!window) return;
                 window->setChartsShown(!window->chartsShown());
                 // The setting is read back from the window after the switch, so it records the
                 // state the window reports, and it is one setting for the program rather than one
                 // per window.
                 setChartsShownSetting(window->chartsShown());
             },
             hasWindow,
             [&f] { return f.activeDocumentWindow() && f.activeDocumentWindow()->chartsShown(); }},
            &f);
    set.add({Action::CopyChart,
             "C&opy Chart",
             {},
             {},
             "Copy the charts to the Clipboard as a picture\nCopy Chart",
             [&f] {
                 if (DocumentWindow* w = f.activeDocumentWindow()) w->charts().copyChart();
             },
             hasCharts,
             {}},
            &f);
    set.add({Action::SaveChart,
             "Save C&hart As...",
             {},
             {},
             "Save the charts as a PNG or SVG picture\nSave Chart As",
             [&f] {
                 // saveChart() takes a reference, so the null test has to come before the call.
                 if (DocumentWindow* w = f.activeDocumentWindow()) saveChart(f, *w);
             },
             hasCharts,
             {}},
            &f);
    set.add({Action::PrintChart,
             "P&rint Chart...",
             {},
             {},
             "Print the charts on a page of their own\nPrint Chart",
             [&f] {
                 // The main window is passed along with the page, and the document's title goes
                 // with it.
                 if (DocumentWindow* w = f.activeDocumentWindow())
                     printChart(w->charts().page(), &f, w->doc().title());
             },
             hasCharts,
             {}},
            &f);
    set.add({Action::PreviewChart,
             "Print Chart Pre&view",
             {},
             {},
             "Display the charts' printed page\nPrint Chart Preview",
             [&f] {
                 if (DocumentWindow* w = f.activeDocumentWindow())
                     previewChart(w->charts().page(), &f, w->doc().title());
             },
             hasCharts,
             {}},
            &f);
}

}  // namespace arbex::gui
