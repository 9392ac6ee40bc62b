// The chapters of the manual in reading order: the contents page (index.md)
// first, then every other chapter by its file name ("01-about.md", ...),
// each titled by its first heading. A chapter the contents page forgets to
// link is listed all the same.
#pragma once

#include <QString>
#include <QUrl>
#include <vector>

namespace arbex::gui {

struct HelpChapter {
    QString fileName;  // "04-dialogs.md"
    QString title;     // "The dialogs"
};

class HelpContents {
public:
    // manualFolder ends in "/".
    explicit HelpContents(const QString& manualFolder);

    const std::vector<HelpChapter>& chapters() const { return chapters_; }
    // The chapter a page of the help window shows; -1 for any other page.
    int indexOf(const QUrl& page) const;
    // A topic is a chapter's file name with an optional "#anchor"; a topic
    // that names no chapter of the manual, the empty one included, is the
    // contents page.
    QUrl topicUrl(const QString& topic) const;
    QUrl chapterUrl(int chapter) const;

    // The chapter's text as the help window shows it, for searching; read
    // from its file once.
    const QString& plainText(int chapter) const;

private:
    QString folder_;
    std::vector<HelpChapter> chapters_;
    mutable std::vector<QString> plainTexts_;
    mutable std::vector<bool> read_;
};

}  // namespace arbex::gui
