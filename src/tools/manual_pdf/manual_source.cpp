/*
 * Loads a manual from a folder: index.md is read first, the links in it choose the chapter files
 * and their order, and a manual with no chapter is an error. Notes are removed as each file is
 * read, before links are sought, so a link inside a note names no chapter. One link pattern serves
 * both the choice of chapters and the search for the section to cut.
 */
#include "tools/manual_pdf/manual_source.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

namespace arbex::manualpdf {

namespace {

// A link to a file beside index.md: "](04-dialogs.md)" or
// "](05-tables.md#trust-the-numbers)".
const QRegularExpression& chapterLink() {
    // Group 1 is the bare file name, without the #anchor. Neither a slash nor a colon fits it, so
    // web addresses and files in other folders do not match.
    static const QRegularExpression link(QStringLiteral(R"(\]\(([A-Za-z0-9_.-]+\.md)(#[^)]*)?\))"));
    return link;
}

QString withoutWritersNotes(const QString& markdown) {
    // The lazy .*? ends a note at its first -->, so the text between two notes stays.
    static const QRegularExpression note(QStringLiteral("<!--.*?-->\n?"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QString text = markdown;
    return text.remove(note);
}

ManualText readText(const QDir& folder, const QString& fileName) {
    QFile file(folder.filePath(fileName));
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + file.fileName().toStdString() + ": " +
                                 file.errorString().toStdString());
    }
    return {fileName, withoutWritersNotes(QString::fromUtf8(file.readAll()))};
}

}  // namespace

std::vector<QString> linkedChapters(const QString& markdown) {
    std::vector<QString> chapters;
    auto links = chapterLink().globalMatch(markdown);
    while (links.hasNext()) {
        const QString file = links.next().captured(1);
        if (file != QLatin1String("index.md") &&
            std::find(chapters.begin(), chapters.end(), file) == chapters.end()) {
            chapters.push_back(file);
        }
    }
    return chapters;
}

QString withoutChapterList(const QString& markdown) {
    const auto firstLink = chapterLink().match(markdown);
    if (!firstLink.hasMatch()) return markdown;
    static const QRegularExpression sectionHeading(QStringLiteral("^## "),
                                                   QRegularExpression::MultilineOption);
    // Start of the last "## " heading before the first link, -1 while there is none.
    qsizetype start = -1;
    auto headings = sectionHeading.globalMatch(markdown);
    while (headings.hasNext()) {
        const auto heading = headings.next();
        if (heading.capturedStart() > firstLink.capturedStart()) {
            if (start < 0) return markdown;
            return markdown.left(start) + markdown.mid(heading.capturedStart());
        }
        start = heading.capturedStart();
    }
    // No heading follows the link, so its section runs to the end.
    return start < 0 ? markdown : markdown.left(start);
}

Manual readManual(const QString& folder) {
    const QDir dir(folder);
    Manual manual;
    manual.folder = dir.absolutePath();
    const ManualText index = readText(dir, QStringLiteral("index.md"));
    manual.front = {index.fileName, withoutChapterList(index.markdown)};
    // Takes the full index text, since manual.front has already lost the list.
    for (const QString& chapter : linkedChapters(index.markdown))
        manual.chapters.push_back(readText(dir, chapter));
    if (manual.chapters.empty()) throw std::runtime_error("index.md links to no chapter");
    return manual;
}

}  // namespace arbex::manualpdf
