#include "data/props/PropSaveData.h"

namespace {

using Json = nlohmann::ordered_json;

Json ListJson(const std::vector<std::shared_ptr<PropData>>& props)
{
    Json list = Json::array();
    for (auto& prop : props)
        if (prop)
            list.push_back(prop->ToJson());
    return list;
}

// Missing or null reads as empty; any other kind than a list is no prop file.
std::optional<std::vector<std::shared_ptr<PropData>>> ReadList(const Json& json, const char* name)
{
    std::vector<std::shared_ptr<PropData>> props;
    auto it = json.find(name);
    if (it == json.end() || it->is_null())
        return props;
    if (!it->is_array())
        return std::nullopt;
    for (auto& item : *it)
        if (auto prop = PropData::FromJson(item))
            props.push_back(prop);
    return props;
}

} // namespace

Json PropSaveData::ToJson() const
{
    return {{"AllPropList", ListJson(AllPropList)}, {"WaitPropList", ListJson(WaitPropList)}};
}

std::optional<PropSaveData> PropSaveData::FromJson(const Json& json)
{
    if (!json.is_object())
        return std::nullopt;
    auto held = ReadList(json, "AllPropList");
    auto waiting = ReadList(json, "WaitPropList");
    if (!held || !waiting)
        return std::nullopt;
    PropSaveData data;
    data.AllPropList = std::move(*held);
    data.WaitPropList = std::move(*waiting);
    return data;
}
