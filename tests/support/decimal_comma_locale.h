// Runs a test under a decimal-comma locale (the C library's and the C++
// global one), as a user in Germany has it or a host program sets it, and
// restores the locale the process had afterwards.
//
// Where the locale comes from, and why: scripts/install-deps.sh compiles
// de_DE.UTF-8 into the system (it runs as root on CI, through ./test), and
// that is taken when it is there. A developer's machine may have the
// definitions of Debian's locales package (/usr/share/i18n) but no compiled
// locale and no root; then the locale is compiled once with localedef into a
// folder of the user's temporary folder and read from there through LOCPATH,
// which glibc reads at every setlocale. Parallel test processes each compile
// into a folder of their own and rename it into place, so none reads a half
// written one. A test that cannot switch fails (see failure()); it never
// passes without having run under a decimal comma.
#pragma once

#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace arbex::testing {

class DecimalCommaLocale {
public:
    DecimalCommaLocale() : previousC_(std::setlocale(LC_ALL, nullptr)), previousCpp_(std::locale()) {
        if (!switchToInstalled() && !switchToCompiled())
            failure_ = "no decimal-comma locale is installed and none could be compiled with localedef (" +
                       failure_ + "); scripts/install-deps.sh installs one";
        if (failure_.empty() && !printsDecimalComma())
            failure_ = "the locale " + name_ + " was set but printf still writes \"0.5\"";
    }
    ~DecimalCommaLocale() {
        std::setlocale(LC_ALL, previousC_.c_str());
        std::locale::global(previousCpp_);
        if (!setLocpath_) return;
        if (previousLocpath_) {
            ::setenv("LOCPATH", previousLocpath_->c_str(), 1);
        } else {
            ::unsetenv("LOCPATH");
        }
    }
    DecimalCommaLocale(const DecimalCommaLocale&) = delete;
    DecimalCommaLocale& operator=(const DecimalCommaLocale&) = delete;

    // True when the process's C library and C++ locales now write "0,5".
    bool active() const { return failure_.empty(); }
    // Why the locale is not active; empty when it is.
    const std::string& failure() const { return failure_; }
    const std::string& name() const { return name_; }

    // What the C library writes for 0.5 with "%.1f" under the current locale.
    static bool printsDecimalComma() {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        return std::string(text) == "0,5";
    }

private:
    bool use(const char* name) {
        if (std::setlocale(LC_ALL, name) == nullptr) return false;
        try {
            std::locale::global(std::locale(name));
        } catch (const std::runtime_error&) {
            return false;
        }
        name_ = name;
        return true;
    }

    bool switchToInstalled() {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
            if (use(name)) return true;
        }
        return false;
    }

    bool switchToCompiled() {
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path temporary = fs::temp_directory_path(error);
        if (error) return fail("no temporary folder");
        const fs::path folder = temporary / ("arbex-test-locales-" + std::to_string(::getuid()));
        const char* kName = "de_DE.UTF-8";
        if (!fs::exists(folder / kName / "LC_NUMERIC", error) && !compileInto(temporary, folder, kName))
            return false;
        if (const char* locpath = std::getenv("LOCPATH")) previousLocpath_ = locpath;
        ::setenv("LOCPATH", folder.c_str(), 1);
        setLocpath_ = true;
        if (!use(kName)) return fail("setlocale refused " + (folder / kName).string());
        return true;
    }

    bool compileInto(const std::filesystem::path& temporary, const std::filesystem::path& folder,
                     const char* name) {
        namespace fs = std::filesystem;
        std::string pattern = (temporary / "arbex-locale-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) return fail("mkdtemp failed");
        const fs::path own = pattern;
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + (own / name).string() + "' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        std::error_code error;
        if (status != 0 || !fs::exists(own / name / "LC_NUMERIC", error)) {
            fs::remove_all(own, error);
            return fail("localedef -i de_DE -f UTF-8 failed");
        }
        // Another test process may have put its folder there first.
        fs::rename(own, folder, error);
        if (error) fs::remove_all(own, error);
        return fs::exists(folder / name / "LC_NUMERIC", error) || fail("the compiled locale went missing");
    }

    bool fail(std::string why) {
        failure_ = std::move(why);
        return false;
    }

    std::string previousC_;
    std::locale previousCpp_;
    std::optional<std::string> previousLocpath_;
    bool setLocpath_ = false;
    std::string name_;
    std::string failure_;
};

}  // namespace arbex::testing
