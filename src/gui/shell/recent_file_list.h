// The eight most recently opened or saved sessions, newest first, kept in the
// settings under "Recent File List" ("File1" to "File8").
#pragma once

#include <QStringList>

namespace arbex::gui {

class RecentFileList {
public:
    static constexpr int kSize = 8;

    RecentFileList();  // reads the settings

    const QStringList& files() const { return files_; }
    void add(const QString& path);     // moves it to the top; written at once
    void remove(const QString& path);  // a file that could not be opened

    // "&1 name" menu texts; the full path when two entries share a name.
    QString menuText(int index) const;

private:
    void write() const;
    QStringList files_;
};

}  // namespace arbex::gui
