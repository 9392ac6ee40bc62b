#include "gui/shell/recent_file_list.h"

#include <QFileInfo>
#include <QSettings>

namespace arbex::gui {

namespace {
constexpr const char* kGroup = "Recent File List";
}

RecentFileList::RecentFileList() {
    QSettings settings;
    settings.beginGroup(kGroup);
    for (int i = 1; i <= kSize; ++i) {
        const QString path = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!path.isEmpty() && !files_.contains(path)) files_.append(path);
    }
}

void RecentFileList::add(const QString& path) {
    const QString full = QFileInfo(path).absoluteFilePath();
    files_.removeAll(full);
    files_.prepend(full);
    while (files_.size() > kSize) files_.removeLast();
    write();
}

void RecentFileList::remove(const QString& path) {
    files_.removeAll(QFileInfo(path).absoluteFilePath());
    write();
}

QString RecentFileList::menuText(int index) const {
    const QString& path = files_.at(index);
    const QString name = QFileInfo(path).fileName();
    int sameName = 0;
    for (const QString& other : files_) sameName += QFileInfo(other).fileName() == name ? 1 : 0;
    QString shown = sameName > 1 ? path : name;
    shown.replace('&', QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(index + 1).arg(shown);
}

void RecentFileList::write() const {
    QSettings settings;
    settings.remove(kGroup);
    settings.beginGroup(kGroup);
    for (int i = 0; i < files_.size(); ++i) settings.setValue(QStringLiteral("File%1").arg(i + 1), files_.at(i));
}

}  // namespace arbex::gui
