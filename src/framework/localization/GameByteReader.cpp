/*
 * Walks one buffer in memory with a single offset and splits it into lines, key-value pairs or
 * comma-separated fields. Both parsers take their input from ReadLine, the only method that moves
 * the offset, so each call goes on where the last one stopped. The list ReadCSV returns is
 * refilled by the next call, so its fields must be used or copied before then.
 */
#include "framework/localization/GameByteReader.h"

namespace VukFramework {
namespace {

std::string_view Trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Backslash, n becomes a line break.
std::string Unescape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash before any other character, or at the very end, is kept as it stands.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out.push_back('\n');
            ++i;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

} // namespace

std::optional<std::string> GameByteReader::ReadLine(bool skipEmptyLines)
{
    // The cast matters: where char is signed, the bytes of non-ASCII UTF-8 text are negative and
    // would be skipped as control bytes.
    if (skipEmptyLines)
        while (mOffset < mBuffer.size() && static_cast<unsigned char>(mBuffer[mOffset]) < 0x20)
            ++mOffset;
    if (mOffset >= mBuffer.size())
        return std::nullopt;
    size_t end = mOffset;
    while (end < mBuffer.size() && mBuffer[end] != '\r' && mBuffer[end] != '\n')
        ++end;
    std::string line = mBuffer.substr(mOffset, end - mOffset);
    // Only one line-end byte is consumed. After a CR LF pair's CR, the LF is left for the next
    // skipping read to pass over.
    mOffset = end < mBuffer.size() ? end + 1 : end;
    return line;
}

tsl::ordered_map<std::string, std::string> GameByteReader::ReadDictionary()
{
    tsl::ordered_map<std::string, std::string> dict;
    while (auto line = ReadLine()) {
        std::string_view l = *line;
        if (l.starts_with("//"))
            continue;
        // The first equals sign splits the line, and more directly after it are dropped: "a == b =
        // c" gives key "a" and value "b = c".
        const size_t eq = l.find('=');
        if (eq == std::string_view::npos)
            continue;
        std::string_view key = l.substr(0, eq);
        std::string_view value = l.substr(eq + 1);
        while (!value.empty() && value.front() == '=')
            value.remove_prefix(1);
        if (key.empty() || value.empty())
            continue;
        // Trimming comes before unescaping, so a line break written as an escape at the end of a
        // value survives. A repeated key takes the later value.
        dict[std::string(Trim(key))] = Unescape(Trim(value));
    }
    return dict;
}

const GameBetterList<std::string>* GameByteReader::ReadCSV()
{
    mTemp.Clear();
    auto first = ReadLine(true);
    if (!first)
        return nullptr;
    std::string line = Unescape(*first);
    std::string field;
    bool quoted = false;
    size_t i = 0;
    for (;;) {
        if (i >= line.size()) {
            // The end of a line ends the record only outside quotes.
            if (!quoted)
                break;
            auto next = ReadLine(false); // a quoted field runs on to the next line
            if (!next)
                break;
            field.push_back('\n');
            line = Unescape(*next);
            i = 0;
            continue;
        }
        const char c = line[i++];
        if (quoted) {
            if (c != '"') {
                field.push_back(c);
            } else if (i < line.size() && line[i] == '"') {
                // A doubled quote stands for one quote character, so "b ""c""" in quotes reads as
                // b "c".
                field.push_back('"');
                ++i;
            } else {
                quoted = false;
                mTemp.Add(field);
                field.clear();
                if (i >= line.size())
                    return &mTemp; // a closing quote at the very end ends the record
                // The comma after a closing quote is consumed here, or the unquoted branch would
                // add an extra empty field for it.
                if (line[i] == ',')
                    ++i;
            }
        } else if (c == '"' && field.empty()) {
            quoted = true;
        } else if (c == ',') {
            mTemp.Add(field);
            field.clear();
        } else {
            field.push_back(c);
        }
    }
    if (!field.empty())
        mTemp.Add(field);
    return &mTemp;
}

} // namespace VukFramework
