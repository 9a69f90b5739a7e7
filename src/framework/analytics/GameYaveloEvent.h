#pragma once
// Sends the publisher's events straight to the mobile-analytics adapter, their values turned into text. Labels
// written "yavelo_game_x" in the code go out as "game_x".

#include "framework/analytics/VukAnalysisBase.h"

#include <optional>
#include <string>
#include <vector>

namespace VukFramework {

// One value of a publisher event: a whole number, a real, a text, or absent (sent as "null").
class YaveloValue {
public:
    YaveloValue() = default; // absent
    YaveloValue(std::nullptr_t) {}
    template <class T>
    requires std::is_integral_v<T> YaveloValue(T v) : text_(std::to_string(v)) {}
    YaveloValue(float v);
    YaveloValue(double v);
    YaveloValue(std::string v) : text_(std::move(v)) {}
    YaveloValue(const char* v) : text_(v) {}
    std::string Text() const { return text_.value_or("null"); }

private:
    std::optional<std::string> text_;
};

using YaveloValues = std::vector<std::pair<std::string, YaveloValue>>;

class GameYaveloEvent {
public:
    // The adapter the publisher's events go to; the analytics adapter connects itself when it starts.
    static inline VukAnalysisBase* MobileAnalytics = nullptr;

    static void SendEvent(const std::string& label, const YaveloValues& values = {});
};

} // namespace VukFramework
