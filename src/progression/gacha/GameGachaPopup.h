#pragma once
// The staff popup: the roster of special employees on one tab, and on the other the two boxes that recruit them by
// drawing cards, the free box (one free draw a day, then draws for videos) and the expert box (a recruit card or gems
// a draw, or ten at once). A draw takes the next id of the box's saved list of a hundred pre-rolled ones; the list
// is rolled with the box's odds, its pity counters and a weighting against repeats, and rolled anew once used up.

#include "engine/scene/Ref.h"
#include "framework/popup/VukPopupBase.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Object;
} // namespace engine
namespace engine::ui {
class Image;
class ScrollRect;
class Text;
} // namespace engine::ui
namespace VukFramework {
class ComUiTab;
class ComUiTabControl;
class VukAdsBtnRv;
} // namespace VukFramework
class GameGachaRoleClassifyItem;
class GameGachaRoleItem;

class GameGachaPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameGachaPopup";
    static constexpr const char* FreeBox = "10000";
    static constexpr const char* ExpertBox = "10100";
    static constexpr int ListSize = 100;

    // The open popup, or none.
    static inline engine::Ref<GameGachaPopup> instance;
    // The tab to open on (0 the roster, 1 the boxes); -1 reads as 0.
    int ShowTabId = -1;

    // The boxes' controls.
    engine::Ref<VukFramework::VukAdsBtnRv> RvButton;
    engine::Ref<engine::Object> FreeButton, EndButton, CardButton, Gem10Button;
    engine::Ref<engine::ui::Text> CardButtonText;

    // The roster (the roster's own file fills these).
    engine::Ref<engine::Object> roleUnlockContent;
    std::map<std::string, engine::Ref<GameGachaRoleClassifyItem>> ClassifyItems;
    engine::Ref<engine::Object> ClassifyItemParent;
    engine::Ref<engine::ui::ScrollRect> roleScrollRect;
    engine::Ref<engine::Object> ScrollRectContent;
    std::vector<engine::Ref<GameGachaRoleItem>> roleLocks;

    std::vector<engine::Ref<engine::Object>> boxObjs;
    engine::Ref<VukFramework::ComUiTabControl> contentTabControl;
    engine::Ref<engine::ui::Text> LockSizeText;
    engine::Ref<engine::Object> sizeBackground;
    engine::Ref<engine::ui::Text> sizeText, minimumSizeText;
    engine::Ref<engine::ui::Text> GemButtonValueText, RollButtonValueText, Gem10ButtonValueText, Roll10ButtonValueText;
    engine::Ref<engine::ui::Text> rareOddsText1, epicOddsText1, taleOddsText1;
    engine::Ref<engine::ui::Text> rareOddsText2, epicOddsText2, taleOddsText2;
    engine::Ref<VukFramework::ComUiTab> managerTab, recruitTab;
    engine::Ref<engine::Object> GemButtonRedImage;
    std::vector<std::string> _rareIDList, _epicIDList, _taleIDList;
    // The two pre-rolled lists in memory.
    std::vector<std::string> Box10000, Box10100;

    // Draws `size` cards from a box and shows them; `pType` is the kind the analytics event reports.
    void GachaOpen(const std::string& BoxId, int pType, int size);
    // Rolls `size` rarities for a box (0 rare, 1 epic, 2 legend), counting its pity.
    std::vector<int> GetGachaValue(const std::string& BoxId, int size);
    // The weighted pick inside one rarity pool, and the weight update that keeps a pick from coming up again soon.
    static std::string GetId(std::map<std::string, float>& dic, float MaxOdds);
    static void setDic(std::map<std::string, float>& dic, const std::string& Id, float& MaxOdds);
    std::vector<std::string> StartFreeGachaList(int size);
    std::vector<std::string> StartExpertGachaList(int size);
    void StartGachaList();
    static void SendBoxEvent(int pType, const std::vector<std::string>& pCards);
    void OpenBox(const std::string& BoxId);
    void OnRvResult(bool rewarded);

    // The roster and the red points of both tabs, with the boxes' button states.
    void startRoleItem();
    void SetRedImage();

    void ClickChildBtn(const std::string& name) override;
    void ClosePopup() override;

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;
};
