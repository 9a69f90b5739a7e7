// Writes the sheets' texts into the English and Simplified Chinese language files, as one block that is replaced
// on every run; the rest of each file is left as it is.

#include "SheetMaker.h"

#include <fstream>
#include <sstream>

namespace sheets {

namespace {

constexpr const char* Begin = "// Sheet texts: written by tools/sheet-maker, edit there";
constexpr const char* End = "// End of sheet texts";

void Replace(const std::filesystem::path& file, const std::string& block)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream kept;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line == Begin)
            inside = true;
        else if (line == End)
            inside = false;
        else if (!inside)
            kept << line << "\n";
    }
    in.close();
    std::ofstream(file, std::ios::binary) << kept.str() << Begin << "\n" << block << End << "\n";
}

} // namespace

void WriteTexts(const std::filesystem::path& resources, const Texts& texts)
{
    std::string en, zh;
    for (auto& [key, value] : texts.entries) {
        en += key + "=" + value.first + "\n";
        zh += key + "=" + value.second + "\n";
    }
    Replace(resources / "language_en.txt", en);
    Replace(resources / "language_zh_hans.txt", zh);
}

} // namespace sheets
