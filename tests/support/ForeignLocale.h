#pragma once
// Runs a test under a German locale (decimal comma, point between thousands), for the C library and for C++
// streams alike, so that any number text that depends on the locale shows up. When the machine has no compiled
// German locale, one is compiled into a temporary folder with localedef.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <locale>
#include <string>

class ForeignLocale : public ::testing::Test {
protected:
    static constexpr const char* Name = "de_DE.UTF-8";

    void SetUp() override
    {
        previous_ = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
        cLocale_ = std::setlocale(LC_ALL, Name) != nullptr || (CompileGerman() && std::setlocale(LC_ALL, Name));
    }
    void TearDown() override
    {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }
    // Whether the C library, too, runs German now (not only C++ streams).
    bool CLocale() const { return cLocale_; }

private:
    struct CommaDecimals : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    static bool CompileGerman()
    {
        const auto folder = std::filesystem::temp_directory_path() / "dunmere-locales";
        std::error_code ec;
        if (!std::filesystem::exists(folder / Name, ec)) {
            std::filesystem::create_directories(folder, ec);
            const std::string command =
                "localedef -i de_DE -f UTF-8 '" + (folder / Name).string() + "' >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0)
                return false;
        }
        ::setenv("LOCPATH", folder.c_str(), 1);
        return true;
    }
    std::locale previous_;
    bool cLocale_ = false;
};
