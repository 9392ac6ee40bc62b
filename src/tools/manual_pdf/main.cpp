// arbex-manual-pdf: lays out the manual's Markdown (index.md and the
// chapters it lists) as one PDF with Qt's own text renderer. The build runs
// it; it is not installed.
#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>
#include <exception>

#include "tools/manual_pdf/manual_pdf.h"
#include "tools/manual_pdf/manual_source.h"

int main(int argc, char** argv) {
    // Laying out text takes fonts, not a screen: the build machine may have none.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Lays out the manual's Markdown chapters as one PDF."));
    parser.addHelpOption();
    const QCommandLineOption version(QStringLiteral("manual-version"),
                                     QStringLiteral("The program version the title page names."),
                                     QStringLiteral("version"), QStringLiteral("unknown"));
    parser.addOption(version);
    parser.addPositionalArgument(QStringLiteral("manual-folder"), QStringLiteral("The folder of index.md."));
    parser.addPositionalArgument(QStringLiteral("pdf"), QStringLiteral("The PDF file to write."));
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) parser.showHelp(2);

    try {
        const auto manual = arbex::manualpdf::readManual(files.at(0));
        const int pages = arbex::manualpdf::writeManualPdf(manual, parser.value(version), files.at(1));
        std::printf("%s: %d pages\n", qPrintable(files.at(1)), pages);
        return 0;
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "arbex-manual-pdf: %s\n", failure.what());
        return 1;
    }
}
