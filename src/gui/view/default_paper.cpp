#include "gui/view/default_paper.h"

#include <langinfo.h>
#include <locale.h>
#include <QLocale>
#include <QSizeF>
#include <cstdint>
#include <cstdlib>

namespace arbex::gui {

namespace {

// Countries whose locales print on Letter (as the C library's paper data
// has them), for a locale that is not installed on this machine.
bool territoryUsesLetter(QLocale::Territory territory) {
    switch (territory) {
    case QLocale::UnitedStates:
    case QLocale::Canada:
    case QLocale::Mexico:
    case QLocale::Chile:
    case QLocale::Colombia:
    case QLocale::CostaRica:
    case QLocale::Philippines:
    case QLocale::Venezuela:
    case QLocale::Guatemala:
    case QLocale::PuertoRico:
    case QLocale::ElSalvador:
    case QLocale::Panama:
    case QLocale::Nicaragua:
    case QLocale::DominicanRepublic: return true;
    default: return false;
    }
}

// The paper size (mm) the C library's data gives for an installed locale.
bool installedLocalePaper(const QString& localeName, QSizeF& millimetres) {
    const locale_t locale = newlocale(LC_PAPER_MASK, localeName.toLocal8Bit().constData(), nullptr);
    if (locale == nullptr) return false;
    // The C library hands these numbers out through the text pointer.
    const auto number = [locale](nl_item item) {
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(nl_langinfo_l(item, locale)));
    };
    millimetres = QSizeF(number(_NL_PAPER_WIDTH), number(_NL_PAPER_HEIGHT));
    freelocale(locale);
    return millimetres.width() > 0 && millimetres.height() > 0;
}

}  // namespace

QPageSize::PageSizeId paperForLocale(const QString& localeName) {
    // "de_DE.UTF-8@euro": language and territory before the code set.
    const QString base = localeName.section('.', 0, 0).section('@', 0, 0);
    if (base.isEmpty() || base == QLatin1String("C") || base == QLatin1String("POSIX"))
        return QPageSize::Letter;
    QSizeF millimetres;
    if (installedLocalePaper(localeName, millimetres)) {
        const QPageSize::PageSizeId id =
            QPageSize::id(millimetres, QPageSize::Millimeter, QPageSize::FuzzyMatch);
        if (id != QPageSize::Custom) return id;
    }
    return territoryUsesLetter(QLocale(base).territory()) ? QPageSize::Letter : QPageSize::A4;
}

QPageSize::PageSizeId defaultPaper() {
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return paperForLocale(QString::fromLocal8Bit(value));
    }
    return paperForLocale(QString());
}

}  // namespace arbex::gui
