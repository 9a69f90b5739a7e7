/*
 * Runs the auction scene from its loading to the switch back to the map or on to the hire yard.
 * The opening sequence builds the lot's car and then presses "JoinBtn" itself, which starts the
 * sale sequence. That sequence sets the prices and bidders and waits on CanStart while Update
 * steps the bidding clock. The clock reports back through three callbacks, and the sold one clears
 * CanStart so that the sequence goes on to book the sale and show the result. Buttons arrive by
 * name through one global event, and m_Leaving shuts them all off once a scene switch has begun.
 */
#include "acquisition/auction/GameAuctionSceneManager.h"

#include "acquisition/auction/GameAuctionBubbleUi.h"
#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "actors/path/GamePathNode.h"
#include "car/CarBuildKind.h"
#include "car/CarOrbit.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/config/GameConfig.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "flow/GameManagerHooks.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/input/GameOperationControl.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/layer/VukUiLayer.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "progression/offers/GameRvEvent.h"

#include <algorithm>

using auction::AuctionBidding;
using engine::Format;
using VukFramework::GameLocalization;
using VukFramework::GameYaveloEvent;
using VukFramework::SceneId;
using VukFramework::SoundLayer;
using VukFramework::VukEvents;
using VukFramework::VukKeys;
namespace UiRegion = VukFramework::UiRegion;

namespace {

constexpr const char* Cash = "Cash";
constexpr const char* EventName = "yavelo_game_battlemap";
// Goes into the analytics event as it stands and is not run through localization.
constexpr const char* BattleType = "竞拍关卡";
constexpr int CarTextureSize = 64;
// Frame-based speeds of the scene are given per 60th of a second.
constexpr float FramesPerSecond = 60;
// Bidders' names: surnames 1..19; given names 31..49 for the first, 1..29 for the others.
constexpr int SurnameCount = 19, FirstGivenFrom = 31, FirstGivenTo = 49, GivenTo = 29;
// These must match the numbered localization keys: a bid draws one of txt_auction_role_tips_1 to
// _10, a win one of txt_auction_gettips_1 to _6.
constexpr int RoleTipCount = 10, WinTipCount = 6;
// The show time counts from the start of the slide, so a line that slides in for 0.3 s rests in
// place for about 1.5 s before it is hidden at 1.8 s.
constexpr float AsideSlide = 600, AsideSlideTime = 0.3f, AsideShowTime = 1.8f, BubbleShowTime = 1.7f;
constexpr float AnnounceDelay = 0.2f;
constexpr float RoleLeaveDistance = 1000, RoleLeaveTime = 0.3f;
constexpr float PulseTime = 0.5f;
constexpr int PulseLoops = 2;
// A pulse is two loops of 0.5 s, so the first one runs from 0.8 to 1.8 s and is over before the
// second starts at 2.3 s.
constexpr float StagePulse1 = 0.8f, StagePulse2 = 2.3f;
// Timeline after the hammer: bidders leave and the sale is booked at 0.4 s, the result shows at
// 0.7 s, and touches come back at about 2.7 s.
constexpr float SoldToEnd = 0.4f, EndToResult = 0.3f, TouchBackAfter = 2.0f;
constexpr float SoldLeaveDelay = 1.0f;
constexpr float DragScale = 0.5f, CoastRate = 10;
constexpr glm::vec3 BubbleOffset{-85, 500, 0};
constexpr glm::vec2 TipCentre{0, 5};
// D3 pads the number to three digits: figure 7 gives "_Role/Customer_Boy_007".
constexpr const char* BoyFigure = "_Role/Customer_Boy_{0:D3}";
constexpr const char* GirlFigure = "_Role/Customer_Girl_{0:D3}";
constexpr const char* PlayerFigure = "_Role/ObstructRole";
constexpr int FigureCount = 12;

void PlaySound(const char* path)
{
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(path, SoundLayer::Main);
}

// The scene references may be unset, so this helper and the next skip an empty one instead of
// making every caller test it.
void Show(const engine::Ref<engine::Object>& o, bool on)
{
    if (o)
        o->SetActive(on);
}

void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

std::string Short(int value)
{
    return VukKeys::GetStringStr(value, 2);
}

std::string Localized(const std::string& key)
{
    return GameLocalization::Get(key);
}

// A picture whose path is the text of a localization key; nothing when the key or the picture is missing.
void SetSpriteOfKey(const engine::Ref<engine::ui::Image>& image, const std::string& key, bool nativeSize)
{
    if (!image || key.empty())
        return;
    if (auto sprite = engine::Library<engine::ui::Sprite>::Get(Localized(key))) {
        image->SetSprite(std::move(sprite));
        if (nativeSize)
            image->SetNativeSize();
    }
}

// Target of the flying cash icon in world space; the origin when there is no cash bar or it has no
// icon.
glm::vec3 CashBar()
{
    auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar(Cash);
    return bar && bar->IconTrans ? bar->IconTrans->transform().Position() : glm::vec3(0);
}

// The tutorial's lot: the part of AuctionFtueCarId before its first "_".
std::string TutorialCarId()
{
    const GameConfig* config = GameConfig::Instance();
    if (!config)
        return {};
    const std::string& id = config->AuctionFtueCarId;
    // An id without "_" is kept whole, because find then returns npos and substr takes everything:
    // "12_3" gives "12" and "12" stays "12".
    return id.substr(0, id.find('_'));
}

} // namespace

