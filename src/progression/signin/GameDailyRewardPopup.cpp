/*
 * Runs the sign-in calendar from two saved values: how many claims were made and when the next one
 * opens. The count itself picks the reward table, and the count modulo seven picks the cell.
 * ProcessStart lays out the cells through Init; the free button and a finished video both lead
 * into ProcessReward, which checks the day, stores the claim, pays through GetAward and closes the
 * popup. Rewards arrive as text kinds, which the helpers at the top turn into currencies, cars and
 * pictures. The tip and the won-car popup are opened from here and filled by their caller.
 */
#include "progression/signin/GameDailyRewardPopup.h"

#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "data/GameData.h"
#include "data/building/BdArea.h"
#include "data/meta/LoginBonusData.h"
#include "data/props/PropConfigGLD.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/SceneController.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/button/VukCommButtonView.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"
#include "progression/RewardFlight.h"
#include "services/settings/GameRateUsPopup.h"

#include <array>

using VukFramework::GameLocalization;
using VukFramework::SpecialBtnId;
using VukFramework::VukEvents;
using VukFramework::VukKeys;
namespace ui = engine::ui;

namespace {

// The stamp shrinks from double size over StampTime and turns opaque over the shorter StampFade,
// so it is fully visible before it lands.
constexpr float StampTime = 0.5f;
constexpr float StampFade = 0.2f;
// How long the popup stays open after paying; it outlasts StampTime, so the stamp comes to rest
// before the popup closes.
constexpr float ClaimHold = 1.5f;
constexpr glm::vec2 TicketSize{130, 130};
constexpr int RateUsLevel = 2;
constexpr const char* CarWonSound = "_Sounds/BuyCar_Succeed";

// The sheet's reward kinds: the currency each pays, and whether it flies to its bar.
struct CurrencyKind {
    // Matched by exact comparison with the reward text of a day's row, so the spelling has to be
    // the same in both.
    const char* kind;
    const char* currency;
    bool flies;
};
constexpr std::array<CurrencyKind, 7> Currencies{{
    {"现金", "Cash", true},
    {"钻石", "Gem", true},
    {"钢材", "Steel", true},
    {"招募卡", "RecruitCard", false},
    {"鉴定卡", "IdentifyCard", false},
    {"拦截卡", "BuyCarCard", false},
    {"广告券", "RvTicket", false},
}};
// These two kinds are not currencies and have branches of their own wherever a reward is shown or
// paid. Ticket repeats the text of the last currency row, because its icon gets a fixed size.
constexpr const char* Drawings = "图纸";
constexpr const char* HireCar = "车";
constexpr const char* Ticket = "广告券";

// Null means the kind is no currency, and callers then go on to drawings and hire cars. The
// pointer leads into the constant table, so it stays valid.
const CurrencyKind* CurrencyOf(const std::string& kind)
{
    for (const CurrencyKind& c : Currencies)
        if (kind == c.kind)
            return &c;
    return nullptr;
}

// Text that does not parse counts as 0, so a bad amount shows and pays nothing instead of stopping
// the claim.
int Whole(const std::string& text)
{
    return engine::ParseInt(text).value_or(0);
}

// An unknown id is logged and gives null, so callers have to test the result before using the car.
std::shared_ptr<CarRentalData> HireCarOf(const std::string& id)
{
    const auto& cars = GameData::Instance().AllCarRentalDataDic;
    auto it = cars.find(id);
    if (it == cars.end()) {
        engine::log::Warn("the sign-in names the hire car {}, which the game has not", id);
        return nullptr;
    }
    return it->second;
}

void SetText(const engine::Ref<ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

void Shown(const engine::Ref<ui::Image>& image, bool shown)
{
    if (image)
        image->object().SetActive(shown);
}

void Shown(const engine::Ref<ui::Text>& text, bool shown)
{
    if (text)
        text->object().SetActive(shown);
}

// Null while no sign-in button is registered; the claim and the closing both go on without it.
GameSpecialBtnView* SignInButton()
{
    auto it = VukKeys::SpBtnDic.find(SpecialBtnId::DailyBouns);
    return it != VukKeys::SpBtnDic.end() ? it->second : nullptr;
}

void OpenTip(const std::string& kind, const std::string& amount, int level, int day)
{
    if (!VukFramework::VukDialogManager::Instance)
        return;
    if (auto* tip =
            VukFramework::VukDialogManager::Instance->CreatePopup<GameAwardTipPopup>(GameAwardTipPopup::TemplatePath))
        tip->GetAward(kind, amount, level, day);
}

} // namespace

// ---- A day ----

std::shared_ptr<ui::Sprite> GameDailyRewardAwardItem::GetSprite(const std::string& kind, int level,
                                                                const std::string& id)
{
    // The path stays empty for an unknown kind or an unknown car, and that ends in null just as a
    // path without a sprite does. The level matters for drawings only, the id for hire cars only.
    std::string path;
    if (CurrencyOf(kind))
        path = GameData::GetAssetIcon(kind);
    else if (kind == Drawings)
        path = "Icons/icon_drawing_" + std::to_string(level);
    else if (kind == HireCar)
        if (auto car = HireCarOf(id))
            path = car->CarRentalImage1();
    if (path.empty() || !engine::Library<ui::Sprite>::Has(path))
        return nullptr;
    return engine::Library<ui::Sprite>::Get(path);
}

void GameDailyRewardAwardItem::InitUi()
{
    if (PigeonImage)
        PigeonImage->object().SetActive(false);
    if (AwardImage)
        AwardImage->SetMaterial(nullptr);
}

void GameDailyRewardAwardItem::SetAwardType(AwardType type)
{
    // InitUi hides the stamp first, so going from AlreadyReceived to another type also removes it.
    InitUi();
    awardType = type;
    if (PigeonImage)
        PigeonImage->object().SetActive(type == AwardType::AlreadyReceived);
}

void GameDailyRewardAwardItem::SetData(std::shared_ptr<LoginBonusData> data)
{
    // This hides the stamp as well, so SetAwardType has to come after SetData. With null data the
    // cell is reset this far and its other pictures and texts stay as they were.
    InitUi();
    loginBonusData = std::move(data);
    if (!loginBonusData)
        return;
    // Hidden before the three slots are filled, since only a slot holding a hire car turns it on
    // again.
    if (CarImage)
        CarImage->object().SetActive(false);
    const LoginBonusData& d = *loginBonusData;
    ShowReward(0, d.awardType1, d.awardValue1, d.awardLv1);
    ShowReward(1, d.awardType2, d.awardValue2, d.awardLv2);
    ShowReward(2, d.awardType3, d.awardValue3, d.awardLv3);
}

// Fills one of the three slots, numbered from 0. For a hire car the amount is the car's id rather
// than a number, so the slot's own picture and text are hidden and the shared CarImage is used;
// two cars on one day would leave the later one showing.
void GameDailyRewardAwardItem::ShowReward(int slot, const std::string& kind, const std::string& amount, int level)
{
    const std::array<engine::Ref<ui::Image>, 3> images{AwardImage, AwardImage2, AwardImage3};
    const std::array<engine::Ref<ui::Text>, 3> texts{ValueText, ValueText2, ValueText3};
    const engine::Ref<ui::Image>& image = images[size_t(slot)];
    const engine::Ref<ui::Text>& text = texts[size_t(slot)];
    const int day = loginBonusData ? loginBonusData->DayID : 0;
    auto tapOpensTip = [&](const engine::Ref<ui::Image>& target) {
        if (!target)
            return;
        if (auto* button = target->object().Get<VukFramework::VukCommButtonView>()) {
            // Clearing first keeps one handler per picture when the cell is filled again. The
            // handler copies the reward's values because it runs long after this call has
            // returned.
            button->OnClickAc.Clear();
            button->OnClickAc.Add(this, [kind, amount, level, day] { OpenTip(kind, amount, level, day); });
        }
    };
    if (kind.empty()) {
        Shown(image, false);
        Shown(text, false);
        return;
    }
    if (kind == HireCar) {
        Shown(image, false);
        Shown(text, false);
        if (CarImage) {
            CarImage->object().SetActive(true);
            if (auto sprite = GetSprite(kind, level, amount))
                CarImage->SetSprite(sprite);
            tapOpensTip(CarImage);
        }
        return;
    }
    Shown(image, true);
    Shown(text, true);
    SetText(text, "X" + VukKeys::GetStringStr(Whole(amount), 0));
    if (image) {
        image->SetSprite(GetSprite(kind, level, amount));
        image->SetNativeSize();
        // The fixed size has to follow SetNativeSize, which would otherwise overwrite it.
        if (kind == Ticket)
            image->rect().SetSize(TicketSize);
        tapOpensTip(image);
    }
}

// ---- The calendar ----

bool GameDailyRewardPopup::ClaimOpen(engine::DateTime now)
{
    // Only the day of the saved time counts, not its hour. A claim at 15:00 on the 5th saves 15:00
    // on the 6th, whose date is midnight, so the next claim opens as soon as the 6th has begun and
    // not at 15:00.
    return VukKeys::GetSpeBtnDailyTime(SpecialBtnId::DailyBouns).Date() < now;
}

void GameDailyRewardPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    RvRewarded = false;
    if (RvBtn) {
        RvBtn->AnalysisKey = RvBtn->RvKey = RvBtn->RvPlace = RvPlace;
        RvBtn->RvType = RvType;
        RvBtn->OnRewardAc.Set(this, &GameDailyRewardPopup::OnRvResult);
    }
    const bool open = ClaimOpen(GameData::NowTime());
    // The end tip and the claim buttons exclude each other: one shows when today's claim is made,
    // the other while it is open.
    if (EndTip)
        EndTip->SetActive(!open);
    if (ButtonParent)
        ButtonParent->SetActive(open);
    Init();
}

