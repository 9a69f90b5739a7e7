#pragma once
// Where a kept car is put on show: the showroom's open bays, each with the car it holds (or none) and what that car
// earns, over the car's own earnings. Normal bays take any car below the top star and may swap out the one they
// hold; legend bays take every car, but only while free. Picking a bay closes the popup; when it goes, the opener
// hears which bay was picked (its place among the showroom's bays, normal ones first) or -1 for none.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>
#include <memory>
#include <vector>

class CarData;
class GameBdAreaShow;
class GameParkingSlot;
class GameReplaceShowCarPopup;

// One bay of the list, with its replace button.
class ReplaceShowCarItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/ReplaceShowCarItem";

    engine::Ref<GameParkingSlot> SelfSlot;
    engine::Ref<engine::ui::Text> BtnText, SlotText, NameText, CashText;
    // The picture of the car the bay holds; an empty bay keeps the showroom's.
    engine::Ref<engine::ui::Image> Icon;
    engine::Ref<engine::Object> ReplaceBtn;
    // Shown on a legend bay.
    engine::Ref<engine::Object> LegendMark;
    engine::Ref<GameReplaceShowCarPopup> popup;
    // The bay's place among the showroom's bays, which the popup reports.
    int Bay = -1;

    static ReplaceShowCarItem* Created(engine::Object& parent);
    void Init(GameParkingSlot& slot, bool legend, bool canReplace, int bay);
    // The replace button.
    void OnReplace();
};

class GameReplaceShowCarPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameReplaceShowCarPopup";
    static constexpr int NoBay = -1;
    // Cars of this model star go to the legend bays only.
    static constexpr int LegendStar = 7;

    // Set by the opener in the frame it creates the popup.
    std::shared_ptr<CarData> SelfCar;
    float RewardPrice = 0;
    std::function<void(int)> CloseStateAc;
    int CloseState = NoBay;

    engine::Ref<engine::Object> ItemParent;
    engine::Ref<engine::ui::Text> CashText;
    // The car's picture and name over its earnings.
    engine::Ref<engine::ui::Image> CarIcon;
    engine::Ref<engine::ui::Text> CarNameText;
    std::vector<engine::Ref<ReplaceShowCarItem>> Items;

    // A row of the list: the bay, whether it is a legend bay, whether its button shows, and the bay's place among
    // the showroom's bays.
    struct Row {
        GameParkingSlot* slot = nullptr;
        bool legend = false;
        bool canReplace = false;
        int bay = NoBay;
    };
    static std::vector<Row> Rows(const GameBdAreaShow& show, int carStar);

    // A row's button: remembers the bay and closes. Only the first choice counts.
    void Choose(int bay);

protected:
    void ProcessStart() override;
    void OnDestroy() override;
};
