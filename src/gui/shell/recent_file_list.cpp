#include "gui/shell/recent_file_list.h"

#include <QFileInfo>

#include "gui/shell/settings.h"

namespace arbex::gui {

RecentFileList::RecentFileList() {
    for (const QString& path : settings::recentFiles(kSize)) {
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

void RecentFileList::write() const { settings::setRecentFiles(files_); }

}  // namespace arbex::gui
