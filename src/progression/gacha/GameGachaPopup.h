#pragma once
// The staff popup: the roster of special employees on one tab, and on the other the two boxes that recruit them by
// drawing cards, the free box (one free draw a day, then draws for videos) and the expert box (a recruit card or gems
// a draw, or ten at once). A draw takes the next id of the box's saved list of a hundred pre-rolled ones; the list
// is rolled with the box's odds, its pity counters and a weighting against repeats, and rolled anew once used up.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include "progression/gacha/GachaDraws.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace VukFramework {
class ComUiTab;
class ComUiTabControl;
class VukAdsBtnRv;
} // namespace VukFramework
class GachaData;
class GameGachaGetPopup;
class GameGachaRoleClassifyItem;
class GameGachaRoleItem;

class GameGachaPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameGachaPopup";
    static constexpr const char* FreeBox = "10000";
    static constexpr const char* ExpertBox = "10100";
    static constexpr const char* TipPopupPath = "_Popup/GameGachaTipPopup";
    static constexpr const char* RvPlace = "内容_RV抽卡";
    static constexpr const char* RvType = "抽卡";
    static constexpr const char* CardReason = "抽奖券抽奖消耗";
    static constexpr const char* GemReason = "钻石抽奖消耗";
    static constexpr float ToastHeight = 550;
    // Draw kinds, as the analytics event reports them.
    enum DrawKind { FreeDraw = 0, GemDraw = 1, CardDraw = 2, RvDraw = 3, TenDraw = 4 };
    // While a tutorial stage runs up to this step, every draw shows the tutorial's own employee.
    static constexpr int TutorialDrawStep = 84009;
    static constexpr const char* TutorialCard = "10000";
    // Whether a tutorial stage runs; the tutorial connects it.
    static inline std::function<bool()> TutorialRuns = [] { return false; };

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
    // The prices and card counts of the expert draws; each stands in a holder of its own, with its icon, that shows
    // and hides with it.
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
    static std::string GetId(gacha::Weights& dic, float MaxOdds);
    static void setDic(gacha::Weights& dic, const std::string& Id, float& MaxOdds);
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

    // The box's record, or null when the sheet lacks it.
    static const GachaData* Box(const std::string& BoxId);
    // Today's draws of the free box.
    static int FreeDraws();
    // The state of the boxes' buttons, prices and countdowns; the end of startRoleItem.
    void SetButtons();

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;

private:
    // A reveal under way: no other draw starts until it has gone.
    bool Revealing() const;
    void FreeBoxClick();
    void GemBoxClick();
    void TenDrawClick();
    void SpendTip(const engine::Ref<engine::Object>& at, const std::string& asset, float amount);

    engine::Ref<GameGachaGetPopup> reveal_;
};