void GameDailyRewardPopup::Init()
{
    // The count includes claims already made. With 9 claims the regular table is used and next is
    // 2, so days 1 and 2 are stamped and day 3 is highlighted; with 7 claims next is 0 and the
    // calendar starts over with no stamps.
    const int claims = VukKeys::GetSpeBtnWorkedSum(m_SpeBtnId);
    GameData& game = GameData::Instance();
    const auto& table = NewPlayerWeek(claims) ? game.AllUewUserLoginBonusData : game.AllLoginBonusData;
    if (RvBtn)
        RvBtn->object().SetActive(VideoOffered(claims));
    nowDatas.clear();
    for (const auto& [day, row] : table)
        nowDatas[day] = row;
    const int next = claims % Week;
    for (size_t i = 0; i < AwardItems.size(); ++i) {
        GameDailyRewardAwardItem* cell = AwardItems[i].Get();
        if (!cell)
            continue;
        // Rows are keyed by day from 1, cells by index from 0. A day without a row hands the cell
        // null.
        auto row = nowDatas.find(int(i) + 1);
        cell->SetData(row != nowDatas.end() ? row->second : nullptr);
        // The seventh cell is left out here and in the highlight below, so it keeps the background
        // it was built with.
        if (i < Week - 1 && cell->Background && !BgSprites.empty())
            cell->Background->SetSprite(BgSprites[0]);
        if (int(i) < next)
            cell->SetAwardType(AwardType::AlreadyReceived);
    }
    if (next != Week - 1 && next < int(AwardItems.size()) && AwardItems[size_t(next)] &&
        AwardItems[size_t(next)]->Background && BgSprites.size() > 1)
        AwardItems[size_t(next)]->Background->SetSprite(BgSprites[1]);
}

