#pragma once
// The popup for what the storage lot turned up: the first waiting item turns on a small stage of its own. A prop is
// sold for cash (ten times that after a video); a mystery box can be checked for a hint of its content, and opened
// with a crowbar (or at once after a video), which plays the box's opening and then shows and grants what was in it:
// drawings, a piece for the collection that flies to the collection button, or a currency. Either can be discarded.
// Every outcome takes the item off the waiting list; closing without one leaves it waiting.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Camera;
class RenderTexture;
class Sequence;
} // namespace engine

namespace VukFramework {
class GameOperationControl;
class VukAdsBtnRv;
} // namespace VukFramework

class BoxLotteryGLD;
class CarOrbit;
class PropConfigGLD;
class PropData;
class ShowCarItem;

// Where a box's content shows among the popup's reward slots.
enum class PropRewardSlot {
    None = -1,
    Cash = 0,
    Gem = 1,
    RecruitCard = 3,
    IdentifyCard = 4,
    BuyCarCard = 5,
    Drawing = 6,
    Empty = 7
};

class GameNewPropPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameNewPropPopup";
    static constexpr const char* HelpPopupPath = "_Popup/GamePropHelpPopup";
    static constexpr const char* LightPath = "_Props/PropLigth";
    static constexpr int ModelLayer = 15, PrizeLayer = 16;
    // The stage camera sees the default layer, the item and the prize.
    static constexpr uint32_t StageLayers = 1u << 0 | 1u << ModelLayer | 1u << PrizeLayer;
    // The removal state of an item dealt with.
    static constexpr int RemoveState = 21;
    static constexpr int SellMultiple = 10;
    static constexpr int RewardSlots = 8;
    // Every third sale or opening asks for an interstitial.
    static constexpr int AdEvery = 3;
    static constexpr const char* SellReason = "销售物品";
    static constexpr const char* CheckReason = "检查箱子消耗";
    static constexpr const char* BoxReason = "开箱奖励";
    static constexpr const char* ToolReason = "开箱消耗";
    static constexpr const char* SellRvKey = "内容_十倍卖出";
    static constexpr const char* OpenRvKey = "内容_立即打开";
    static constexpr const char* RvType = "内容";

    // The stage and what stands on it.
    engine::Ref<ShowCarItem> ShowProp;
    std::shared_ptr<PropData> SelfData;
    const PropConfigGLD* SelfConfig = nullptr;
    const BoxLotteryGLD* BoxLottery = nullptr;
    engine::Ref<engine::Object> PropGo, PrizeGo, PropLight;
    engine::Ref<VukFramework::GameOperationControl> OpeCtrl;

    // The template's parts. Root is everything but the stage's picture, Root1 the sale and Root2 the box.
    engine::Ref<engine::Object> Root, Root1, Root2, DialogRoot, RewardRoot;
    engine::Ref<engine::Object> SellBtn, CheckBtn, OpenBtn, DiscardBtn, OkBtn;
    // The close button: the one way out, hidden while a box opens so that the crowbar spent is never wasted.
    engine::Ref<engine::Object> ReturnButton;
    engine::Ref<VukFramework::VukAdsBtnRv> RvBtn, OpenRvBtn;
    engine::Ref<engine::ui::RawImage> PropImage;
    engine::Ref<engine::ui::Text> PropNameText, PropPriceText, PropTipText, CheckPriceText, DialogText, MulPriceText;
    // Shown with a box: the crowbars held and the time to the next.
    engine::Ref<engine::Object> ToolCountText, ToolTimeText;
    // By reward slot (PropRewardSlot).
    std::array<engine::Ref<engine::ui::Text>, RewardSlots> RewardTexts;
    std::array<engine::Ref<engine::Object>, RewardSlots> RewardIcons;
    // The drawing picture of each car star, star 1 first.
    std::vector<std::shared_ptr<engine::ui::Sprite>> DrawingSprites;
    // The check's price: colour 0 while the player holds enough cash, 1 while not.
    std::array<glm::vec4, 2> CheckPriceColors{glm::vec4(1), glm::vec4(1)};

    // On destruction the stage goes only when CloseState is 0; the callback hears CloseState.
    std::function<void(int)> CloseStateAc;
    int CloseState = 0;

    float PropPrice = 0, CheckPrice = 0;
    bool m_CanBox = false, m_Draged = false, m_Continue = false, m_DragLerp = false, m_AutoRotate = true,
         m_EnablePress = false;
    glm::vec2 m_DragDelta{0}, m_LastPoint{0}, m_StartPoint{0};

    void ClickChildBtn(const std::string& name) override;
    // The ten-fold sale's video: true sells. The tutorial calls it so, without a video.
    void OnRvResult(bool rewarded);
    // The rewarded opening: true opens the box and leaves the crowbars full.
    void OnOpenRvResult(bool rewarded);
    void OnPowerChange(const std::string& energy, int change);
    // Counts a sale or an opening; every third asks for an interstitial.
    static void CheckGetPropPageAd();
    // Moves the stage camera and turns the orbit in one eased move, then calls `done`.
    void ChangeCamPos(glm::vec3 position, glm::vec3 rotation, std::function<void()> done, float longest);

    // The cash of one sale: sell price times level squared, halved, in whole numbers (saturating, never negative).
    static int SalePrice(int sellPrice, int level);
    // Where a content row shows, and with it what it grants.
    static PropRewardSlot RewardSlot(const BoxLotteryGLD& row);

    void LateUpdate() override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void OnDestroy() override;

private:
    engine::Sequence Opening();
    engine::Sequence Load();
    engine::Sequence Sell(int multiple);
    engine::Sequence OpenSequence();
    engine::Sequence Grant(int amount);
    void BuildStage();
    engine::Object* PlaceModel(int propId, int layer);
    void CheckBox();
    void OpenBox();
    void Discard();
    bool Busy() const;
    CarOrbit* Orbit() const;
    void ShowToolButtons();
    void OnPress(bool down, glm::vec2 position);
    void OnDrag(int phase, glm::vec2 delta);

    // The stage's backdrop fills the screen: the cameras beneath it are off while it shows.
    void CoverCameras(bool covered);
    std::vector<engine::Ref<engine::Camera>> m_CoveredCameras;
    bool m_Subscribed = false;
    // Set once an outcome has begun: a second tap, a second video or a close is then too late.
    bool m_Dealt = false;
    bool m_Checked = false;
    bool m_Opening = false;
};
