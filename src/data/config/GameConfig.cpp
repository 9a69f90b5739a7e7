/*
 * Fills the tuning values from a JSON resource and keeps one shared object of them. The first
 * Instance call reads the text, FromText parses it, and the Read overload for each field's type
 * copies the member over the default already in place. A member that is absent or not of the
 * expected kind is passed over, so a partial resource is enough. Instance and Edit hand out the
 * same object, and Reset ends the life of the pointers they gave.
 */
#include "data/config/GameConfig.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

void Read(const Json& json, const char* name, float& field)
{
    // Whole numbers pass too, so 3 is accepted for a float field.
    if (auto it = json.find(name); it != json.end() && it->is_number())
        field = it->get<float>();
}

void Read(const Json& json, const char* name, int& field)
{
    // Only a number written as an integer passes: 5 is taken, while 5.0 or "5" leaves the field as
    // it was.
    if (auto it = json.find(name); it != json.end() && it->is_number_integer())
        field = it->get<int>();
}

void Read(const Json& json, const char* name, std::string& field)
{
    if (auto it = json.find(name); it != json.end() && it->is_string())
        field = it->get<std::string>();
}

// A pair is [x, y].
void Read(const Json& json, const char* name, glm::vec2& field)
{
    // Both entries must be numbers and there must be exactly two, so a pair is replaced whole or
    // not at all.
    if (auto it = json.find(name);
        it != json.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        field = {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

template <class T>
void Read(const Json& json, const char* name, std::vector<T>& field)
{
    auto it = json.find(name);
    if (it == json.end() || !it->is_array())
        return;
    // The array replaces the default list and does not add to it, so an empty array gives an empty
    // list. Items of another kind are dropped one by one and the rest keep their order.
    field.clear();
    for (auto& item : *it)
        if ((std::is_same_v<T, std::string> && item.is_string()) ||
            (!std::is_same_v<T, std::string> && item.is_number()))
            field.push_back(item.get<T>());
}

// A curve is a list of keys {"time", "value", "inTangent", "outTangent"}.
void Read(const Json& json, const char* name, engine::Curve& field)
{
    auto it = json.find(name);
    if (it == json.end() || !it->is_array())
        return;
    std::vector<engine::CurveKey> keys;
    for (auto& item : *it) {
        // A fresh key per item, so a value the item leaves out keeps the CurveKey default and does
        // not repeat the key before.
        engine::CurveKey key;
        Read(item, "time", key.time);
        Read(item, "value", key.value);
        Read(item, "inTangent", key.inTangent);
        Read(item, "outTangent", key.outTangent);
        keys.push_back(key);
    }
    field = engine::Curve(std::move(keys));
}

// A gradient is a list of keys {"time", "color": [r, g, b, a]}.
void Read(const Json& json, const char* name, engine::Gradient& field)
{
    auto it = json.find(name);
    if (it == json.end() || !it->is_array())
        return;
    std::vector<engine::GradientKey> keys;
    for (auto& item : *it) {
        engine::GradientKey key;
        Read(item, "time", key.time);
        // The colour is taken only with all four channels; otherwise the key stays in the gradient
        // with its default colour.
        if (auto c = item.find("color"); c != item.end() && c->is_array() && c->size() == 4)
            key.color = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
        keys.push_back(key);
    }
    field = engine::Gradient(std::move(keys));
}

} // namespace

const GameConfig* GameConfig::Instance()
{
    if (!instance_) {
        auto text = engine::Resources::ReadText(ResourcePath);
        // A missing resource is not logged here, and instance_ stays null so that a later call
        // reads again.
        if (!text)
            return nullptr;
        instance_ = FromText(*text);
        if (!instance_)
            engine::log::Error("the tuning resource {} is no JSON object", ResourcePath);
    }
    return instance_.get();
}

void GameConfig::Reset()
{
    // Pointers obtained from Instance or Edit dangle after this; the next Instance call builds a
    // new object.
    instance_.reset();
}

std::unique_ptr<GameConfig> GameConfig::FromText(const std::string& text)
{
    // With exceptions turned off, bad text gives a discarded value, which the next line turns into
    // null. The object check also rejects valid JSON such as a list.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return nullptr;
    auto c = std::make_unique<GameConfig>();
// The field name is used twice, as the JSON key and as the member, so renaming a field also
// renames its key and an old resource would fall back to the default. A new field needs its line
// below, or it keeps its default whatever the resource says.
#define DUNMERE_FIELD(name) Read(json, #name, c->name)
    DUNMERE_FIELD(HoodOpenTime);
    DUNMERE_FIELD(DragCamCurve);
    DUNMERE_FIELD(DragCamMax);
    DUNMERE_FIELD(CarIdList);
    DUNMERE_FIELD(AutoCarSpeed);
    DUNMERE_FIELD(PipCarWaitTime);
    DUNMERE_FIELD(CreatedCustomerMaxNum);
    DUNMERE_FIELD(CreatedShowCustomerMaxNum);
    DUNMERE_FIELD(RestEventBaseReward);
    DUNMERE_FIELD(RestEventUnlockLevel);
    DUNMERE_FIELD(WorkerUnlockLevel);
    DUNMERE_FIELD(ChallengeUnlockLevel);
    DUNMERE_FIELD(RankingUnlockLevel);
    DUNMERE_FIELD(SpeedUpUnlockLevel);
    DUNMERE_FIELD(ElectricColorCurve);
    DUNMERE_FIELD(NormalAccelerateFactor);
    DUNMERE_FIELD(RvAccelerateFactor);
    DUNMERE_FIELD(CheckBoxPrice);
    DUNMERE_FIELD(CollectPropGem);
    DUNMERE_FIELD(AuctionRefreshHour);
    DUNMERE_FIELD(AuctionStartTime);
    DUNMERE_FIELD(AuctionStartFactor);
    DUNMERE_FIELD(AuctionDirectFactor);
    DUNMERE_FIELD(AuctionSellFactor);
    DUNMERE_FIELD(AuctionTargetFactor);
    DUNMERE_FIELD(BuyCarSize);
    DUNMERE_FIELD(BuyCarGemUpperLimit);
    DUNMERE_FIELD(ByworkAwardGetCD);
    DUNMERE_FIELD(RvCarRentalCD);
    DUNMERE_FIELD(DrawDiscount);
    DUNMERE_FIELD(RentalFtueCarId);
    DUNMERE_FIELD(AuctionFtueCarId);
    DUNMERE_FIELD(MaxPeopleNum);
    DUNMERE_FIELD(RepairCamRotateSpeed);
    DUNMERE_FIELD(RustDis);
    DUNMERE_FIELD(SprayDis);
    DUNMERE_FIELD(ToolRotateCarHalfEdge);
    DUNMERE_FIELD(ToolRotateXLimitVec);
    DUNMERE_FIELD(ToolRotateYLimitVec);
    DUNMERE_FIELD(ToolRotateCarSpeed);
    DUNMERE_FIELD(ToolRotateCarCurve);
    // These are int lists that accept any number, so an item of 2.7 is stored as 2.
    DUNMERE_FIELD(CarRustTypes);
    DUNMERE_FIELD(CarDirtyTypes);
    DUNMERE_FIELD(CreatedCarTime);
    DUNMERE_FIELD(CreatedCustomerNum);
    DUNMERE_FIELD(CustomerWaitWorkerTime);
    DUNMERE_FIELD(BuyCarCD);
    DUNMERE_FIELD(AreaRecyclingPlantGem);
#undef DUNMERE_FIELD
    return c;
}
