#pragma once
// What the sheet writers share: where sheets go, the texts they add to the two language files, number formats and
// the economy's curve.

#include "Csv.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sheets {

inline constexpr int MaxLevel = 14;

// The folder of the sheets and the file name of one ("_GLD/Dunmere_used_car_GLD_TW - 车行等级.csv").
std::filesystem::path SheetFile(const std::filesystem::path& resources, const std::string& name);

// The texts a sheet names, in English and Simplified Chinese; written into the language files' generated block.
struct Texts {
    void Add(const std::string& key, const std::string& en, const std::string& zh) { entries[key] = {en, zh}; }
    std::map<std::string, std::pair<std::string, std::string>> entries;
};

// Whole numbers as text; decimals without trailing zeros; percents as "12.5%".
std::string Num(double value);
std::string Pct(double percent);
// A price rounded to two significant digits, so that costs read cleanly.
double Nice(double value);

// The curve (Economy.cpp).
double OnlineIncomePerMinute(int level);
int NextExp(int level);
double MinutesAtLevel(int level);
// Cash one area level is worth at a gate, so that a level's stars cost its planned minutes of income.
double StarPrice(int gate);

// Every upgrade step of every area, as the estimate walks them.
struct Step {
    std::string area;
    int unlockLevel = 1;
    double unlockCost = 0;
    int gate = 1;
    double cost = 0;
    // Dealer stars paid when this step completes an area level.
    int stars = 0;
};
// The starting cash of the estimate: the gift of the first start, the tutorial's grant and the asset default.
inline constexpr double StartCash = 5000 + 80000 + 1000;

// Writers; each saves its sheets and adds its texts.
void WriteBuildings(const std::filesystem::path& resources, Texts& texts, std::vector<Step>& steps);
void WriteCars(const std::filesystem::path& resources, Texts& texts);
void WriteTasks(const std::filesystem::path& resources, Texts& texts);
void WriteTexts(const std::filesystem::path& resources, const Texts& texts);
// Prints the minutes to each level for a player who buys the cheapest open step whenever cash allows.
void PrintEstimate(const std::vector<Step>& steps);

} // namespace sheets
