/*
 * Loads a sheet's text, passed in or read from the resources, into rows of cells and answers
 * lookups by position, header or key. Init fills the rows, and the lookups only read them. Rows
 * may differ in length, so a column is checked against the row at hand. A header that is not found
 * gives -1, which Cell accepts as a column and answers with the empty text.
 */
#include "data/sheets/GameGldBase.h"

#include "data/sheets/CsvParser.h"
#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

namespace {
// Cell returns a reference, so its empty result must outlive the call.
const std::string Empty;
}

void GameGldBase::Init(const std::string& path, std::string_view text)
{
    // Declared outside the block because text is only a view and must point at living characters
    // until Parse is done.
    std::string loaded;
    if (text.empty()) {
        engine::log::Warn("GLD初始化传入的内容为空，即将尝试Resource.Load地址:[{}]", path);
        auto resource = engine::Resources::ReadText(path);
        if (!resource) {
            engine::log::Warn("GLD初始化传入的地址[{}]有错误，请检查地址及文件", path);
            return;
        }
        loaded = std::move(*resource);
        text = loaded;
    }
    FilePath = path;
    All = CsvParser::Parse(text);
}

const std::string& GameGldBase::Cell(int row, int column) const
{
    if (row < 0 || row >= RowCount()) {
        engine::log::Warn("GLD {} 总行数{}不够{}，检查GLD：", FilePath, RowCount(), row);
        return Empty;
    }
    const auto& cells = All[size_t(row)];
    if (column < 0 || column >= int(cells.size())) {
        engine::log::Warn("GLD {} 第{}行总列数{}不够{}，检查GLD：", FilePath, row, cells.size(), column);
        return Empty;
    }
    return cells[size_t(column)];
}

int GameGldBase::GetStartColumn(std::string_view header, int row) const
{
    if (row < 0 || row >= RowCount()) {
        engine::log::Warn("注意设定的行 超过了总行数!!!");
        return -1;
    }
    const auto& cells = All[size_t(row)];
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i] == header)
            return int(i);
    engine::log::Warn("未查找到匹配{}的有效开始列", header);
    return -1;
}

int GameGldBase::GetStartIndex(std::string_view key, int column) const
{
    for (int row = 0; row < RowCount(); ++row) {
        const auto& cells = All[size_t(row)];
        // A row too short for the column is passed over, even when the key is empty.
        if (column >= 0 && column < int(cells.size()) && cells[size_t(column)] == key)
            return row;
    }
    engine::log::Warn("未查找到匹配{}的有效开始行", key);
    return -1;
}

int GameGldBase::GetEndIndex(int start, int column) const
{
    auto filled = [&](int row) {
        const auto& cells = All[size_t(row)];
        return column >= 0 && column < int(cells.size()) && !cells[size_t(column)].empty();
    };
    if (start < 0 || start >= RowCount() || !filled(start)) {
        engine::log::Error("开始行{}未查找到列{}匹配的有效开始行", start, column);
        return -1;
    }
    // With a, b, an empty cell and c in rows 1 to 4, a start of 1 gives 2. A row too short for the
    // column ends the run as well.
    int row = start;
    while (row + 1 < RowCount() && filled(row + 1))
        ++row;
    return row;
}