// ---- Lifecycle ----

void GameAuctionSceneManager::ProcessAwake()
{
    GameSceneBase::ProcessAwake();
    // On a return to the init scene this object does not become the Instance, so ContinueAuction
    // will not reach it.
    if (ReturningToInit())
        return;
    Instance = this;
}

void GameAuctionSceneManager::ProcessStart()
{
    // Comes before the opening, which reads m_CarId, m_TrumpIndex and m_Config for the car, the
    // start price and the title.
    ReadLot();
    // The view turns by the operation control's drags alone.
    if (SelfPitchYaw)
        SelfPitchYaw->dragToTurn = false;
    m_ScrapCarType = GameData::ScrapCarType.Get();
    // The callbacks hold this object's address; m_Bidding is its own member, so the two end
    // together.
    m_Bidding.OnBid = [this](int bidder, bool buyOut) { OnBid(bidder, buyOut); };
    m_Bidding.OnGoing = [this](int stage, bool computerOnTop) { OnGoing(stage, computerOnTop); };
    m_Bidding.OnSold = [this] { OnSold(); };
    VukEvents::uiButtonClickEvent.Add(this, &GameAuctionSceneManager::ClickBtn);
    engine::StartSequence(*this, Opening());
}

// Undoes what the scene changed outside itself: the button event, the drag control, the global
// touch flag, the loading wait and the experience display. It runs however the scene ends, so each
// step must also be harmless when the opening or the sale stopped halfway.
void GameAuctionSceneManager::ProcessDestroy()
{
    VukEvents::uiButtonClickEvent.Remove(this, &GameAuctionSceneManager::ClickBtn);
    SubscribeOperation(false);
    RestoreTouch();
    // A scene gone before its car was built must not leave the loading screen waiting for it.
    if (m_HoldingLoading)
        SceneController::WaitSceneInit = false;
    // Pays a won car whose result button was not pressed. PressResult zeroes the saved value when
    // it pays, so after a normal exit this finds 0 and does nothing.
    SettleUnclaimedSale();
    if (auto it = VukFramework::VukUiLayer::UiLayerDic.find(UiRegion::Exp);
        it != VukFramework::VukUiLayer::UiLayerDic.end() && it->second)
        it->second->object().SetActive(true);
    // A newer manager may already have put itself here, and its pointer must stay.
    if (Instance == this)
        Instance = nullptr;
}

void GameAuctionSceneManager::SettleUnclaimedSale()
{
    const int owed = UnclaimedSellPrice.Get();
    if (owed == 0)
        return;
    // Cleared before the payment, so a second call finds 0 and cannot pay the same sale twice. A
    // negative value is cleared too, which keeps it from being logged again on the next visit.
    UnclaimedSellPrice.Set(0);
    if (owed < 0) {
        engine::log::Error("the saved auction payout was {}; nothing is paid", owed);
        return;
    }
    VukKeys::AddAsset(Cash, float(owed), SoldReason);
    VukFramework::SaveCadence::Now();
}

// Leaves m_TrumpIndex at -1 for a plain car or at an index that has a rental record. Corrections
// are written back to the save, so it names the same lot as the scene. With an empty model sheet
// m_Config stays null, and the later steps then use price 0, an empty name and no car.
void GameAuctionSceneManager::ReadLot()
{
    GameData& data = GameData::Instance();
    m_CarId = GameData::AuctionCarId.Get();
    m_TrumpIndex = GameData::AuctionCarTrumpIndex.Get();
    auto model = data.AllCarConfigDic.find(m_CarId);
    if (model == data.AllCarConfigDic.end()) {
        // A lot of no model: the tutorial's car when there is such a model, else the first model of the sheet.
        std::string fallback = TutorialCarId();
        if (!data.AllCarConfigDic.count(fallback))
            fallback = data.AllCarConfigDic.empty() ? std::string() : data.AllCarConfigDic.begin()->first;
        engine::log::Error("the auction car {} has no model; the auction offers {} instead", m_CarId, fallback);
        m_CarId = fallback;
        // The ace index belonged to the car that was replaced, so the fallback is offered as a
        // plain one.
        m_TrumpIndex = -1;
        GameData::AuctionCarId.Set(m_CarId);
        GameData::AuctionCarTrumpIndex.Set(m_TrumpIndex);
        model = data.AllCarConfigDic.find(m_CarId);
    }
    m_Config = model != data.AllCarConfigDic.end() ? model->second : nullptr;
    if (m_TrumpIndex >= 0 && !data.GetCarRentalData(m_CarId, m_TrumpIndex)) {
        engine::log::Error("the auction car {} has no rental car of ace index {}; it is auctioned as a plain car",
                           m_CarId, m_TrumpIndex);
        m_TrumpIndex = -1;
        GameData::AuctionCarTrumpIndex.Set(m_TrumpIndex);
    } else if (m_TrumpIndex < -1) {
        engine::log::Error("the auction car {} had ace index {}; it is auctioned as a plain car", m_CarId,
                           m_TrumpIndex);
        m_TrumpIndex = -1;
        GameData::AuctionCarTrumpIndex.Set(m_TrumpIndex);
    }
}

