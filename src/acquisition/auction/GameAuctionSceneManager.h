#pragma once
// The auction scene's driver: the auction car turning under the lights, three computer bidders and the player
// bidding on the going-going-gone clock, the result screen with what the sale pays, and the way back to the map or
// on to the hire yard. The scene runs on real time; the map's speed-up never reaches it. Its builder sets every
// reference below; the bidding rules themselves are plain functions that a table can play.

#include "acquisition/auction/AuctionBidding.h"
#include "engine/core/Curve.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "flow/GameSceneBase.h"
#include "framework/save/Saved.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
} // namespace engine

namespace engine::ui {
class PointerEvent;
} // namespace engine::ui

class CarConfig;
class CarData;
class CarOrbit;
class GameAuctionBubbleUi;
class GamePathNode;
class GameSideCarItem;

// Saved nowhere; the tutorial compares against it.
enum class AuctionState { None = -1, AuctionStart = 0, Auction = 10, AuctionEnd = 20 };

class GameAuctionSceneManager : public GameSceneBase {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Label = Ref<engine::ui::Text>;
    using Obj = Ref<engine::Object>;

    static inline GameAuctionSceneManager* Instance = nullptr;

    // Bidders 1 to 3 are the computer's, 4 the player.
    static constexpr int PlayerBidder = 4;
    // ResultType: a computer won; the player won a plain car (sold on); an ace car first won or the tutorial's car
    // (its rental car is unlocked); a scrap car (nothing received).
    static constexpr int ResultLost = 1, ResultSold = 2, ResultAce = 3, ResultScrap = 4;
    // The auction tutorial's saved step: below 100000 the player bids and buys out with no cash; above 99999 it is
    // done and prices are paid.
    static constexpr int TutorialDone = 100000;
    static constexpr const char* PaidReason = "竞拍车辆扣除";
    static constexpr const char* SoldReason = "竞拍获得";
    static constexpr const char* CashOffer = "RV1001";
    static constexpr const char* CashTip = "txt_not_cash_tips";

    // What a won plain car sells for, saved at the sale until "ResultBtn" pays it, so that leaving or a kill on the
    // result screen cannot lose it. Whatever is left here is paid when the scene goes or, after a kill, when the
    // map is next reached.
    static inline const VukFramework::Saved<int> UnclaimedSellPrice{"AuctionUnclaimedSellPrice", 0};
    static void SettleUnclaimedSale();

    // ---- Bidding (what the tutorial reads and sets) ----
    bool CanStart = false;
    bool CanPause = false;
    int CurBidRole = 0;
    AuctionState CurState = AuctionState::None;
    Obj BidBtn, DirectBtn;
    // The first shapes the bid button's pulse: scale over a 0..1 tween.
    std::vector<engine::Curve> AnimCurves;
    int SellPrice = 0;

    // ---- Scene, set by the builder ----
    // Bidders are 3D people (true) or pictures (false).
    bool UseModel = false;
    // Idle turn of the view in degrees per 60th of a second.
    float AutoSpeed = 0.3f;
    Obj UiRoot2D, UiRoot3D, CarParent;
    Ref<CarOrbit> SelfPitchYaw;
    Ref<GamePathNode> CustomerNode;
    Ref<GameSideCarItem> AuctionCar;
    Obj BackBtn;
    // The three screen groups: before bidding, bidding, the result.
    Obj AuctionStart, Auction, AuctionResult;
    Obj RightRoot, BottomRoot, RoleRoot, StartRoot, AsideRoot;
    Label AuctionTitleText, StartPriceText, AuctionTimeText, ResultBtnText, ResultCarNameText,
        ResultTransactionPriceText, ResultSellPriceText, ResultSellTipText, CarNameText, StartText, CurPriceText,
        AsideDialogText, BidText, DirectText;
    Ref<engine::ui::Image> ResultImage, CarResultImage;
    // The picture bidders, computer bidders first, the player last.
    std::vector<Ref<engine::ui::Image>> Roles;
    std::array<Label, 4> RoleNames;
    // Keys whose text is the banner's picture: 0 won, 1 lost.
    std::array<std::string, 2> ResultSpriteKeys;
    // Keys of the car result picture: scrap kinds 1 and 2, a first ace win, otherwise.
    std::array<std::string, 4> CarResultSpriteKeys;
    std::vector<Obj> AuctionCustomers;
    std::vector<Ref<GameAuctionBubbleUi>> AuctionBubbles;
    Ref<engine::ParticleSystem> VictoryEffect, FailEffect;

