// Runs a test under a decimal-comma locale (the C library's and the C++
// global one), as a user in Germany or France has it, and restores the
// "C" locale afterwards.
#pragma once

#include <clocale>
#include <cstdio>
#include <locale>
#include <string>

namespace arbex::testing {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (std::setlocale(LC_ALL, name) != nullptr) {
                name_ = name;
                std::locale::global(std::locale(name));
                break;
            }
        }
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // True when a decimal-comma locale is installed and printf now uses it.
    bool active() const {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        return !name_.empty() && std::string(text) == "0,5";
    }
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace arbex::testing
