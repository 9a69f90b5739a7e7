/*
 * Gives a refit part its icon path and its stored JSON form. ToJson and FromJson are a pair that
 * must use the same member names: a field added to only one of them is lost between a save and a
 * load. Copy goes through the copy constructor and needs no such list.
 */
#include "data/car/PartData.h"

#include "data/records/JsonFields.h"
#include "engine/core/Format.h"

#include <algorithm>

int PartData::OrderInt() const
{
    const bool fromZero = Type == PartType::WheelHub || Type == PartType::Engine;
    return std::max(Order, fromZero ? 0 : 1);
}

std::string PartData::GetIcon() const
{
    // Padded to three digits with a floor of 1 for every type, so Order 0 and 1 both give "001"
    // and Order 12 gives "012". Only suspension, turbine and tyre icons use it.
    const std::string order3 = engine::Format("{0:D3}", std::max(Order, 1));
    switch (Type) {
    case PartType::Cover: return "_refit_item/ico_Hood_" + Id;
    case PartType::Empennage: return "_refit_item/ico_Tail_" + Id;
    case PartType::Color: return "_refit_item/ico_refit_color_" + Id;
    case PartType::Decal: return "_refit_item/ico_refit_decal_" + Id;
    case PartType::WheelHub: return "_refit_item/ico_Wheel_" + Id;
    case PartType::ExhaustPipe: return "_refit_item/ico_Exhaust_" + Id;
    case PartType::FrontBumper: return "_refit_item/ico_FrontSplitter_" + Id;
    case PartType::Suspension: return "_refit_item/icon_Shockabsorber_" + order3;
    case PartType::Turbine: return "_refit_item/icon_turbine_" + order3;
    case PartType::WheelTyre: return "_refit_item/ico_Tires-" + order3;
    // Engine and None end here, as does a stored number that is no member of PartType.
    default: return "_refit_item/" + Icon;
    }
}

std::shared_ptr<PartData> PartData::Copy() const
{
    // The members are all values, the score map included, so the implicit copy constructor is
    // enough and a change to a car's part cannot reach the table's object.
    return std::make_shared<PartData>(*this);
}

nlohmann::ordered_json PartData::ToJson() const
{
    // Both maps are ordered, so the scores are written in the order they were added; a part
    // without scores still writes an empty object.
    nlohmann::ordered_json scores = nlohmann::ordered_json::object();
    for (auto& [key, score] : AllScoreDic)
        scores[key] = score;
    return {{"IsClean", IsClean},
            {"Type", int(Type)},
            {"Id", JsonFields::NullableText(Id)},
            {"Group", Group},
            {"Order", Order},
            {"Star", Star},
            {"PartName", JsonFields::NullableText(PartName)},
            {"Tab", JsonFields::NullableText(Tab)},
            {"CostType", JsonFields::NullableText(CostType)},
            {"CostValue", CostValue},
            {"SplitNum", SplitNum},
            {"Icon", JsonFields::NullableText(Icon)},
            {"IsAbrazine", IsAbrazine},
            {"SoundFolder", JsonFields::NullableText(SoundFolder)},
            {"AllScoreDic", scores}};
}

std::shared_ptr<PartData> PartData::FromJson(const nlohmann::ordered_json& json)
{
    if (!json.is_object())
        return nullptr;
    auto part = std::make_shared<PartData>();
    // The type is stored as its number and cast below. A number that is no member survives the
    // cast, and PartTypeName then answers "None" for it.
    int type = 0;
    JsonFields::Read(json, "IsClean", part->IsClean);
    JsonFields::Read(json, "Type", type);
    part->Type = PartType(type);
    JsonFields::Read(json, "Id", part->Id);
    JsonFields::Read(json, "Group", part->Group);
    JsonFields::Read(json, "Order", part->Order);
    JsonFields::Read(json, "Star", part->Star);
    JsonFields::Read(json, "PartName", part->PartName);
    JsonFields::Read(json, "Tab", part->Tab);
    JsonFields::Read(json, "CostType", part->CostType);
    JsonFields::Read(json, "CostValue", part->CostValue);
    JsonFields::Read(json, "SplitNum", part->SplitNum);
    JsonFields::Read(json, "Icon", part->Icon);
    JsonFields::Read(json, "IsAbrazine", part->IsAbrazine);
    JsonFields::Read(json, "SoundFolder", part->SoundFolder);
    if (auto scores = json.find("AllScoreDic"); scores != json.end() && scores->is_object())
        for (auto& [key, value] : scores->items()) {
            // Starts at 0 for each key, so no score carries over from the entry before.
            int score = 0;
            JsonFields::Read(*scores, key.c_str(), score);
            part->AllScoreDic[key] = score;
        }
    return part;
}