bool GameAuctionSceneManager::AuctionTutorialDone()
{
    // The saved step is compared with 100000, so 99999 still counts as the tutorial. PlayerBid,
    // BiddingSequence and BookSale all ask here, which keeps free bids and the unpaid final price
    // in step.
    return GameData::MapAuctionFtueStep.Get() >= TutorialDone;
}

// An ace lot goes under its own name, as its door showed it.
std::string GameAuctionSceneManager::CarName() const
{
    if (m_TrumpIndex >= 0)
        if (const auto rental = GameData::Instance().GetCarRentalData(m_CarId, m_TrumpIndex))
            return rental->CarRentalName();
    return m_Config ? m_Config->CarName() : std::string();
}

// ---- Opening ----

engine::Sequence GameAuctionSceneManager::Opening()
{
    // The order matters: everything is moved away first, then the top centre bar is brought back
    // by itself.
    VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, false, 0);
    VukEvents::MoveCanvasAc.Raise(UiRegion::TopCenterBar, true, 0);
    if (auto it = VukFramework::VukUiLayer::UiLayerDic.find(UiRegion::Exp);
        it != VukFramework::VukUiLayer::UiLayerDic.end() && it->second)
        it->second->object().SetActive(false);
    SceneController::WaitSceneInit = true;
    // Mirrors the global wait flag, so that ProcessDestroy can release the loading screen if the
    // scene ends before the car is built, and leaves the flag alone otherwise.
    m_HoldingLoading = true;
    co_await engine::NextFrame{};
    BuildCar();
    co_await engine::NextFrame{};
    SceneController::WaitSceneInit = false;
    m_HoldingLoading = false;
    co_await engine::NextFrame{};
    SceneController::EnableAutoPop = true;
    co_await engine::NextFrame{};
    DrawNames();
    m_StartPrice =
        auction::StartPrice(m_Config ? m_Config->Price : 0, auction::Factors::Of(GameConfig::Instance()).start);
    SetText(StartPriceText, Short(m_StartPrice));
    SetText(AuctionTitleText, CarName());
    // From here "JoinBtn" is accepted; before this the state is None and a press does nothing.
    // Update also starts refreshing the period clock in this state.
    CurState = AuctionState::AuctionStart;
    UpdatePeriodClock();
    co_await engine::NextFrame{};
    SubscribeOperation(true);
    co_await engine::NextFrame{};
    // The sale must not begin behind the loading screen, so the automatic press waits until it is
    // gone and one second more.
    co_await engine::Until([] { return !SceneController::InLoading; });
    co_await engine::Seconds(1);
    // If the player has pressed the button already, the state is no longer AuctionStart and this
    // press is dropped.
    ClickBtn("JoinBtn");
}

// Each missing piece ends the build early and leaves what is already there: no model gives no car,
// and an ace without a usable decoration template still shows its car.
void GameAuctionSceneManager::BuildCar()
{
    if (!m_Config)
        return;
    m_AuctionData = CarData::CreateCarData(m_CarId, m_Config->DefaultColor);
    if (!m_AuctionData)
        return;
    // Set before the car item is created, since the item is built from this data.
    m_AuctionData->TrumpIndex = m_TrumpIndex;
    if (!CarParent)
        return;
    AuctionCar = GameSideCarItem::Create(CarParent.Get(), m_AuctionData, false, CarTextureSize, CarBuildKind::View);
    if (m_TrumpIndex < 0)
        return;
    const auto rental = GameData::Instance().GetCarRentalData(m_CarId, m_TrumpIndex);
    if (!rental)
        return;
    const std::string chosen = rental->DecorationTemplate();
    if (!engine::Resources::HasTemplate(chosen))
        return;
    if (engine::Object* skin = engine::Resources::Instantiate(chosen, CarParent.Get()))
        skin->SetActive(true);
}

void GameAuctionSceneManager::DrawNames()
{
    for (size_t i = 0; i < m_RoleNames.size(); ++i) {
        const int surname = engine::Random::Int(1, SurnameCount);
        // The first bidder draws from a separate block of given names, 31 to 49. The localization
        // table must hold a key for each number in both blocks, padded as in
        // txt_identify_name_031.
        const int given = i == 0 ? engine::Random::Int(FirstGivenFrom, FirstGivenTo) : engine::Random::Int(1, GivenTo);
        m_RoleNames[i] = GameData::GetCarOwnerName(Localized(Format("txt_identify_surname_{0:D3}", surname)),
                                                   Localized(Format("txt_identify_name_{0:D3}", given)));
        SetText(RoleNames[i], m_RoleNames[i]);
    }
}

// Bidders count from 1 and the name array from 0, so bidder 2 reads entry 1. The player goes under
// the localized own name and not the drawn fourth one; any other number, such as NoBidder when it
// lies outside 1 to 4, gives an empty name.
std::string GameAuctionSceneManager::BidderName(int bidder) const
{
    if (bidder == PlayerBidder)
        return Localized("txt_main_name");
    return bidder >= 1 && bidder <= AuctionBidding::ComputerCount ? m_RoleNames[size_t(bidder - 1)] : std::string();
}

void GameAuctionSceneManager::UpdatePeriodClock()
{
    const engine::TimeSpan left = VukKeys::GetSpeBtnBuffTime(VukFramework::SpecialBtnId::Auction) - GameData::NowTime();
    SetText(AuctionTimeText, VukKeys::GetTimeStr(left, 2));
}

