/*
 * Strips the publisher prefix from a label and hands the event, with its values as text, to the
 * one connected adapter; with none connected the event is dropped.
 */
#include "framework/analytics/GameYaveloEvent.h"

#include "engine/core/Format.h"
#include "framework/service/GlobalSettingData.h"

namespace VukFramework {

// Kept apart from double so that a float isn't widened first: 0.1f as a double is about
// 0.1000000015.
YaveloValue::YaveloValue(float v) : text_(engine::ShortestFloat(v)) {}
YaveloValue::YaveloValue(double v) : text_(engine::ShortestDouble(v)) {}

void GameYaveloEvent::SendEvent(const std::string& label, const YaveloValues& values)
{
    if (!MobileAnalytics)
        return;
    constexpr std::string_view Prefix = "yavelo_";
    const std::string name = label.starts_with(Prefix) ? label.substr(Prefix.size()) : label;
    const GlobalSettingData& settings = GlobalSettingData::Instance();
    const bool log = settings.isDebugMode || settings.EnableAnalysisLog;
    if (values.empty()) {
        MobileAnalytics->SendEvent(name, log);
        return;
    }
    EventParams params;
    // Pairs with an empty key are left out; for a repeated key the last value wins.
    for (auto& [key, value] : values)
        if (!key.empty())
            params[key] = value.Text();
    MobileAnalytics->SendEventByDic(name, params, log);
}

} // namespace VukFramework
