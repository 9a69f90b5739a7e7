#pragma once
// One prop the player holds or that waits to be collected, as kept in the prop record file. A box draws its content
// when it is made.

#include <memory>
#include <nlohmann/json.hpp>

class PropData {
public:
    // Set by GameData::GetProp.
    int UniqueIndex = 0;
    int PropId = 0;
    int SellPrice = 0;
    // Half the sell price, rounded down: the price when sold at once.
    int DirectSellPrice = 0;
    int OpenBoxState = 0;
    // For a box: the content row drawn at creation.
    int BoxLotteryId = 0;
    // 1 once its collection reward has been taken.
    int GetReward = 0;

    // Prop ids up to this are mystery boxes.
    static constexpr int LastBoxId = 19999;

    // A new prop of that id. A box for which no content can be drawn is logged and not made (null).
    static std::shared_ptr<PropData> CreatePropData(int propId);
    // False when a box finds no content to draw.
    bool Init();
    void InitSellPrice();

    nlohmann::ordered_json ToJson() const;
    static std::shared_ptr<PropData> FromJson(const nlohmann::ordered_json& json);

private:
    bool DrawBoxContent();
};
