/*
 * Copies the two prop lists and converts them to and from JSON, as RecordFile needs for saving and
 * loading. Damage is handled at two levels: a bad entry is dropped alone, while a member that is
 * not a list rejects the whole record.
 */
#include "data/props/PropSaveData.h"

#include "data/records/RecordMembers.h"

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

std::vector<std::shared_ptr<PropData>> ReadList(const Json& json, const char* name)
{
    std::vector<std::shared_ptr<PropData>> props;
    if (const Json* list = RecordMembers::Find(json, name, Json::value_t::array))
        for (auto& item : *list)
            if (auto prop = PropData::FromJson(item))
                props.push_back(prop);
    return props;
}

} // namespace

PropSaveData PropSaveData::Copy() const
{
    PropSaveData copy;
    for (auto [from, to] : {std::pair{&AllPropList, &copy.AllPropList}, std::pair{&WaitPropList, &copy.WaitPropList}})
        for (auto& prop : *from)
            if (prop)
                to->push_back(std::make_shared<PropData>(*prop));
    return copy;
}

Json PropSaveData::ToJson() const
{
    return {{"AllPropList", ListJson(AllPropList)}, {"WaitPropList", ListJson(WaitPropList)}};
}

std::optional<PropSaveData> PropSaveData::FromJson(const Json& json)
{
    if (!json.is_object())
        return std::nullopt;
    try {
        PropSaveData data;
        data.AllPropList = ReadList(json, "AllPropList");
        data.WaitPropList = ReadList(json, "WaitPropList");
        return data;
    } catch (const RecordMembers::WrongShape&) {
        return std::nullopt;
    }
}