    // ---- The sale ----
    int ResultType = 0;
    int TransactionPrice = 0;

    static int GetAssignMultipleInt(int value, int step) { return auction::GetAssignMultipleInt(value, step); }
    const auction::AuctionBidding& Bidding() const { return m_Bidding; }
    int CurBidPrice() const { return m_Bidding.Price(); }
    int StartPrice() const { return m_StartPrice; }
    // The lot's scrap kind (0 none, 1 or 2), read once when the scene starts: a new period drawing the next lot
    // during the sale changes neither the payout nor the event.
    int ScrapCarType() const { return m_ScrapCarType; }
    // The bidders' names, the player last.
    const std::array<std::string, 4>& BidderNames() const { return m_RoleNames; }
    // The bid buttons take touches (false while the player holds the lot or the sale is over).
    bool BidButtonsEnabled() const { return m_ButtonsEnabled; }

    // The scene's buttons by name: "BidBtn", "DirectBtn", "BackBtn", "JoinBtn", "ResultBtn". Also pressed by the
    // opening sequence and the tutorial.
    void ClickBtn(const std::string& name);
    // Clears the hold of the cash-shortage offer once it ends; nothing when no auction runs.
    static void ContinueAuction();
    // The auctioneer's line, and a bidder's bubble (0..3, the player last).
    void ShowAsideRoleDialog(const std::string& text);
    void ShowAuctionRoleDialog(int index, const std::string& text);
    void SendAuctionEvent();

    void Update() override;
    void LateUpdate() override;

protected:
    void ProcessAwake() override;
    void ProcessStart() override;
    void ProcessDestroy() override;

private:
    engine::Sequence Opening();
    engine::Sequence BiddingSequence();
    engine::Sequence Countdown();
    engine::Sequence EndSale();
    engine::Sequence AnnouncePrice(int bidder);
    engine::Sequence EnterRental();
    engine::Sequence LeaveAfter(float seconds);
    // The lot from the save: a model of no record, or an ace index of no rental car, is logged and replaced.
    void ReadLot();
    void BuildCar();
    void DrawNames();
    void SetUpBidders();
    void OnBid(int bidder, bool buyOut);
    void OnGoing(int stage, bool computerOnTop);
    void OnSold();
    // The price, the result, the ace's unlock and the sale's value, all in the frame the bidders leave.
    void BookSale();
    void ShowResult();
    void PressResult();
    void Leave();
    void PlayerBid(bool buyOut);
    void SetAuctionBtnsState(bool enable);
    void ChangeBtn(engine::Object* button, bool enable, bool changeLook);
    void PulseBidBtn();
    void RestoreTouch();
    void SubscribeOperation(bool on);
    void OnDrag(const std::string&, int, const engine::ui::PointerEvent& e);
    void OnPress(const std::string&, bool pressed, const engine::ui::PointerEvent&);
    void UpdatePeriodClock();
    std::string BidderName(int bidder) const;
    std::string CarName() const;
    static bool AuctionTutorialDone();

    auction::AuctionBidding m_Bidding;
    std::shared_ptr<CarData> m_AuctionData;
    std::shared_ptr<CarConfig> m_Config;
    std::string m_CarId;
    int m_TrumpIndex = -1;
    int m_ScrapCarType = 0;
    int m_StartPrice = 0;
    int m_TransactionRole = 0;
    std::array<std::string, 4> m_RoleNames;
    engine::SequenceHandle m_SaleSequence, m_BidCoroutine;
    bool m_Result = false;
    bool m_Leaving = false;
    bool m_EventSent = false;
    bool m_ButtonsEnabled = false;
    // The sale switched interface touches off and has not switched them on again.
    bool m_TouchCleared = false;
    bool m_OperationBound = false;
    // The opening holds the loading screen until the car is built.
    bool m_HoldingLoading = false;
    bool m_DragLerp = false, m_EnablePress = false;
    glm::vec2 m_DragDelta{0};
    glm::vec3 m_AsideStartPos{0};
    float m_AuctionTimer = 0;
};