// ---- Buttons ----

void GameAuctionSceneManager::ClickBtn(const std::string& name)
{
    // Once a switch has begun, no button may start a sale, pay out or switch again.
    if (m_Leaving)
        return;
    if (name == "BidBtn" || name == "DirectBtn") {
        PlayerBid(name == "DirectBtn");
    } else if (name == "JoinBtn") {
        // The opening presses it itself; a player's press as well would start a second sale.
        if (CurState != AuctionState::AuctionStart)
            return;
        // The state changes before the sequence starts, so a second press in the same frame is
        // already refused.
        CurState = AuctionState::Auction;
        m_SaleSequence = engine::StartSequence(*this, BiddingSequence());
    } else if (name == "BackBtn") {
        // Once the hammer has fallen the way out is the result button.
        if (m_Bidding.Sold() || CurState == AuctionState::AuctionEnd)
            return;
        Leave();
    } else if (name == "ResultBtn") {
        PressResult();
    }
}

void GameAuctionSceneManager::PlayerBid(bool buyOut)
{
    // A bid counts only while the clock is open, and the player cannot outbid themselves. The
    // buttons are switched off in the same cases, but the tutorial can call ClickBtn directly, so
    // the test is needed here as well.
    if (CurState != AuctionState::Auction || !CanStart || m_Bidding.Sold() || m_Bidding.TopBidder() == PlayerBidder)
        return;
    const auction::Prices& prices = m_Bidding.prices();
    const float cash = VukKeys::GetCurrency(Cash);
    // During the auction tutorial the player bids and buys out with no cash.
    const bool free = !AuctionTutorialDone();
    // Computed in double so that a high price plus the step cannot wrap as an int sum would. At a
    // price of 5000 with a step of 500, a bid needs 5500; a buy-out needs the direct price
    // whatever the current one is.
    const double needed = buyOut ? double(prices.direct) : double(m_Bidding.Price()) + prices.minAdd;
    if (!free && double(cash) < needed) {
        // Stops the bidding clock in Update while the cash offer is open, so the lot is not sold
        // to a computer meanwhile. ContinueAuction clears it; until then the clock stands still.
        CanPause = true;
        GameRvEvent::AssetRVTip(CashOffer, CashTip);
        return;
    }
    m_Bidding.Bid(PlayerBidder, buyOut);
}

// Static, so the offer's end can call it without knowing whether an auction scene still exists.
void GameAuctionSceneManager::ContinueAuction()
{
    if (Instance && Instance->CanPause)
        Instance->CanPause = false;
}

// ---- Bidding ----

engine::Sequence GameAuctionSceneManager::BiddingSequence()
{
    const bool tutorial = !AuctionTutorialDone();
    const auction::Prices prices =
        auction::DrawPrices(m_Config ? m_Config->Price : 0, auction::Factors::Of(GameConfig::Instance()), tutorial);
    // Must come before the labels are filled, because they read the price from m_Bidding.
    m_Bidding.Begin(prices);
    SellPrice = prices.sell;
    CurBidRole = AuctionBidding::NoBidder;
    SetText(CurPriceText, Short(m_Bidding.Price()));
    SetText(CarNameText, CarName());
    Show(AuctionStart, false);
    Show(Auction, true);
    if (AsideRoot) {
        // The resting place is recorded before the panel is pushed aside, and later lines slide
        // back to it. Recording it again from the shifted position would move the panel 600
        // further left, which the single start of the sale rules out.
        m_AsideStartPos = AsideRoot->transform().LocalPosition();
        AsideRoot->transform().SetLocalPosition(m_AsideStartPos - glm::vec3(AsideSlide, 0, 0));
    }
    co_await engine::NextFrame{};
    co_await Countdown();
    SetText(BidText, Short(prices.minAdd));
    SetText(DirectText, Short(prices.direct));
    Show(RightRoot, true);
    Show(BottomRoot, true);
    // The bubbles must exist before CanStart lets Update step the clock, as a bid shows its text
    // in one of them.
    SetUpBidders();
    co_await engine::NextFrame{};
    CanStart = true;
    CanPause = false;
    SetAuctionBtnsState(true);
    // OnSold clears CanStart. Leave clears it too but stops this sequence in the same call, so
    // leaving does not run the booking below.
    co_await engine::Until([this] { return !CanStart; });

    // A global flag that outlives the scene. m_TouchCleared records that this sale took it, and
    // RestoreTouch gives it back after the result, on leaving or on destruction.
    VukEvents::enableUiTouch = false;
    m_TouchCleared = true;
    SetAuctionBtnsState(false);
    // The winner and price are copied once the sale is over; BookSale and ShowResult work from
    // these copies.
    m_TransactionRole = m_Bidding.TopBidder();
    TransactionPrice = m_Bidding.Price();
    Show(BackBtn, false);
    co_await engine::Seconds(SoldToEnd);
    co_await EndSale();
    CanStart = false;
    CanPause = false;
    co_await engine::Seconds(TouchBackAfter);
    RestoreTouch();
}

