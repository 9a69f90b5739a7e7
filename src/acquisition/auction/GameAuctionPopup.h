#pragma once
// The door to the auction: the next lot turning on its turntable with its name and description, the cash a
// bidder must hold to come in, the time left in the period (or until the next one), and once a period, after the
// first entry, a video that opens the room again at once with a new lot. Entering copies the next lot into the
// current one and goes to the sale room; the threshold only gates the door and is never paid. While the room has
// no lot yet (it opens at a dealer level) the popup says when it opens, and nothing can be entered.

#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <memory>
#include <string>

namespace engine {
class RenderTexture;
} // namespace engine
namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework

class CarConfig;
class GameSideCarItem;
class ShowCarItem;

class GameAuctionPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameAuctionPopup";
    static constexpr const char* RvPlace = "内容_RV立即开启";
    static constexpr const char* RvKind = "内容";
    // The auction tutorial's saved step: where it starts, and done.
    static constexpr int TutorialStart = 91010;
    static constexpr int TutorialDone = 100000;
    // The feature tutorial of the auction.
    static constexpr int AuctionTutorial = 1;
    // The turntable under the preview, made in code: its mesh and its material.
    static constexpr const char* TurntableMesh = "_Trump/Turntable/Meshes/Turntable";
    static constexpr const char* TurntableMaterial = "_Trump/Turntable/Materials/Turntable_D_002";

    engine::Ref<engine::Object> StartCanvas, EndCanvas, BackBtn, EnterBtn;
    engine::Ref<VukFramework::VukAdsBtnRv> RvBtn;
    engine::Ref<engine::ui::RawImage> CarIcon;
    engine::Ref<engine::ui::Text> CarNameText, CarDesText, TimeTitleText, TimeText, PriceText;
    // Shown instead of the times while the room has no lot: when it opens.
    engine::Ref<engine::ui::Text> OpensText;

    // Refreshes everything from the saved auction: the lot, its threshold, the open or closed face.
    void UpdateUi();
    // Builds, or rebuilds for a new lot, the turning preview.
    void UpdateCarItem();
    // Counts the entry, copies the next lot into the current one and goes to the sale room; the tutorial calls
    // it directly. Nothing happens while the room has no lot.
    void EnterAuction();
    void ClickChildBtn(const std::string& name) override;

    // Whether a lot is on offer at all; none before the room's first period.
    static bool HasLot();
    // The cash a bidder must hold for the lot: its price times the start factor, rounded up; 0 for no lot.
    static float EntryThreshold(const std::string& carId);

    float EnterAuctionPrice() const { return m_EnterAuctionPrice; }
    const std::string& ShownCarId() const { return m_CarId; }

    void Update() override;
    void LateUpdate() override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void CleanAssets() override;

private:
    void StartTutorialCheck();
    void RefreshClock();
    void OnAssetChange(const std::string& asset, float change);
    void OnRvResult(bool success);
    void DestroyStage();

    std::string m_CarId;
    int m_CarTrumpIndex = -1;
    bool m_Shown = false;
    float m_AuctionTimer = 0;
    float m_EnterAuctionPrice = 0;
    std::shared_ptr<CarConfig> m_Config;
    engine::Ref<ShowCarItem> m_CarItem;
    engine::Ref<GameSideCarItem> m_SideCarItem;
    engine::Ref<engine::Object> m_TrumpRelates, m_Cylinder;
    std::shared_ptr<engine::RenderTexture> m_Picture;
    bool m_Subscribed = false;
};
