#pragma once
// A sheet as the table loaders read it: columns found once by header, data rows from row 1, and cells converted
// leniently (a cell that does not parse reads as 0) or strictly (a SheetFault that names sheet, row and column).

#include "data/sheets/GameGldBase.h"
#include "data/sheets/SheetFault.h"

#include <string>
#include <tsl/ordered_map.h>
#include <utility>
#include <vector>

class Sheet {
public:
    // A column found by its header; index -1 when the sheet has no such header, so every cell reads empty.
    struct Column {
        int index = -1;
        std::string header;
    };

    // Reads the sheet of that name (GameData::GetGldPath).
    explicit Sheet(std::string name);

    const std::string& Name() const { return name_; }
    int RowCount() const { return gld_.RowCount(); }
    Column Col(const std::string& header, int headerRow = 0) const;

    const std::string& Text(int row, const Column& column) const { return gld_.Cell(row, column.index); }
    bool Empty(int row, const Column& column) const { return Text(row, column).empty(); }
    // Lenient: the whole cell must be the number, else 0 ("1.5" and "50%" are no whole numbers).
    int Whole(int row, const Column& column) const;
    float Decimal(int row, const Column& column) const;
    // "15%" and "15" both read 0.15; anything else 0.
    float Percent(int row, const Column& column) const;
    // Strict: a fault unless the cell is a whole number.
    int StrictWhole(int row, const Column& column) const;
    // "[3,8]": brackets removed, split at ',', each piece a strict whole number.
    std::vector<int> List(int row, const Column& column) const;
    // Strict: the value the table gives the cell's text, a fault for any other text.
    template <class T, size_t N>
    T Choice(int row, const Column& column, const std::pair<const char*, T> (&table)[N]) const
    {
        const std::string& text = Text(row, column);
        for (auto& [name, value] : table)
            if (text == name)
                return value;
        Fault(row, column, "\"" + text + "\" is not one of the texts this column allows");
    }

    // A cost or reward pair of columns: the entry is made only when its kind is written.
    void AddPair(int row, const Column& kind, const Column& amount, tsl::ordered_map<std::string, float>& to) const
    {
        if (!Empty(row, kind))
            to[Text(row, kind)] = Decimal(row, amount);
    }
    // Adds a record under a key that must be new.
    template <class Map, class K, class V>
    void AddNew(int row, const Column& column, Map& table, const K& key, V value) const
    {
        if (table.count(key))
            Fault(row, column, "a second row with this key");
        table[key] = std::move(value);
    }
    // Split at "|"; an empty cell is one empty text.
    static std::vector<std::string> SplitTexts(const std::string& text);
    // Without white space at either end.
    static std::string Trimmed(const std::string& text);

    [[noreturn]] void Fault(int row, const Column& column, const std::string& problem) const;

private:
    std::string name_;
    GameGldBase gld_;
};
