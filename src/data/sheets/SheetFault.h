#pragma once
// A sheet whose content the game cannot use: a cell that must be a whole number and is not, a text outside its
// table, a key met twice where each must be new. Start-up stops with the one message, which names the sheet, the
// row (row 0 holds the headers) and the column.

#include <stdexcept>
#include <string>

class SheetFault : public std::runtime_error {
public:
    SheetFault(const std::string& sheet, int row, const std::string& column, const std::string& problem)
        : std::runtime_error("sheet \"" + sheet + "\", row " + std::to_string(row) + ", column \"" + column +
                             "\": " + problem)
    {}
};
