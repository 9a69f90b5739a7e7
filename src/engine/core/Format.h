#pragma once
// Run-time text formats, the same under every C locale: a point for decimals, a comma between thousands.
//
//     Format("{0} of {1:D2}", 3, 7)      "3 of 07"
//     Format("{0:F1} s", 2.25f)          "2.3 s"
//     Format("{0:0%}", 0.5f)             "50%"
//     Format("{0:N0}", 1234567)          "1,234,567"
//
// A field is {index} or {index:spec}; "{{" and "}}" are braces. Specs: D<n> (whole numbers, zero-padded to n
// digits), F<n> (n decimals), N<n> (n decimals and thousands separators), and patterns of 0, #, '.', ',' and '%'
// ("0%", "0.0%", "0.00", "#,##0"). Decimals round half away from zero, after reducing a float to 7 significant
// digits and a double to 15, so that 2.675f shows "2.68". A plain {0} of a float is its shortest round-trip text.
// A field that names a missing argument stays as written and is logged.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of Format: a whole number, a real number or text.
class FormatArg {
public:
    enum class Kind { Int, UInt, Float, Double, Text };

    template <class T>
    requires(std::is_integral_v<T>&& std::is_signed_v<T> && !std::is_same_v<T, bool>) FormatArg(T v)
        : kind_(Kind::Int), int_(v)
    {}
    template <class T>
    requires(std::is_integral_v<T>&& std::is_unsigned_v<T> && !std::is_same_v<T, bool>) FormatArg(T v)
        : kind_(Kind::UInt), uint_(v)
    {}
    FormatArg(float v) : kind_(Kind::Float), real_(v) {}
    FormatArg(double v) : kind_(Kind::Double), real_(v) {}
    FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}
    FormatArg(const char* v) : kind_(Kind::Text), text_(v) {}

    // The field's text for this spec (the part after the colon, maybe empty).
    std::string Render(std::string_view spec) const;

private:
    std::string RenderWhole(std::string_view spec) const;
    std::string RenderReal(std::string_view spec) const;
    double AsDouble() const;
    int SignificantDigits() const { return kind_ == Kind::Float ? 7 : kind_ == Kind::Double ? 15 : 20; }

    Kind kind_;
    int64_t int_ = 0;
    uint64_t uint_ = 0;
    double real_ = 0;
    std::string_view text_;
};

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

template <class... A>
std::string Format(std::string_view pattern, const A&... args)
{
    const FormatArg list[] = {FormatArg(args)..., FormatArg("")};
    return FormatArgs(pattern, std::span<const FormatArg>(list, sizeof...(A)));
}

// The shortest text that reads back as the same float, without an exponent: "5", "0.1", "1234.5".
std::string ShortestFloat(float value);
std::string ShortestDouble(double value);

// Rounds to `decimals` places, halves away from zero: 2.5 gives 3, -2.5 gives -3, and never -0.
double RoundHalfAway(double value, int decimals = 0);

// A figure before and after a change, each to the decimal place of the change's first digit (at least one place for
// a figure that does not change, at most `most`), with no trailing zeros: 18 and 17.9 read "18" and "17.9", 17.96
// and 17.92 read "17.96" and "17.92", 4.5 and 4.5 read "4.5" and "4.5".
struct ChangeText {
    std::string from, to;
};
ChangeText ChangeFigures(double from, double to, int most = 3);

} // namespace engine
