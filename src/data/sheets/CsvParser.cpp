/*
 * Splits text into rows with a small state machine. Parse takes one line at a time, hands its
 * characters to Quote, Comma or AnyChar and closes it with EndOfLine. Each handler gets the
 * current state and returns the next, while the Context gathers the cell, the row and the finished
 * rows.
 */
#include "data/sheets/CsvParser.h"

namespace {
constexpr char CommaCharacter = ',';
constexpr char QuoteCharacter = '"';
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
} // namespace

void CsvParser::Context::AddValue()
{
    line.push_back(std::move(value));
    // A moved-from string has no specified content, so it is cleared before the next cell is
    // built.
    value.clear();
}

void CsvParser::Context::AddLine()
{
    lines.push_back(std::move(line));
    line.clear();
}

CsvParser::State CsvParser::AnyChar(State state, char c, Context& context)
{
    context.value += c;
    // After a closing quote the cell is quoted again: "a"b,c keeps its comma as content and reads
    // on as ab,c.
    return state == State::QuotedValue || state == State::Quote ? State::QuotedValue : State::Value;
}

CsvParser::State CsvParser::Comma(State state, Context& context)
{
    if (state == State::QuotedValue) {
        context.value += CommaCharacter;
        return State::QuotedValue;
    }
    // At a line's or a cell's start this adds the empty cell before the separator.
    context.AddValue();
    return State::ValueStart;
}

CsvParser::State CsvParser::Quote(State state, Context& context)
{
    switch (state) {
    case State::LineStart:
    case State::ValueStart: return State::QuotedValue;
    case State::Value: context.value += QuoteCharacter; return State::Value;
    case State::QuotedValue: return State::Quote;
    case State::Quote: context.value += QuoteCharacter; return State::QuotedValue;
    }
    return state;
}

CsvParser::State CsvParser::EndOfLine(State state, Context& context)
{
    switch (state) {
    case State::LineStart: break; // an empty line is a row of no cells
    case State::QuotedValue: context.value += "\r\n"; return State::QuotedValue;
    // A separator at the end of the line still owes a cell, so a, gives two cells, the second
    // empty.
    case State::ValueStart:
    case State::Value:
    case State::Quote: context.AddValue(); break;
    }
    context.AddLine();
    return State::LineStart;
}

CsvParser::Rows CsvParser::Parse(std::string_view text)
{
    if (text.starts_with(ByteOrderMark))
        text.remove_prefix(ByteOrderMark.size());
    Context context;
    State state = State::LineStart;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = text.find_first_of("\r\n", i);
        if (end == std::string_view::npos)
            end = text.size();
        for (char c : text.substr(i, end - i)) {
            if (c == QuoteCharacter)
                state = Quote(state, context);
            else if (c == CommaCharacter)
                state = Comma(state, context);
            else
                state = AnyChar(state, c, context);
        }
        state = EndOfLine(state, context);
        i = end;
        if (i < text.size() && text[i] == '\r')
            ++i;
        // Takes an LF that ends the line itself or follows the CR just skipped, so CR LF is one
        // line end.
        if (i < text.size() && text[i] == '\n' && (i == end || text[end] == '\r'))
            ++i;
    }
    // EndOfLine has run even for a last line without a line end, so text is left here only when a
    // quoted cell was never closed. It is kept, with the CR LF added at its end.
    if (!context.value.empty())
        context.AddValue();
    if (!context.line.empty())
        context.AddLine();
    return std::move(context.lines);
}
