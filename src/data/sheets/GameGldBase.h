#pragma once
// One configuration sheet, read whole into rows of text cells; row 0 holds the headers. Reading past a row or a
// cell gives the empty text with a warning, so a short row reads as empty cells.

#include <string>
#include <string_view>
#include <vector>

class GameGldBase {
public:
    std::vector<std::vector<std::string>> All;
    std::string FilePath;

    // Reads the text resource at `path` when `text` is empty. A missing resource is logged and leaves no rows.
    void Init(const std::string& path, std::string_view text = {});
    // The cell's text, or the empty text for a row or column that does not exist (negative ones included).
    const std::string& Cell(int row, int column) const;
    // The first column of that row whose text is exactly `header`; -1 with a warning when none is.
    int GetStartColumn(std::string_view header, int row = 0) const;
    // The first row whose cell in that column is `key`; -1 with a warning.
    int GetStartIndex(std::string_view key, int column) const;
    // The last row of the unbroken run of non-empty cells in that column from `start`; -1 with an error.
    int GetEndIndex(int start, int column) const;
    int RowCount() const { return int(All.size()); }
};
