/*
 * Turns numbers and text into display strings, working on decimal digits. FormatArgs walks a
 * pattern, resolves each field to an argument and lets Render pick a path by the argument's kind
 * and spec. Specs with a count of decimals and custom patterns both go through ToFixed, which
 * rounds, and then Join, which puts the pieces together. A spec that RenderReal cannot read is
 * logged and gives the shortest text instead. RoundHalfAway takes the same digit path, and
 * ChangeFigures builds on it.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace engine {
namespace {

constexpr int DefaultDecimals = 2; // "F" and "N" without a count

// A number as decimal text, already rounded: its sign, whole part and fraction digits.
struct Fixed {
    bool negative = false;
    std::string whole = "0";
    std::string fraction;
};

// Rounds `value`, first to `significant` digits and then to `decimals` places, halves away from zero. Working on
// decimal digits rather than binary fractions is what makes 2.675f round up as written.
Fixed ToFixed(double value, int significant, int decimals)
{
    char buf[64];
    // The first rounding: 2.675f is stored just below 2.675, and seven significant digits make it
    // 2.675000e+00.
    const auto end =
        std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific, significant - 1).ptr;
    const std::string_view text(buf, end - buf);
    const size_t e = text.find('e');
    std::string digits;
    for (char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    // atoi takes the plus sign of "e+00", which from_chars would refuse.
    int exponent = std::atoi(std::string(text.substr(e + 1)).c_str()); // place of digits[0]

    // Keep the digits down to 10^-decimals and round on the first one dropped.
    const int keep = exponent + decimals + 1;
    // 2.675 to two places keeps 3 digits of "2675000", and the dropped '5' turns "267" into "268".
    // A negative keep means the value is under a tenth of the last place shown, so it becomes
    // zero.
    if (keep < int(digits.size())) {
        const bool up = keep >= 0 && digits[size_t(keep)] >= '5';
        digits.resize(size_t(std::max(keep, 0)));
        if (up) {
            int i = int(digits.size()) - 1;
            for (; i >= 0 && digits[size_t(i)] == '9'; --i)
                digits[size_t(i)] = '0';
            if (i >= 0)
                ++digits[size_t(i)];
            else {
                // The kept digits were all 9, or none was kept: 9.96 to one place goes from "99"
                // over "00" to "100" with exponent 1, and 0.5 to no places becomes "1".
                digits.insert(digits.begin(), '1');
                ++exponent;
            }
        }
    }

    Fixed out;
    out.whole.clear();
    // Starting at the units or higher keeps the whole part from being empty. Places before the
    // first digit (as in 0.05) or past the last significant one are filled with '0'.
    for (int place = std::max(exponent, 0); place >= -decimals; --place) {
        const int index = exponent - place;
        const char d = index >= 0 && index < int(digits.size()) ? digits[size_t(index)] : '0';
        (place >= 0 ? out.whole : out.fraction) += d;
    }
    // The sign is settled after rounding, so -0.004 to two places reads "0.00".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    out.negative = value < 0 && !zero;
    return out;
}

std::string Grouped(const std::string& whole)
{
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: in "1234567" before
        // i = 1 and i = 4.
        if (i > 0 && (whole.size() - i) % 3 == 0)
            out += ',';
        out += whole[i];
    }
    return out;
}

std::string Join(const Fixed& f, bool group)
{
    std::string out = f.negative ? "-" : "";
    out += group ? Grouped(f.whole) : f.whole;
    if (!f.fraction.empty())
        out += "." + f.fraction;
    return out;
}

std::optional<int> Count(std::string_view digits, int fallback)
{
    if (digits.empty())
        return fallback;
    int n = 0;
    const auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The text must be used up to its end. The cap of 30 holds for decimals, zero padding and
    // argument indices alike.
    if (ec != std::errc() || p != digits.data() + digits.size() || n > 30)
        return std::nullopt;
    return n;
}

// A custom pattern of 0, #, '.', ',' and '%': how many whole digits at least, how many decimals (0s required,
// #s optional), thousands separators, percent.
struct Pattern {
    int minWhole = 0;
    int decimals = 0;
    int optionalDecimals = 0;
    bool group = false;
    bool percent = false;
};

// "#,##0.0#" gives minWhole 1, decimals 1, optionalDecimals 1 and group. A character outside the
// set gives nullopt, which RenderReal reports.
std::optional<Pattern> ParsePattern(std::string_view spec)
{
    Pattern p;
    bool afterPoint = false;
    for (char c : spec) {
        switch (c) {
        case '0': ++(afterPoint ? p.decimals : p.minWhole); break;
        case '#':
            if (afterPoint)
                ++p.optionalDecimals;
            break;
        case '.': afterPoint = true; break;
        case ',': p.group = !afterPoint; break;
        case '%': p.percent = true; break;
        default: return std::nullopt;
        }
    }
    return p;
}

std::string ApplyPattern(const Pattern& p, double value, int significant)
{
    // Scaled before rounding, so that the decimals count places of the percentage. The digit limit
    // in ToFixed then drops binary noise too: 0.07 * 100 is 7.000000000000001 as a double.
    if (p.percent)
        value *= 100;
    Fixed f = ToFixed(value, significant, p.decimals + p.optionalDecimals);
    // Only optional places lose their trailing zeros: 2.5 under "0.0#" goes from "2.50" to "2.5",
    // and 2 stays "2.0".
    while (int(f.fraction.size()) > p.decimals && f.fraction.back() == '0')
        f.fraction.pop_back();
    // "#.00" shows 0.5 as ".50". Without a fraction the zero stays, so the number is never blank.
    if (f.whole == "0" && p.minWhole == 0 && !f.fraction.empty())
        f.whole.clear();
    while (int(f.whole.size()) < p.minWhole)
        f.whole.insert(f.whole.begin(), '0');
    return Join(f, p.group) + (p.percent ? "%" : "");
}

std::string NonFinite(double v)
{
    return std::isnan(v) ? "NaN" : v > 0 ? "Infinity" : "-Infinity";
}

} // namespace

// Whole numbers convert exactly up to 2^53; larger ones take the nearest double.
double FormatArg::AsDouble() const
{
    switch (kind_) {
    case Kind::Int: return double(int_);
    case Kind::UInt: return double(uint_);
    default: return real_;
    }
}

std::string FormatArg::Render(std::string_view spec) const
{
    if (kind_ == Kind::Text)
        return std::string(text_);
    if (kind_ == Kind::Int || kind_ == Kind::UInt)
        return RenderWhole(spec);
    return RenderReal(spec);
}

std::string FormatArg::RenderWhole(std::string_view spec) const
{
    std::string plain = kind_ == Kind::Int ? std::to_string(int_) : std::to_string(uint_);
    if (spec.empty())
        return plain;
    const char letter = char(std::toupper(spec[0]));
    if (letter == 'D') {
        const auto width = Count(spec.substr(1), 0);
        if (!width)
            return plain;
        // The width counts digits without the minus: -7 under D2 gives "-07".
        const bool negative = plain[0] == '-';
        std::string digits = plain.substr(negative ? 1 : 0);
        if (int(digits.size()) < *width)
            digits.insert(0, size_t(*width) - digits.size(), '0');
        return (negative ? "-" : "") + digits;
    }
    // Other specs treat the whole number as a real one with 20 significant digits, enough for the
    // longest uint64_t.
    return RenderReal(spec);
}

std::string FormatArg::RenderReal(std::string_view spec) const
{
    const double v = AsDouble();
    // Tested first, because ToFixed needs digits and an exponent to read.
    if (!std::isfinite(v))
        return NonFinite(v);
    // A float was widened when stored; narrowing it again gives "0.1" rather than
    // "0.10000000149011612".
    if (spec.empty())
        return kind_ == Kind::Float ? ShortestFloat(float(v)) : ShortestDouble(v);
    const char letter = char(std::toupper(spec[0]));
    // F or N with an unreadable count is not tried as a pattern; it goes on to the warning.
    if (letter == 'F' || letter == 'N') {
        if (const auto decimals = Count(spec.substr(1), DefaultDecimals))
            return Join(ToFixed(v, SignificantDigits(), *decimals), letter == 'N');
    } else if (const auto pattern = ParsePattern(spec)) {
        return ApplyPattern(*pattern, v, SignificantDigits());
    }
    log::Warn("Format: unknown spec \"{}\"", spec);
    return kind_ == Kind::Float ? ShortestFloat(float(v)) : ShortestDouble(v);
}

// Rendered arguments are appended without being scanned again, so braces inside them stay literal.
std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        // Doubled braces are tested before a field is looked for, so "{{0}}" gives "{0}".
        if ((c == '{' || c == '}') && i + 1 < pattern.size() && pattern[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        const size_t close = c == '{' ? pattern.find('}', i) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            continue;
        }
        const std::string_view field = pattern.substr(i + 1, close - i - 1);
        const size_t colon = field.find(':');
        // The fallback of -1 makes a field without an index, such as "{}" or "{:F1}", count as
        // missing.
        const auto index = Count(field.substr(0, colon), -1);
        if (!index || *index < 0 || *index >= int(args.size())) {
            log::Warn("Format: \"{}\" has no argument for {{{}}}", pattern, field);
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out += args[size_t(*index)].Render(colon == std::string_view::npos ? "" : field.substr(colon + 1));
        }
        i = close;
    }
    return out;
}

std::string ShortestFloat(float value)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    char buf[64];
    // The comparison with zero also catches -0, which would otherwise print its minus.
    const auto end = std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0f : value, std::chars_format::fixed).ptr;
    return std::string(buf, end);
}

std::string ShortestDouble(double value)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    // Without an exponent, the smallest doubles take over 300 characters.
    char buf[400];
    const auto end = std::to_chars(buf, buf + sizeof buf, value == 0 ? 0.0 : value, std::chars_format::fixed).ptr;
    return std::string(buf, end);
}

double RoundHalfAway(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    // Adding 0.0 turns the -0 that round gives for -0.4 into 0. A negative count rounds to whole
    // numbers as well.
    if (decimals <= 0)
        return std::round(value) + 0.0;
    constexpr int DoubleDigits = 15;
    // Going through text rounds the number as it is written: 1.005 is stored slightly low, yet
    // gives 1.01 to two places.
    const std::string text = Join(ToFixed(value, DoubleDigits, decimals), false);
    double out = 0;
    std::from_chars(text.data(), text.data() + text.size(), out);
    return out + 0.0;
}

ChangeText ChangeFigures(double from, double to, int most)
{
    const double change = std::abs(to - from);
    // A change that reads 0.1 may come out a hair above or below it; the hair must not add a place.
    constexpr double Hair = 1e-6;
    int places = std::min(1, most);
    // Zero is left out because its logarithm is infinite. A change of 0.04 gives about 1.4 and so
    // 2 places; 250 gives about -2.4, which is clamped to 0.
    if (std::isfinite(change) && change > 0)
        places = std::clamp(int(std::ceil(-std::log10(change) - Hair)), 0, std::max(most, 0));
    return {ShortestDouble(RoundHalfAway(from, places)), ShortestDouble(RoundHalfAway(to, places))};
}

} // namespace engine
