// The paper a print job starts on before the person picks one: what the
// user's locale uses, and Letter where the locale says nothing (the C and
// POSIX locales) as in the United States.
#pragma once

#include <QPageSize>
#include <QString>

namespace arbex::gui {

// The paper of a locale name as the environment gives it ("de_DE.UTF-8",
// "en_US", "C", "" ...).
QPageSize::PageSizeId paperForLocale(const QString& localeName);

// The paper of the user's paper locale: LC_ALL, else LC_PAPER, else LANG.
QPageSize::PageSizeId defaultPaper();

}  // namespace arbex::gui