void GameDailyRewardPopup::ProcessShowFinished()
{
    VukPopupBase::ProcessShowFinished();
    // The back key does not close the calendar.
    handleBackEvent = false;
}

void GameDailyRewardPopup::ClickChildBtn(const std::string& name)
{
    // The free claim is handled here alone; other names go on to the base popup.
    if (name == "FreeGetBtn")
        engine::StartSequence(*this, ProcessReward());
    else
        VukPopupBase::ClickChildBtn(name);
}

void GameDailyRewardPopup::OnRvResult(bool rewarded)
{
    if (!rewarded)
        return;
    // Set before the sequence starts, because ProcessReward reads it to choose the factor.
    RvRewarded = true;
    engine::StartSequence(*this, ProcessReward());
}

engine::Sequence GameDailyRewardPopup::ProcessReward()
{
    // Read once, so the check and the saved next-claim time rest on the same moment even if
    // midnight passes in between.
    const engine::DateTime now = GameData::NowTime();
    // One claim a day: a second one (a video's result arriving late, a double tap) is refused before anything pays.
    if (m_Claiming || !ClaimOpen(now)) {
        engine::log::Error("QQQQQQQQ {}  {}", VukKeys::GetSpeBtnDailyTime(m_SpeBtnId).ToString(), now.ToString());
        // While a claim is running the popup is left open, since that claim closes it itself. If
        // the day is already claimed, nothing else would, so it closes here.
        if (!m_Claiming)
            ClosePopup();
        co_return;
    }
    // Not reset afterwards: one popup instance makes one claim at most.
    m_Claiming = true;
    // Input is off for the whole UI until the last line of this sequence, so a new way out between
    // the two has to switch it on again.
    ui::EventSystem::SetEnabled(false);
    // Taken before the count is raised, because the old count names the cell being claimed: 9
    // claims give index 2, the third day.
    const int claims = VukKeys::GetSpeBtnWorkedSum(m_SpeBtnId);
    const size_t cellIndex = size_t(claims % Week);
    GameDailyRewardAwardItem* cell = cellIndex < AwardItems.size() ? AwardItems[cellIndex].Get() : nullptr;
    if (cell && cell->PigeonImage) {
        ui::Image& stamp = *cell->PigeonImage;
        stamp.object().SetActive(true);
        stamp.transform().SetLocalScale(glm::vec3(2));
        stamp.SetAlpha(0);
        engine::tween::Scale(stamp.transform(), 1, StampTime).SetEase(engine::Ease::OutBack);
        engine::tween::Fade(stamp, 1, StampFade);
    }
    // The claim is stored before anything is paid, so that no restart can pay a day twice.
    VukKeys::SetSpeBtnWorkedSum(m_SpeBtnId, claims + 1);
    VukKeys::SetSpeBtnDailyTime(m_SpeBtnId, now.AddDays(1));
    if (GameSpecialBtnView* button = SignInButton())
        button->AutoShowed = false;
    const float factor = RvRewarded ? 2.0f : 1.0f;
    if (cell && cell->loginBonusData) {
        const LoginBonusData d = *cell->loginBonusData;
        const glm::vec3 at = cell->transform().Position();
        GetAward(d.awardType1, d.awardValue1, factor, at, d.awardLv1);
        if (!d.awardType2.empty())
            GetAward(d.awardType2, d.awardValue2, factor, at, d.awardLv2);
        if (!d.awardType3.empty())
            GetAward(d.awardType3, d.awardValue3, factor, at, d.awardLv3);
    }
    co_await engine::Seconds(ClaimHold);
    VukEvents::CumulativeSignInAc.Raise();
    ClosePopup();
    ui::EventSystem::SetEnabled(true);
}

