#pragma once
// The bubble over the map's car store: how many owned cars are renting and how many cooling, and the rent waiting
// to be collected, counting up to each new total. It shows once the store is open.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Tween.h"

#include <string>

namespace engine::ui {
class Text;
}
class GameBdArea;

class GameCarRentalMapPopup : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameCarRentalMapPopup";
    static constexpr const char* StoreAreaId = "70000";
    static constexpr float CountTime = 0.5f;

    // The store it stands over: a tap on the bubble is a tap on the store.
    engine::Ref<GameBdArea> store;
    engine::Ref<engine::Object> rootObj;
    engine::Ref<engine::ui::Text> valueText, moneyValueText;
    int rentalValue = 0;
    int coolingValue = 0;
    // The amount shown last, from which the next count starts.
    float lestMoneyValue = 0;

    void UpdateUi();
    void SetValue();
    // An area opened: the store's bubble shows when it is the store's first unlock.
    void ShowRoot(const std::string& areaId, bool firstUnlock);
    void OnClick();

    // The store's bubble, made over it under the map's area bubbles the first time, shown or hidden with the store.
    static void ShowOver(GameBdArea& store, bool shown);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Tween count_;
};
