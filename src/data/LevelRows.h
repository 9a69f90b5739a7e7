#pragma once
// The row of a level table for a level clamped to the table, as every level table reads it: a level beyond the
// last row reads as that row, one below the first as the first.

#include <algorithm>
#include <memory>

// `first` is the lowest level (0, or 1 for area tables); null for a table without rows.
template <class Map>
auto ClampedRow(const Map& rows, int level, int first) -> typename Map::mapped_type
{
    if (rows.empty())
        return nullptr;
    auto it = rows.find(std::clamp(level, first, first + int(rows.size()) - 1));
    return it != rows.end() ? it->second : nullptr;
}