engine::Sequence GameAuctionSceneManager::Countdown()
{
    Show(StartRoot, true);
    engine::Transform* number = StartText ? &StartText->object().transform() : nullptr;
    if (number)
        number->SetLocalScale(0);
    PlaySound("_Sounds/auction_countdown");
    for (int n = 3; n >= 1; --n) {
        SetText(StartText, std::to_string(n));
        if (number) {
            engine::tween::Scale(*number, 1, 0.3f);
            // The shrink starts at 0.7 s and ends at 1.0 s, inside the 1.3 s wait, so the number
            // is at scale 0 for 0.3 s before the next text is set. Three numbers take 3.9 s.
            engine::tween::Scale(*number, 0, 0.3f).SetDelay(0.7f);
        }
        co_await engine::Seconds(1.3f);
    }
    Show(StartRoot, false);
    co_await engine::NextFrame{};
}

// Fills two parallel lists in which index i is bidder i + 1, the player at index 3. A figure or
// bubble that cannot be made is stored as null and not skipped, because skipping it would give
// every later bidder the wrong bubble.
void GameAuctionSceneManager::SetUpBidders()
{
    AuctionCustomers.clear();
    AuctionBubbles.clear();
    if (UseModel) {
        for (int i = 0; i < 4; ++i) {
            // The first three places get a random boy or girl figure, the last one the player's
            // figure.
            const std::string path = i < AuctionBidding::ComputerCount
                                         ? Format(engine::Random::Value() > 0.5f ? BoyFigure : GirlFigure,
                                                  engine::Random::Int(1, FigureCount))
                                         : std::string(PlayerFigure);
            engine::Object* figure =
                engine::Resources::HasTemplate(path) ? engine::Resources::Instantiate(path, &object().Root()) : nullptr;
            if (figure && CustomerNode)
                figure->transform().SetPosition(CustomerNode->GetQueWorldPos(i));
            AuctionCustomers.push_back(figure);
        }
    } else {
        Show(RoleRoot, true);
        for (auto& role : Roles)
            AuctionCustomers.push_back(role ? &role->object() : nullptr);
    }
    engine::Object* parent = UseModel ? UiRoot3D.Get() : UiRoot2D.Get();
    const int count = int(AuctionCustomers.size());
    for (int i = 0; i < count; ++i) {
        // Among pictures the first bidder uses layout 0, the last layout 2 and those between
        // layout 1, so four bidders get 0, 1, 1, 2. 3D bidders all use layout 1.
        const int layout = UseModel ? 1 : (i == 0 ? 0 : (i == count - 1 ? 2 : 1));
        GameAuctionBubbleUi* bubble = parent ? GameAuctionBubbleUi::Created(parent, layout) : nullptr;
        if (bubble && AuctionCustomers[size_t(i)]) {
            // The interface's layout places by anchored position: a plain transform move would not stand.
            VukFramework::FlyEffects::PlaceWorld(bubble->object(), AuctionCustomers[size_t(i)]->transform().Position());
            if (!UseModel && size_t(layout) < bubble->DialogBg.size() && bubble->DialogBg[size_t(layout)]) {
                engine::Object& bg = bubble->DialogBg[size_t(layout)]->object();
                VukFramework::FlyEffects::PlaceLocal(bg, bg.transform().LocalPosition() + BubbleOffset);
            }
        }
        AuctionBubbles.push_back(bubble);
    }
}

void GameAuctionSceneManager::OnBid(int bidder, bool)
{
    CurBidRole = bidder;
    // A player on top has nothing to press until a computer bids over them, and that bid switches
    // the buttons on again.
    SetAuctionBtnsState(bidder != PlayerBidder);
    ShowAuctionRoleDialog(bidder - 1,
                          Format(Localized(Format("txt_auction_role_tips_{0}", engine::Random::Int(1, RoleTipCount))),
                                 Short(m_Bidding.Price())));
    // A bid that follows within 0.2 s replaces the announcement still waiting, so the aside speaks
    // for the latest bidder.
    m_BidCoroutine.Stop();
    m_BidCoroutine = engine::StartSequence(*this, AnnouncePrice(bidder));
}

// The price is read after the delay, not passed in, so the label shows what stands at that moment.
engine::Sequence GameAuctionSceneManager::AnnouncePrice(int bidder)
{
    co_await engine::Seconds(AnnounceDelay);
    SetText(CurPriceText, Short(m_Bidding.Price()));
    ShowAsideRoleDialog(Format(Localized("txt_auction_aside_bid_tip"), BidderName(bidder), Short(m_Bidding.Price())));
}

// Called as the clock passes its going stages. The button pulses only with a computer on top, as
// the player can then still act; stage 2, for instance, speaks txt_auction_aside_bid_tip2.
void GameAuctionSceneManager::OnGoing(int stage, bool computerOnTop)
{
    if (computerOnTop && BidBtn) {
        engine::tween::Delay(*BidBtn, StagePulse1, [this] { PulseBidBtn(); });
        engine::tween::Delay(*BidBtn, StagePulse2, [this] { PulseBidBtn(); });
    }
    ShowAsideRoleDialog(Localized(Format("txt_auction_aside_bid_tip{0}", stage)));
    PlaySound("_Sounds/auction_tips");
}

void GameAuctionSceneManager::OnSold()
{
    // Releases the wait in BiddingSequence and stops Update from stepping the clock further.
    CanStart = false;
    ShowAsideRoleDialog(Localized("txt_auction_aside_bid_tip4"));
    ShowAuctionRoleDialog(m_Bidding.TopBidder() - 1,
                          Localized(Format("txt_auction_gettips_{0}", engine::Random::Int(1, WinTipCount))));
    PlaySound("_Sounds/auction_done_01");
}

