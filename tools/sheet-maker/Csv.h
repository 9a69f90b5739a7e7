#pragma once
// One sheet being written: a header row and data rows of text cells, saved as CSV with the quoting the sheet reader
// undoes (a cell holding a separator, a quote or a line end is quoted, inner quotes doubled).

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

class Csv {
public:
    explicit Csv(std::vector<std::string> headers) { rows_.push_back(std::move(headers)); }

    // A row with its cells in header order; a short row is padded with empty cells.
    void Row(std::vector<std::string> cells)
    {
        cells.resize(rows_.front().size());
        rows_.push_back(std::move(cells));
    }
    // A row whose cells are given by header, the rest empty.
    void Named(std::initializer_list<std::pair<const char*, std::string>> cells)
    {
        std::vector<std::string> row(rows_.front().size());
        for (auto& [header, text] : cells)
            for (size_t i = 0; i < rows_.front().size(); ++i)
                if (rows_.front()[i] == header)
                    row[i] = text;
        rows_.push_back(std::move(row));
    }
    // Raw lines, such as a second header block.
    void Blank() { rows_.push_back({}); }
    void Lines(std::vector<std::string> cells) { rows_.push_back(std::move(cells)); }

    void Save(const std::filesystem::path& file) const
    {
        std::ofstream out(file, std::ios::binary);
        for (auto& row : rows_) {
            for (size_t i = 0; i < row.size(); ++i)
                out << (i ? "," : "") << Quoted(row[i]);
            out << "\n";
        }
    }

private:
    static std::string Quoted(const std::string& cell)
    {
        if (cell.find_first_of(",\"\r\n") == std::string::npos)
            return cell;
        std::string out = "\"";
        for (char c : cell)
            out += c == '"' ? std::string("\"\"") : std::string(1, c);
        return out + "\"";
    }
    std::vector<std::vector<std::string>> rows_;
};