// The factor reaches currency kinds only: an amount of "50" pays 100 after a video, while drawings
// and hire cars ignore it. The position is where a flying reward starts. An unknown kind pays
// nothing.
void GameDailyRewardPopup::GetAward(const std::string& kind, const std::string& amount, float factor,
                                    glm::vec3 position, int level)
{
    if (const CurrencyKind* currency = CurrencyOf(kind)) {
        const float gain = float(Whole(amount)) * factor;
        VukKeys::AddAsset(currency->currency, gain, RewardReason);
        VukKeys::UpdateAssetBar(currency->currency, gain, 0);
        if (currency->flies)
            RewardFlight::ToBar(currency->currency, position);
        return;
    }
    if (kind == Drawings) {
        GameData::SetDrawingSize(level, Whole(amount));
        return;
    }
    if (kind == HireCar) {
        auto car = HireCarOf(amount);
        if (!car)
            return;
        car->SetIsLock(true);
        // The new popup looks the car up by CarId in its ProcessStart, so the id has to be in
        // place before that runs.
        if (VukFramework::VukDialogManager::Instance)
            if (auto* popup = VukFramework::VukDialogManager::Instance->CreatePopup<GameDailyRewardAwardGetPopup>(
                    GameDailyRewardAwardGetPopup::TemplatePath))
                popup->CarId = amount;
    }
}

void GameDailyRewardPopup::ClosePopup()
{
    // Makes a repeated call harmless: once the popup has left the Shown state, the rating popup
    // and the red dot are not touched again.
    if (State() != VukFramework::PopupState::Shown)
        return;
    handleBackEvent = true;
    if (SceneController::CurSceneId == VukFramework::SceneId::Map) {
        ChangeCanvas(true, true, 1, -1);
        // The count already includes a claim just made, so the first claim does not bring up the
        // rating popup and the second does.
        if (VukKeys::GetSpeBtnWorkedSum(m_SpeBtnId) > 1)
            GameRateUsPopup::Create(RateUsLevel);
    }
    // Worked out anew from the saved time, so the dot goes out after a claim and stays lit if the
    // popup closes without one.
    if (GameSpecialBtnView* button = SignInButton(); button && button->RedPoint)
        button->RedPoint->SetActive(ClaimOpen(GameData::NowTime()));
    VukPopupBase::ClosePopup();
}

// ---- The tip ----

