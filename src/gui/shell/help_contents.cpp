#include "gui/shell/help_contents.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextDocument>

namespace arbex::gui {

namespace {

const QString kContentsPage = QStringLiteral("index.md");

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The first "# " heading, the file name when there is none.
QString titleOf(const QString& path) {
    const QStringList lines = readText(path).split('\n');
    for (const QString& line : lines)
        if (line.startsWith(QLatin1String("# "))) return line.mid(2).trimmed();
    return QFileInfo(path).fileName();
}

}  // namespace

HelpContents::HelpContents(const QString& manualFolder)
    : folder_(QDir::cleanPath(QDir(manualFolder).absolutePath()) + '/') {
    QStringList files = QDir(folder_).entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name);
    files.removeAll(kContentsPage);
    files.prepend(kContentsPage);
    for (const QString& file : files) chapters_.push_back({file, titleOf(folder_ + file)});
    plainTexts_.resize(chapters_.size());
    read_.resize(chapters_.size(), false);
}

int HelpContents::indexOf(const QUrl& page) const {
    if (!page.isLocalFile()) return -1;
    const QFileInfo file(page.toLocalFile());
    if (QDir::cleanPath(file.absolutePath()) + '/' != folder_) return -1;
    for (std::size_t i = 0; i < chapters_.size(); ++i)
        if (chapters_[i].fileName == file.fileName()) return static_cast<int>(i);
    return -1;
}

QUrl HelpContents::topicUrl(const QString& topic) const {
    const qsizetype hash = topic.indexOf('#');
    const QString fileName = topic.left(hash);
    for (std::size_t i = 0; i < chapters_.size(); ++i) {
        if (chapters_[i].fileName != fileName) continue;
        QUrl url = chapterUrl(static_cast<int>(i));
        if (hash >= 0) url.setFragment(topic.mid(hash + 1));
        return url;
    }
    return chapterUrl(0);
}

QUrl HelpContents::chapterUrl(int chapter) const {
    return QUrl::fromLocalFile(folder_ + chapters_.at(static_cast<std::size_t>(chapter)).fileName);
}

const QString& HelpContents::plainText(int chapter) const {
    const auto i = static_cast<std::size_t>(chapter);
    if (!read_.at(i)) {
        QTextDocument page;
        page.setMarkdown(readText(folder_ + chapters_[i].fileName));
        plainTexts_[i] = page.toPlainText();
        read_[i] = true;
    }
    return plainTexts_[i];
}

}  // namespace arbex::gui