void GameAuctionSceneManager::Update()
{
    if (CurState == AuctionState::AuctionStart) {
        // The timer starts at 0, so the first frame in this state refreshes the clock, and after
        // that about once a second.
        m_AuctionTimer -= engine::Time::Delta();
        if (m_AuctionTimer <= 0) {
            m_AuctionTimer = 1;
            UpdatePeriodClock();
        }
    }
    // The one place where the clock advances. CanStart opens and closes the bidding as a whole,
    // while CanPause holds it for the cash offer without losing its state.
    if (CurState == AuctionState::Auction && CanStart && !CanPause)
        m_Bidding.Step(engine::Time::Delta());
}

// ---- Buttons' look ----

void GameAuctionSceneManager::SetAuctionBtnsState(bool enable)
{
    m_ButtonsEnabled = enable;
    ChangeBtn(BidBtn.Get(), enable, true);
    ChangeBtn(DirectBtn.Get(), enable, true);
    // The pulse invites a bid, so it plays only when the player's cash covers the current price
    // plus the step.
    if (enable && double(VukKeys::GetCurrency(Cash)) >= double(m_Bidding.Price()) + m_Bidding.prices().minAdd)
        PulseBidBtn();
}

void GameAuctionSceneManager::ChangeBtn(engine::Object* button, bool enable, bool changeLook)
{
    auto* image = button ? button->Get<engine::ui::Image>() : nullptr;
    if (!image)
        return;
    // Turning off the raycast target is what blocks the touch; the grey material is only the look.
    // A null material restores the image's default one.
    image->raycastTarget = enable;
    if (changeLook)
        image->SetMaterial(enable || !GameManager::Instance ? nullptr : GameManager::Instance->GrayMat);
}

void GameAuctionSceneManager::PulseBidBtn()
{
    if (!BidBtn || AnimCurves.empty())
        return;
    engine::Transform& t = BidBtn->transform();
    // The curve is copied into the tween, so a change to AnimCurves during a pulse does not affect
    // it.
    const engine::Curve curve = AnimCurves.front();
    engine::tween::Value(*BidBtn, 0.0f, 1.0f, PulseTime, [&t, curve](float v) { t.SetLocalScale(curve.Evaluate(v)); })
        .SetLoops(PulseLoops)
        .OnComplete([&t] { t.SetLocalScale(1); });
}

void GameAuctionSceneManager::RestoreTouch()
{
    // Does nothing unless this sale took the touches, so a block set elsewhere is not lifted by
    // accident. Calling it several times is harmless.
    if (!m_TouchCleared)
        return;
    m_TouchCleared = false;
    VukEvents::enableUiTouch = true;
}

// ---- Dialogs ----

void GameAuctionSceneManager::ShowAsideRoleDialog(const std::string& text)
{
    if (!AsideRoot)
        return;
    engine::Transform& t = AsideRoot->transform();
    // Ends the previous line's tweens, its hide timer included. Otherwise a line shown 1 s after
    // another would vanish after 0.8 s, when the older timer ran out.
    engine::tween::Kill(*AsideRoot);
    t.SetLocalPosition(m_AsideStartPos - glm::vec3(AsideSlide, 0, 0));
    SetText(AsideDialogText, text);
    AsideRoot->SetActive(true);
    engine::tween::LocalMove(t, m_AsideStartPos, AsideSlideTime).OnComplete([] { PlaySound("_Sounds/effect_flyout"); });
    engine::Object* aside = AsideRoot.Get();
    engine::tween::Delay(*aside, AsideShowTime, [aside] { aside->SetActive(false); });
}

// One bubble speaks at a time: the others are hidden first. An index outside the list, such as -1
// for bidder 0, just hides them all.
void GameAuctionSceneManager::ShowAuctionRoleDialog(int index, const std::string& text)
{
    for (auto& bubble : AuctionBubbles)
        if (bubble)
            bubble->HideDialog();
    if (index >= 0 && size_t(index) < AuctionBubbles.size() && AuctionBubbles[size_t(index)])
        AuctionBubbles[size_t(index)]->ShowDialogText(text, BubbleShowTime);
}

// ---- The end of the sale ----

engine::Sequence GameAuctionSceneManager::EndSale()
{
    if (UseModel) {
        for (auto& figure : AuctionCustomers)
            Show(figure, false);
    } else {
        for (size_t i = 0; i < AuctionCustomers.size(); ++i)
            if (auto& role = AuctionCustomers[i]) {
                engine::Transform& t = role->transform();
                // The first two pictures go out to the left and the others to the right, by 1000
                // units from where they stand.
                const float away = i < 2 ? -RoleLeaveDistance : RoleLeaveDistance;
                engine::tween::LocalMoveX(t, t.LocalPosition().x + away, RoleLeaveTime);
            }
    }
    // Booked before the wait and the result screen, so a scene that ends during the wait has
    // already charged the price and saved what is owed.
    BookSale();
    co_await engine::Seconds(EndToResult);
    CurState = AuctionState::AuctionEnd;
    Show(RoleRoot, false);
    ShowResult();
}

