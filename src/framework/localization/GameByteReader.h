#pragma once
// Reads the language files: UTF-8 lines of "key = value", with "//" comments. Also reads single comma-separated
// records, quoted fields spanning lines included.

#include "framework/util/GameBetterList.h"

#include <optional>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>

namespace VukFramework {

class GameByteReader {
public:
    explicit GameByteReader(std::string bytes) : mBuffer(std::move(bytes)) {}

    bool canRead() const { return mOffset < mBuffer.size(); }
    // The next line; with `skipEmptyLines`, control bytes before it are passed over. None at the end.
    std::optional<std::string> ReadLine(bool skipEmptyLines = true);
    tsl::ordered_map<std::string, std::string> ReadDictionary();
    // One record's fields, or none when no data is left. The list is shared by all readers.
    const GameBetterList<std::string>* ReadCSV();

private:
    std::string mBuffer;
    size_t mOffset = 0;
    static inline GameBetterList<std::string> mTemp;
};

} // namespace VukFramework
