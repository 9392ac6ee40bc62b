// The manual's Markdown files as the PDF takes them: the front page from
// index.md, then the chapters in the order index.md lists them.
#pragma once

#include <QString>
#include <vector>

namespace arbex::manualpdf {

struct ManualText {
    QString fileName;  // as index.md names it, "03-first-simulation.md"
    QString markdown;  // without the writers' <!-- --> notes
};

struct Manual {
    QString folder;  // absolute; pictures are found relative to it
    // index.md less its list of chapters, which the PDF's own contents,
    // with page numbers, replaces.
    ManualText front;
    std::vector<ManualText> chapters;
};

// Throws std::runtime_error naming the file that is missing or unreadable.
Manual readManual(const QString& folder);

// The chapter files that the Markdown links to, each once, in the order of
// their first link.
std::vector<QString> linkedChapters(const QString& markdown);

// The Markdown less the level-2 section ("## ...") holding the first
// chapter link; the whole text when no such section holds one.
QString withoutChapterList(const QString& markdown);

}  // namespace arbex::manualpdf