void GameAuctionSceneManager::BookSale()
{
    const bool won = m_TransactionRole == PlayerBidder;
    // The tutorial's lot is won without payment, matching the free bids in PlayerBid.
    if (won && AuctionTutorialDone()) {
        VukKeys::AddAsset(Cash, -float(TransactionPrice), PaidReason);
        VukKeys::UpdateAssetBar(Cash, -float(TransactionPrice), 0);
    }
    // What the sale gave or took reaches the disk with this frame: a kill on the result screen keeps it.
    VukFramework::SaveCadence::Now();
    if (!won) {
        VukEvents::AuctionFinishAc.Raise(2);
        ResultType = ResultLost;
        return;
    }
    VukEvents::AuctionFinishAc.Raise(1);
    const bool ace = m_TrumpIndex >= 0;
    // The earlier win count must be read before it is raised below. At 0 this is the first win and
    // the car is kept; from the second win on, the same ace is sold like a plain car or goes as
    // scrap.
    if (ace && GameData::GetAuctionRareCarNum(m_CarId) == 0)
        ResultType = ResultAce;
    else
        ResultType = m_ScrapCarType != 0 ? ResultScrap : ResultSold;
    if (ace)
        GameData::AddAuctionRareCarNum(m_CarId);
    // Overrides the results above: with the tutorial running, its own car is always kept and leads
    // to the hire yard.
    if (GameManagerHooks::TutorialRunning() && m_CarId == TutorialCarId())
        ResultType = ResultAce;
    if (ResultType == ResultAce) {
        // Owned now, in the same save as the win count: leaving before the result button keeps the car.
        if (auto rental = GameData::Instance().GetCarRentalData(m_CarId, m_TrumpIndex))
            rental->SetIsLock(true);
        else
            engine::log::Warn("the auction car {}_{} has no rental car to unlock", m_CarId, m_TrumpIndex);
    } else if (ResultType == ResultSold) {
        // Nothing is paid here. The value waits in the save for the result button or
        // SettleUnclaimedSale, whichever comes first.
        UnclaimedSellPrice.Set(SellPrice);
    }
}

void GameAuctionSceneManager::ShowResult()
{
    const bool lost = ResultType == ResultLost;
    Show(Auction, false);
    Show(AuctionResult, true);
    // The result number is part of the key, so ResultLost (1) reads txt_auction_popup_result_btn1.
    // Renumbering the results means renaming these keys and the tips below.
    SetText(ResultBtnText, Localized(Format("txt_auction_popup_result_btn{0}", ResultType)));
    SetText(ResultCarNameText, CarName());
    SetText(ResultTransactionPriceText, Short(TransactionPrice));
    SetSpriteOfKey(ResultImage, ResultSpriteKeys[lost ? 1 : 0], false);
    if (auto& effect = lost ? FailEffect : VictoryEffect) {
        effect->object().SetActive(true);
        effect->Play();
    }
    PlaySound(lost ? "_Sounds/BuyCar_Lose" : "_Sounds/BuyCar_Succeed");

    // A scrap lot shows its scrap tip whoever won; a first ace win has no sale price beside its tip.
    const bool scrap = m_ScrapCarType == 1 || m_ScrapCarType == 2;
    std::string picture;
    if (scrap) {
        SetText(ResultSellTipText, Localized("txt_auction_popup_result_tip4"));
        // Scrap kinds 1 and 2 map to pictures 0 and 1; pictures 2 and 3 serve the kept ace and
        // everything else.
        picture = CarResultSpriteKeys[size_t(m_ScrapCarType - 1)];
    } else {
        SetText(ResultSellTipText, Localized(Format("txt_auction_popup_result_tip{0}", ResultType)));
        SetText(ResultSellPriceText, Short(SellPrice));
        picture = CarResultSpriteKeys[ResultType == ResultAce ? 2 : 3];
    }
    const bool tipAlone = scrap || ResultType == ResultAce;
    if (ResultSellPriceText)
        ResultSellPriceText->object().SetActive(!tipAlone);
    // With the price hidden, the tip moves to the middle of the space the two lines shared.
    if (tipAlone && ResultSellTipText) {
        if (auto* rect = ResultSellTipText->object().Get<engine::ui::RectTransform>())
            rect->SetAnchoredPosition(TipCentre);
        ResultSellTipText->SetAlignment(engine::TextAlign::Center);
    }
    SetSpriteOfKey(CarResultImage, picture, true);
}

void GameAuctionSceneManager::PressResult()
{
    // One press counts. Before AuctionEnd the result type is not final and the payout may not be
    // booked.
    if (m_Result || CurState != AuctionState::AuctionEnd)
        return;
    m_Result = true;
    switch (ResultType) {
    case ResultAce: engine::StartSequence(*this, EnterRental()); break;
    case ResultSold: {
        const int owed = UnclaimedSellPrice.Get();
        // Cleared before paying, as in SettleUnclaimedSale, which runs when this scene is
        // destroyed and must then find 0.
        UnclaimedSellPrice.Set(0);
        if (owed > 0) {
            VukKeys::AddAsset(Cash, float(owed), SoldReason);
            VukKeys::UpdateAssetBar(Cash, float(owed), 1);
            VukFramework::SaveCadence::Now();
            if (ResultSellPriceText)
                VukFramework::ComFlyIconTool::FlyIcon(GameData::GetAssetIcon(Cash),
                                                      ResultSellPriceText->object().transform().Position(), CashBar(),
                                                      false);
        }
        // The delay leaves a second for the flying cash icon and the bar to be seen before the
        // scene changes.
        engine::StartSequence(*this, LeaveAfter(SoldLeaveDelay));
        break;
    }
    default: Leave(); break;
    }
}

