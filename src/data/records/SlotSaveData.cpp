/*
 * Copies the sell times and recruit batches and converts them to and from JSON for RecordFile. A
 * bad single value costs only itself, while a member of the wrong kind makes FromJson return
 * nullopt.
 */
#include "data/records/SlotSaveData.h"

#include "data/records/JsonFields.h"
#include "data/records/RecordMembers.h"

using Json = nlohmann::ordered_json;

SlotSaveData SlotSaveData::Copy() const
{
    SlotSaveData copy;
    copy.SellTimeDic = SellTimeDic;
    for (auto& recruit : RecruitCars)
        if (recruit)
            copy.RecruitCars.push_back(std::make_shared<RecruitCar>(*recruit));
    return copy;
}

Json SlotSaveData::ToJson() const
{
    Json times = Json::object();
    for (auto& [slot, seconds] : SellTimeDic)
        times[slot] = JsonFields::Number(seconds);
    Json recruits = Json::array();
    for (auto& recruit : RecruitCars)
        recruits.push_back(recruit->ToJson());
    return {{"SellTimeDic", times}, {"RecruitCars", recruits}};
}

std::optional<SlotSaveData> SlotSaveData::FromJson(const Json& json)
{
    if (!json.is_object())
        return std::nullopt;
    try {
        SlotSaveData data;
        if (const Json* times = RecordMembers::Find(json, "SellTimeDic", Json::value_t::object))
            for (auto& [slot, seconds] : times->items()) {
                float value = 0;
                // Read by key to reuse its checks: a value that is no number leaves 0, and the bay
                // still gets its entry.
                JsonFields::Read(*times, slot.c_str(), value);
                data.SellTimeDic[slot] = value;
            }
        if (const Json* recruits = RecordMembers::Find(json, "RecruitCars", Json::value_t::array))
            for (auto& item : *recruits)
                if (item.is_object()) {
                    auto recruit = std::make_shared<RecruitCar>();
                    recruit->ReadJson(item);
                    data.RecruitCars.push_back(recruit);
                }
        return data;
    } catch (const RecordMembers::WrongShape&) {
        return std::nullopt;
    }
}
