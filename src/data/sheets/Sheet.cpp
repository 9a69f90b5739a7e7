/*
 * Gives typed reads on top of one GameGldBase. A caller finds its columns with Col and passes them
 * back with a row number. The conversions all fetch through Text, so a missing row, cell or header
 * reaches them as an empty text: the lenient ones give 0, List gives no values and StrictWhole
 * throws.
 */
#include "data/sheets/Sheet.h"

#include "data/GameData.h"
#include "engine/core/Parse.h"

Sheet::Sheet(std::string name) : name_(std::move(name))
{
    // The parameter has been moved from by now, so the path is built from the member.
    gld_.Init(GameData::GetGldPath(name_));
}

Sheet::Column Sheet::Col(const std::string& header, int headerRow) const
{
    // The header is kept even when the index is -1, so that Fault can still name the column.
    return {gld_.GetStartColumn(header, headerRow), header};
}

int Sheet::Whole(int row, const Column& column) const
{
    return engine::ParseInt(Text(row, column)).value_or(0);
}

float Sheet::Decimal(int row, const Column& column) const
{
    return engine::ParseFloat(Text(row, column)).value_or(0.0f);
}

float Sheet::Percent(int row, const Column& column) const
{
    float value = 0;
    GameData::TryParse(Text(row, column), value);
    return value;
}

int Sheet::StrictWhole(int row, const Column& column) const
{
    const std::string& text = Text(row, column);
    if (auto value = engine::ParseInt(text))
        return *value;
    Fault(row, column, "\"" + text + "\" is not a whole number");
}

std::vector<int> Sheet::List(int row, const Column& column) const
{
    std::string text;
    for (char c : Text(row, column))
        if (c != '[' && c != ']')
            text += c;
    std::vector<int> values;
    // An empty cell or "[]" is a valid empty list; without this exit the loop would fault on an
    // empty piece.
    if (text.empty())
        return values;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string piece = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        auto value = engine::ParseInt(piece);
        // Empty pieces are not skipped, so "[3,]" is a fault.
        if (!value)
            Fault(row, column, "\"" + Text(row, column) + "\" is not a list of whole numbers");
        values.push_back(*value);
        if (comma == std::string::npos)
            return values;
        start = comma + 1;
    }
}

void Sheet::Fault(int row, const Column& column, const std::string& problem) const
{
    throw SheetFault(name_, row, column.header, problem);
}

std::vector<std::string> Sheet::SplitTexts(const std::string& text)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        // "a||b" gives a, an empty text and b, so positions are kept.
        parts.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return parts;
        start = bar + 1;
    }
}

std::string Sheet::Trimmed(const std::string& text)
{
    const char* space = " \t\r\n";
    const size_t first = text.find_first_not_of(space);
    // For "  ab " first is 2 and the last is 3, giving length 2. Once first is found, the second
    // search cannot fail.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(space) - first + 1);
}
