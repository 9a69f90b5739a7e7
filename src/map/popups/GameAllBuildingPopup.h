#pragma once
// The list of everything on the map that can be opened or improved, in two tabs: the building areas and the side
// businesses. Each row shows its building's picture, name, progress, unlock price or upgrade state and red points;
// its button takes the camera to that building, opens its unlock or upgrade popup there, and closes the list.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class BdArea;
class ByworkData;
class GameAllBuildingPopup;

// One row of the list: an area or a side business.
class GameAllBuildingItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameAllBuildingItem";
    // Unlock button faces, and the places of the buttons and the max mark.
    enum Face { CanDo = 0, NotYet = 1 };
    enum Place { Normal = 0, Locked = 1 };

    std::shared_ptr<BdArea> SelfArea;
    std::shared_ptr<ByworkData> SelfData;
    engine::Ref<GameAllBuildingPopup> popup;

    engine::Ref<engine::Object> UpgradeBtn, UnlockBtn, MaxTip, RedPoint, UpgradeRedPoint;
    engine::Ref<engine::ui::Image> Star, Icon, Progress, UnlockImg;
    engine::Ref<engine::ui::Text> NameText, DesText, ProgressText, UnlockTipText, UnlockCashText, UnlockGemText;
    std::vector<std::shared_ptr<engine::ui::Sprite>> BtnSprites;
    std::vector<glm::vec2> BtnPosList;
    // The level requirement's colour while the dealership is below that level, and once it has reached it.
    glm::vec4 TipShortColor{1}, TipReachedColor{1};

    // The progress a row shows: earned of total.
    struct Counts {
        int earned = 0;
        int total = 0;
    };
    static Counts AreaProgress(const BdArea& area);
    static Counts ByworkProgress(const ByworkData& data);
    // A side business whose next level can be bought now (its red point). Of the shops not yet built, only the
    // first that can be built is ready, so that the list does not fill with points at once.
    static bool ByworkReady(const ByworkData& data);
    static bool ByworkAffordable(const ByworkData& data);

    static GameAllBuildingItem* Created(engine::Object& parent);
    void InitArea(std::shared_ptr<BdArea> area);
    void InitBywork(std::shared_ptr<ByworkData> data);
    void UpdateUi();
    void ClickChildBtn(const std::string& name);

private:
    void Reset();
    void UpdateArea(const BdArea& area);
    void UpdateBywork(const ByworkData& data);
    void ShowProgress(Counts counts);
    void SetFace(Face face);
    void PlaceButtons(Place place);
    void Jump();
};

class GameAllBuildingPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAllBuildingPopup";
    enum Tab { Areas = 0, Byworks = 1 };

    int ShowType = Areas;
    std::vector<std::shared_ptr<BdArea>> AreaDataList;
    std::vector<std::shared_ptr<ByworkData>> ByworkDataList;
    std::vector<engine::Ref<GameAllBuildingItem>> AllBdItems;
    engine::Ref<engine::Object> ItemParent;
    engine::Ref<engine::ui::ScrollRect> ScrollView;
    engine::Ref<engine::Object> AreaRedTip, ByworkRedTip;
    std::vector<engine::Ref<engine::Object>> SelectBtns, NoSelectBtns;

    // The areas the list shows, and the side businesses, in table order.
    static std::vector<std::shared_ptr<BdArea>> ListedAreas();
    static std::vector<std::shared_ptr<ByworkData>> ListedByworks();

    void OnClickBtn(int tab);
    void UpdateData();
    void ClickChildBtn(const std::string& name) override;

protected:
    // Also unsubscribes: a popup can go with its scene without ever closing.
    void OnDestroy() override;
    void ProcessStart() override;
    void ProcessShowFinished() override;
    void ProcessClose() override;
    void DestroyPopup() override;

private:
    void OnAllBuildingClick();
};
