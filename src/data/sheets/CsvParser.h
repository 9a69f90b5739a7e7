#pragma once
// Splits a sheet's text into rows of cells. Only ',' and '"' are special: a quote opens a quoted cell only as a
// cell's first character; inside one, two quotes are one quote, separators are content and a line end becomes
// CR LF; after the closing quote, anything but a separator or line end goes back into the quoted cell. Nothing is
// trimmed, an empty line is a row of no cells, and lines end at CR, LF or CR LF.

#include <string>
#include <string_view>
#include <vector>

class CsvParser {
public:
    using Rows = std::vector<std::vector<std::string>>;

    static Rows Parse(std::string_view text);

private:
    enum class State { LineStart, ValueStart, Value, QuotedValue, Quote };

    // The cell being built, the row being built and the finished rows.
    struct Context {
        std::string value;
        std::vector<std::string> line;
        Rows lines;
        void AddValue();
        void AddLine();
    };

    static State AnyChar(State state, char c, Context& context);
    static State Comma(State state, Context& context);
    static State Quote(State state, Context& context);
    static State EndOfLine(State state, Context& context);
};