engine::Sequence GameAuctionSceneManager::EnterRental()
{
    co_await engine::NextFrame{};
    // The scene may have been left during the frame just waited, and a second switch must not
    // follow.
    if (m_Leaving)
        co_return;
    const bool hireYard = engine::Scenes::Exists(VukFramework::SceneName(SceneId::CarRental));
    if (!hireYard) {
        Leave();
        co_return;
    }
    // Set here because this path does not go through Leave; it blocks the buttons and any later
    // Leave.
    m_Leaving = true;
    // A static of the next scene's manager, so it is set before the switch is asked for.
    GameCarRentalSceneManager::LookCarId = GameData::GetCarRentalId(m_CarId, m_TrumpIndex);
    if (SceneController::Instance)
        SceneController::Instance->EnterScene(SceneId::CarRental);
    SendAuctionEvent();
}

engine::Sequence GameAuctionSceneManager::LeaveAfter(float seconds)
{
    co_await engine::Seconds(seconds);
    Leave();
}

// The way back to the map, taken by the back button, by results without a hire yard and after a
// payout. The first call wins; later ones return at once, so a delayed LeaveAfter cannot switch
// scenes twice.
void GameAuctionSceneManager::Leave()
{
    if (m_Leaving)
        return;
    m_Leaving = true;
    // Nothing of the sale may run on behind the switch: the clock, the sale and the price announcement stop, and
    // touches come back if the sale had taken them.
    CanStart = false;
    m_SaleSequence.Stop();
    m_BidCoroutine.Stop();
    RestoreTouch();
    if (auto* controller = SceneController::Instance) {
        // The heads-up display's return outlives the scene: it is the map's from the next frame on.
        engine::tween::Delay(*controller, 0.5f, [] { VukEvents::MoveCanvasAc.Raise(UiRegion::AllCanvas, true, 0.2f); });
        controller->EnterScene(SceneId::Map);
    }
    SendAuctionEvent();
}

void GameAuctionSceneManager::SendAuctionEvent()
{
    // Both exits send the event and the method is public, so the flag keeps it to one per scene.
    if (m_EventSent)
        return;
    m_EventSent = true;
    GameYaveloEvent::SendEvent(EventName, {{"battletype", BattleType},
                                           {"submapid", m_CarId},
                                           {"auctionresult", ResultType == ResultLost ? 0 : 1},
                                           {"carresult", m_ScrapCarType}});
}

// ---- The view ----

void GameAuctionSceneManager::SubscribeOperation(bool on)
{
    auto control = GameManager::Instance ? GameManager::Instance->OperationControl : nullptr;
    // The bound flag keeps handlers from being added twice and makes removal a no-op when nothing
    // was added. ProcessDestroy relies on this if the scene ends before the opening subscribed.
    if (!control || on == m_OperationBound)
        return;
    m_OperationBound = on;
    if (on) {
        control->object().SetActive(true);
        control->EventDrag.Add(this, &GameAuctionSceneManager::OnDrag);
        control->EventPress.Add(this, &GameAuctionSceneManager::OnPress);
    } else {
        control->EventDrag.RemoveAllOf(this);
        control->EventPress.RemoveAllOf(this);
        control->object().SetActive(false);
    }
}

void GameAuctionSceneManager::OnDrag(const std::string&, int, const engine::ui::PointerEvent& e)
{
    m_DragLerp = true;
    // The halved delta is used now and kept as the starting speed of the coast: a drag of (10, 0)
    // turns the view by (5, 0).
    m_DragDelta = e.delta * DragScale;
    if (SelfPitchYaw)
        SelfPitchYaw->Rotate(m_DragDelta);
}

void GameAuctionSceneManager::OnPress(const std::string&, bool pressed, const engine::ui::PointerEvent&)
{
    m_EnablePress = pressed;
}

// Turns the view when no finger is down: it coasts to a stop after a drag, then goes back to the
// idle turn. During the bidding neither runs, and the view moves by drags alone.
void GameAuctionSceneManager::LateUpdate()
{
    if (m_EnablePress || !SelfPitchYaw || CurState == AuctionState::Auction)
        return;
    const float dt = engine::Time::Delta();
    if (!m_DragLerp) {
        // Scaled by frame time, so the speed does not depend on the frame rate: 0.3 * 60 gives 18
        // degrees a second, a full turn in 20 s.
        SelfPitchYaw->SetYaw(SelfPitchYaw->yaw + AutoSpeed * FramesPerSecond * dt);
        return;
    }
    // Below length 1 the coast ends: this frame still applies a last small turn, and the next one
    // starts the idle turn.
    if (glm::length(m_DragDelta) < 1)
        m_DragLerp = false;
    // At 60 frames a second each frame takes off a sixth, so a delta of 12 becomes 10, then 8.3.
    // The clamp matters for frames longer than 0.1 s, where the factor would pass 1 and turn the
    // view backwards.
    m_DragDelta = glm::mix(m_DragDelta, glm::vec2(0), std::clamp(dt * CoastRate, 0.0f, 1.0f));
    SelfPitchYaw->Rotate(m_DragDelta);
}