void GameAwardTipPopup::GetAward(const std::string& kind, const std::string& amount, int level, int day)
{
    // The raw kind stands as the title until a branch below finds a better one, so an unknown kind
    // or car still shows something.
    SetText(AwardTitle, kind);
    SetText(DayText, engine::Format(GameLocalization::Get("txt_popup_award_tip"), day));
    auto picture = [this](const std::shared_ptr<ui::Sprite>& sprite) {
        if (!AwardImage || !sprite)
            return;
        AwardImage->SetSprite(sprite);
        AwardImage->SetNativeSize();
    };
    if (const CurrencyKind* currency = CurrencyOf(kind)) {
        const std::string name = GameData::GetAssetName(currency->currency);
        SetText(AwardTitle, name);
        picture(GameDailyRewardAwardItem::GetSprite(kind, level, amount));
        if (kind == Ticket && AwardImage)
            AwardImage->rect().SetSize(TicketSize);
        SetText(AwardContent, name + " X" + amount);
    } else if (kind == Drawings) {
        SetText(AwardTitle, engine::Format(GameLocalization::Get("txt_name_asset_id_drawing"), level));
        picture(GameDailyRewardAwardItem::GetSprite(kind, level, amount));
        SetText(AwardContent, GameLocalization::Get("txt_name_asset_id_drawing") + " X" + amount);
    } else if (kind == HireCar) {
        if (auto car = HireCarOf(amount)) {
            // Cars below seven stars get a title with their star count filled in; from seven up
            // the title is a fixed text.
            SetText(AwardTitle, car->CarStar < 7
                                    ? engine::Format(GameLocalization::Get("txt_signin_award_car1"), car->CarStar)
                                    : GameLocalization::Get("txt_signin_award_car2"));
            picture(GameDailyRewardAwardItem::GetSprite(kind, level, amount));
            if (AwardImage)
                AwardImage->transform().SetLocalScale(glm::vec3(0.7f));
            SetText(AwardContent, car->CarRentalName());
        }
    }
}

// Reuses the tip for a prop instead of a day's reward: the day line carries the description, so it
// is moved and widened at the end, and the quantity is fixed at one. An unknown id leaves the
// popup as it was.
void GameAwardTipPopup::ShowProp(int propId)
{
    const auto& props = GameData::Instance().AllPropConfigDic;
    auto it = props.find(propId);
    if (it == props.end()) {
        engine::log::Warn("the award tip was asked for prop {}, which the sheet has not", propId);
        return;
    }
    const PropConfigGLD& prop = *it->second;
    SetText(AwardTitle, prop.GetPropName());
    SetText(DayText, prop.GetPropDes(1));
    SetText(AwardContent, "X1");
    if (AwardImage && engine::Library<ui::Sprite>::Has(prop.GetIconPath())) {
        AwardImage->SetSprite(engine::Library<ui::Sprite>::Get(prop.GetIconPath()));
        AwardImage->SetNativeSize();
        AwardImage->transform().SetLocalScale(glm::vec3(1.6f));
    }
    if (DayText) {
        DayText->rect().SetAnchoredPosition({0, 100});
        DayText->rect().SetSize({600, 100});
    }
}

// ---- A hire car won ----

void GameDailyRewardAwardGetPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    if (auto car = HireCarOf(CarId)) {
        if (CarImage && engine::Library<ui::Sprite>::Has(car->CarRentalImage1()))
            CarImage->SetSprite(engine::Library<ui::Sprite>::Get(car->CarRentalImage1()));
        SetText(CarName, car->CarRentalName());
    }
    if (VictoryEffect) {
        VictoryEffect->object().SetActive(true);
        VictoryEffect->Play();
    }
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(CarWonSound, VukFramework::SoundLayer::Main);
    const auto& areas = GameData::Instance().AllBdAreaDic;
    auto store = areas.find(CarStoreArea);
    // A store area missing from the data counts as locked, so the player sees the tip instead of a
    // button leading there.
    const bool locked = store == areas.end() || store->second->IsLock();
    if (GolookTip)
        GolookTip->SetActive(locked);
    if (GolookButton)
        GolookButton->SetActive(!locked);
}

void GameDailyRewardAwardGetPopup::ClickChildBtn(const std::string& name)
{
    // The base handles the click first, and the state is checked after it, so a popup that is
    // already closing does not change the scene.
    VukPopupBase::ClickChildBtn(name);
    if (name != "GoLook" || State() != VukFramework::PopupState::Shown)
        return;
    if (SceneController::Instance)
        SceneController::Instance->EnterScene(VukFramework::SceneId::CarRental);
    // The won car's id is left in a static field of the rental scene's manager, as this popup
    // closes right after.
    GameCarRentalSceneManager::LookCarId = CarId;
    ClosePopup();
}
