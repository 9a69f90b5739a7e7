/*
 * Turns numbers and time spans into short display text. An amount of 10,000 or more is first
 * reduced to a string of whole digits, then cut and given its point and unit by string work, so no
 * further floating-point rounding creeps in. The current language chooses the unit list and
 * whether digits are grouped by three or by four.
 */
#include "framework/keys/NumberText.h"

#include "engine/core/Format.h"
#include "framework/localization/GameLocalization.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

namespace VukFramework {
namespace {

const std::vector<std::string>& EnglishUnits()
{
    // The position gives the magnitude, each entry standing for a thousand times the one before:
    // K, M, B, then C for 10^12, on to Z, A and AA to AZ. The loop skips K and M because they
    // already stand at the front.
    static const std::vector<std::string> units = [] {
        std::vector<std::string> u{"K", "M", "B"};
        for (char c = 'C'; c <= 'Z'; ++c)
            if (c != 'K' && c != 'M')
                u.emplace_back(1, c);
        u.emplace_back("A");
        for (char c = 'A'; c <= 'Z'; ++c)
            u.push_back(std::string("A") + c);
        return u;
    }();
    return units;
}

const std::vector<std::string>& Units(GameLanguage language)
{
    static const std::vector<std::string> simplified{"万", "亿", "沟", "涧"};
    static const std::vector<std::string> traditional{"萬", "億", "溝", "澗"};
    if (language == GameLanguage::ChineseSimplified)
        return simplified;
    if (language == GameLanguage::ChineseTraditional)
        return traditional;
    return EnglishUnits();
}

// The whole digits of `v` after rounding it to seven significant digits: a float carries no more, and what lies
// beyond them is noise (1e11f is 99999997952, which would show as 99.99B).
// Only called for 10,000 and above.
std::string SevenDigitWhole(double v)
{
    std::array<char, 64> sci{};
    // Precision 6 gives one digit before the point and six after it: 12345678 becomes
    // "1.234568e+07".
    auto [end, ec] = std::to_chars(sci.data(), sci.data() + sci.size(), v, std::chars_format::scientific, 6);
    if (ec != std::errc())
        return "0";
    const std::string text(sci.data(), end); // "d.dddddde+XX"
    const size_t e = text.find('e');
    const int exponent = std::stoi(text.substr(e + 1));
    // The seven digits reach at least the units place, so the rest is filled with zeros:
    // "1.234568e+07" gives "1234568" and one zero, 12345680.
    if (exponent >= 6)
        return text.substr(0, 1) + text.substr(2, e - 2) + std::string(size_t(exponent - 6), '0');
    // Small enough for a double to hold exactly once rounded: round again, to whole units.
    return std::to_string(int64_t(engine::RoundHalfAway(std::stod(text))));
}

} // namespace

std::string NumberText::Abbreviate(double number, int decimals)
{
    if (!std::isfinite(number))
        number = 0;
    // The ranges are tested before rounding to whole units: 999.5 is "1000", 9999.6 is "10,000".
    constexpr double Limit = 9e18;
    const double v = number;
    const auto rounded = int64_t(std::clamp(engine::RoundHalfAway(v), -Limit, Limit));
    if (v < 1000)
        return engine::Format("{0}", rounded);
    if (v < 10000)
        return engine::Format("{0:N0}", rounded);
    // The value is at least 10,000 here, so there are five digits or more, and the unit index
    // below cannot go negative in either grouping.
    const std::string whole = SevenDigitWhole(number);

    const GameLanguage language = GameLocalization::CurLanguage;
    const bool chinese = language == GameLanguage::ChineseSimplified || language == GameLanguage::ChineseTraditional;
    const std::vector<std::string>& units = Units(language);
    const std::string& d = whole;
    const int length = int(d.size());
    const int group = chinese ? 4 : 3;
    const int groups = (length - 1) / group;
    const int lead = length % group == 0 ? group : length % group;
    // Cutting the string truncates: 12345 with 2 decimals has lead 2 and keep 4, giving "12.34K",
    // and 999999 gives "999.99K", not "1M".
    const int keep = std::min({lead + decimals, length, 5});
    std::string text = d.substr(0, size_t(keep));
    text.insert(size_t(std::min(lead, keep)), ".");
    text += units[size_t(std::min(groups, int(units.size())) - 1)];
    // 100000 goes from "100.00K" to "100K", while 12500 stays "12.50K".
    for (size_t at; (at = text.find(".00")) != std::string::npos;)
        text.erase(at, 3);
    if (decimals == 0)
        if (size_t at = text.find('.'); at != std::string::npos)
            text.erase(at, 1);
    return text;
}

// Larger parts are dropped, not carried over: 90061 seconds is "01:01:01" in format 2 and
// "01:01:01:01" in format 3.
std::string NumberText::Clock(engine::TimeSpan span, int format)
{
    const int64_t total = span.Seconds();
    const int64_t days = total / 86400;
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t seconds = total % 60;
    switch (format) {
    case 2: return engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, minutes, seconds);
    case 3: return engine::Format("{0:D2}:{1:D2}:{2:D2}:{3:D2}", days, hours, minutes, seconds);
    case 4: return engine::Format("{0:D2}:{1:D2}", hours, minutes);
    default: return engine::Format("{0:D2}:{1:D2}", minutes, seconds);
    }
}

} // namespace VukFramework
