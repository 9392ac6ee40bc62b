// The paper a print job starts on follows the user's locale.
#include <QByteArray>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gui/view/default_paper.h"

namespace arbex::gui {
namespace {

// Checks how a locale name leads to Letter or A4 paper, and which environment variable supplies
// that name. The first test feeds names straight to paperForLocale; the second sets LC_ALL,
// LC_PAPER and LANG through scoped guards and asks defaultPaper, so the process environment is
// restored afterwards.
TEST(DefaultPaper, FollowsTheLocaleAndIsLetterWhereTheLocaleSaysNothing) {
    const std::pair<const char*, QPageSize::PageSizeId> cases[] = {
        {"", QPageSize::Letter},
        {"C", QPageSize::Letter},
        {"POSIX", QPageSize::Letter},
        {"C.UTF-8", QPageSize::Letter},
        {"en_US.UTF-8", QPageSize::Letter},
        {"en_US", QPageSize::Letter},
        {"fr_CA.UTF-8", QPageSize::Letter},
        {"es_MX", QPageSize::Letter},
        {"de_DE.UTF-8", QPageSize::A4},
        {"de_DE.utf8@euro", QPageSize::A4},
        {"en_GB.UTF-8", QPageSize::A4},
        {"fr_FR", QPageSize::A4},
    };
    for (const auto& [locale, paper] : cases) {
        EXPECT_EQ(paperForLocale(QString::fromLatin1(locale)), paper) << locale;
    }
}

// Sets an environment variable for the life of the object.
class Environment {
public:
    // Keeps the name pointer without copying the text, so the name must outlive the object, as a
    // literal does.
    Environment(const char* name, const char* value)
        : name_(name), before_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
    ~Environment() {
        // An unset variable and an empty one both read as empty, hence the separate flag.
        if (had_)
            qputenv(name_, before_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    QByteArray before_;
    bool had_;
};

TEST(DefaultPaper, ReadsTheEnvironmentInTheOrderOfTheCLibrary) {
    const Environment all("LC_ALL", "");
    const Environment lang("LANG", "en_US.UTF-8");
    {
        const Environment paper("LC_PAPER", "de_DE.UTF-8");
        EXPECT_EQ(defaultPaper(), QPageSize::A4);
        // LC_ALL now outranks the German LC_PAPER, which is still set.
        const Environment everything("LC_ALL", "C");
        EXPECT_EQ(defaultPaper(), QPageSize::Letter);
    }
    // An empty value counts as unset, so LANG decides.
    const Environment paper("LC_PAPER", "");
    EXPECT_EQ(defaultPaper(), QPageSize::Letter);
}

}  // namespace
}  // namespace arbex::gui
