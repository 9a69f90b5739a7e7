/*
 * Creates props and converts them to and from JSON. CreatePropData sets the id before Init, which
 * looks up prices by it and, for a box, draws the content row at once. The draw first tries
 * guaranteed rows, then picks by weight, using a box counter kept in the save store. FromJson
 * restores the stored row and prices without drawing again.
 */
#include "data/props/PropData.h"

#include "data/GameData.h"
#include "data/props/BoxLotteryGLD.h"
#include "data/props/PropConfigGLD.h"
#include "data/records/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

std::shared_ptr<PropData> PropData::CreatePropData(int propId)
{
    auto prop = std::make_shared<PropData>();
    prop->PropId = propId;
    if (!prop->Init())
        return nullptr;
    return prop;
}

bool PropData::Init()
{
    OpenBoxState = 0;
    InitSellPrice();
    // Ids from 20000 up pass without a draw; for 19999 and below the draw decides the result.
    return PropId > LastBoxId || DrawBoxContent();
}

void PropData::InitSellPrice()
{
    auto& configs = GameData::Instance().AllPropConfigDic;
    auto it = configs.find(PropId);
    SellPrice = it != configs.end() ? it->second->SellPrice : 0;
    // A price of 15 gives 7; an id without a config gives 0 for both prices.
    DirectSellPrice = int(std::floor(SellPrice * 0.5));
}

bool PropData::DrawBoxContent()
{
    GameData& data = GameData::Instance();
    const int opened = GameData::BoxLotteryNum.Get() + 1;
    // Stored before the draw, so this box counts even when no row is found.
    GameData::BoxLotteryNum.Set(opened);
    auto held = [&data](int propId) {
        const auto& props = data.HeldProps();
        return std::any_of(props.begin(), props.end(), [propId](auto& p) { return p->PropId == propId; });
    };
    // A guaranteed row comes within its range of boxes.
    int total = 0;
    for (auto& [id, row] : data.AllBoxLotteryDic) {
        if (held(row->PropId))
            continue;
        total += row->Weight;
        // The threshold is rolled anew for each row and box. With a range of 5 to 10, a count of 4
        // cannot reach it and a count of 10 always does. The first row to pass wins whatever its
        // weight, and the shared counter restarts.
        if (row->HasGuarantee() && opened >= engine::Random::Int(row->MinValue, row->MaxValue)) {
            GameData::BoxLotteryNum.Set(0);
            BoxLotteryId = row->Id;
            return true;
        }
    }
    if (total <= 0) {
        engine::log::Error("box {} has no content left to draw: every row is a held prop or weighs nothing", PropId);
        return false;
    }
    const int r = engine::Random::Int(0, total - 1);
    int sum = 0;
    for (auto& [id, row] : data.AllBoxLotteryDic) {
        // Must skip the same rows as the first pass, or the sum would no longer match total.
        if (held(row->PropId))
            continue;
        sum += row->Weight;
        // With weights 30, 50 and 20 and r = 45, the sums run 30, 80, so the second row wins.
        if (sum > r) {
            BoxLotteryId = row->Id;
            return true;
        }
    }
    return false;
}

nlohmann::ordered_json PropData::ToJson() const
{
    return {{"UniqueIndex", UniqueIndex},   {"PropId", PropId},
            {"SellPrice", SellPrice},       {"DirectSellPrice", DirectSellPrice},
            {"OpenBoxState", OpenBoxState}, {"BoxLotteryId", BoxLotteryId},
            {"GetReward", GetReward}};
}

std::shared_ptr<PropData> PropData::FromJson(const nlohmann::ordered_json& json)
{
    if (!json.is_object())
        return nullptr;
    auto prop = std::make_shared<PropData>();
    JsonFields::Read(json, "UniqueIndex", prop->UniqueIndex);
    JsonFields::Read(json, "PropId", prop->PropId);
    JsonFields::Read(json, "SellPrice", prop->SellPrice);
    JsonFields::Read(json, "DirectSellPrice", prop->DirectSellPrice);
    JsonFields::Read(json, "OpenBoxState", prop->OpenBoxState);
    JsonFields::Read(json, "BoxLotteryId", prop->BoxLotteryId);
    JsonFields::Read(json, "GetReward", prop->GetReward);
    return prop;
}
