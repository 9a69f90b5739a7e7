/*
 * Runs the interface of the car-buying scene: market rows, car card, speech boxes, button panels,
 * stopping bar, challenge chat and the label that follows a car. Init returns the view to its
 * starting state and binds the rewarded buttons, and Show then makes it visible with the card
 * cleared again. GameBuySceneManager supplies the current car, the market values and the rate
 * steps, while results of rewarded buttons go back to it through OnExpertStop and ClickBtn.
 * CurCarItem and CurCarStopRate are shared by the card methods, so both have to be set before the
 * card can show real figures. Nearly every change on screen is a tween, and methods that restart
 * one generally kill the old one first.
 */
#include "acquisition/buy/GameBuySceneUI.h"

#include "acquisition/buy/BuyVisitRules.h"
#include "acquisition/buy/GameBuySceneManager.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/CameraChange.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "data/GameData.h"
#include "data/building/BdConfig.h"
#include "data/building/BdInfo.h"
#include "data/building/BdLv.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/meta/DialogData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutPass.h"
#include "framework/VukEvents.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/camera/GameCameraPinch.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/localization/GameLocalization.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/util/VukExtensionTool.h"

#include <algorithm>

using engine::Format;
using engine::ui::CanvasGroup;
using VukFramework::GameLocalization;
using VukFramework::VukEvents;
namespace tween = engine::tween;
namespace UiRegion = VukFramework::UiRegion;

namespace {

// Gives null when the car or its handler is missing, so callers test the result once instead of
// each link. ModelOf builds on it and yields null for a missing record too.
std::shared_ptr<CarData> RecordOf(const GameSideCarItem* car)
{
    return car && car->CarHandler ? car->CarHandler->SelfData : nullptr;
}

constexpr glm::vec4 RiseColor{0.87f, 0.25f, 0.25f, 1}, FallColor{0, 1, 0, 1};
constexpr float CardHome = -44, CardAway = 700, DialogAway = -700, FtueAway = 1000;

GameBuySceneManager* Manager()
{
    return GameBuySceneManager::Instance;
}

std::shared_ptr<CarConfig> ModelOf(const GameSideCarItem* car)
{
    return car && RecordOf(car) ? RecordOf(car)->Config() : nullptr;
}

void SetActive(const engine::Ref<engine::Object>& o, bool active)
{
    if (o)
        o->SetActive(active);
}

engine::ui::RectTransform* RectOf(engine::Component* c)
{
    return c ? c->object().Get<engine::ui::RectTransform>() : nullptr;
}

// Does nothing while no sound manager exists, so panels can be shown without sound being set up.
void Play(const char* path)
{
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(path, VukFramework::SoundLayer::Main);
}

void SetText(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->SetText(value);
}

// "Pop": from double size and clear to full size and opaque.
void Pop(CanvasGroup* group, float delay)
{
    if (!group)
        return;
    // The object is activated and set to its starting look at once, while both tweens wait for the
    // delay. During that wait the group is active but clear, at twice its size, so staggered pops
    // do not show early.
    group->object().SetActive(true);
    group->SetAlpha(0);
    group->transform().SetLocalScale(glm::vec3(2));
    tween::Scale(group->transform(), 1, 0.5f).SetDelay(delay).SetEase(engine::Ease::OutBack);
    tween::Fade(*group, 1, 0.5f).SetDelay(delay);
}

std::string MarketText(float v)
{
    return Format("{0:0%}", v);
}

} // namespace

// ---- Market rows ----

void MarketItem::setId(const std::string& id, bool Fluctuate)
{
    auto& models = GameData::Instance().AllCarConfigDic;
    auto it = models.find(id);
    std::shared_ptr<CarConfig> model = it != models.end() ? it->second : nullptr;
    if (CarImage)
        CarImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(Format("_Car/_Image/ico_{0}", id)));
    SetText(CarText, model ? model->CarName() : id);
    SetActive(FluctuateImage1, Fluctuate);
    SetActive(FluctuateImage2, !Fluctuate);
    float v = engine::Random::Float(0, model ? (Fluctuate ? model->MarketRise : model->MarketFall) : 0);
    if (FluctuateText) {
        FluctuateText->SetColor(Fluctuate ? RiseColor : FallColor);
        FluctuateText->SetText(MarketText(v));
    }
    // The sign carries the direction for the rest of the scene: a drawn 0.12 is shown as 12% in
    // the row either way, but is stored as 0.12 for a rise and -0.12 for a fall. ShowMarketLine
    // and MarketSuffix read that sign back.
    if (auto* manager = Manager())
        manager->FluctuateValueList[id] = Fluctuate ? v : -v;
}

// ---- Whole interface ----

void GameBuySceneUI::Init()
{
    Hide();
    // The resting places are read only on the first run. ShowDialog and TextDataAnim move these
    // same rectangles later, so reading them again could record a place in the middle of a flight
    // as home.
    if (!m_Inited) {
        if (auto* rect = DialogRoot ? DialogRoot->Get<engine::ui::RectTransform>() : nullptr)
            m_DialogHome = rect->AnchoredPosition();
        if (auto* rect = RectOf(TextAnim1.Get()))
            m_FlyStart = rect->AnchoredPosition();
        m_Inited = true;
    }
    RefreshInfoUi();
    // Several of these fields differ only in the case of their last letter: StopCarLoseBtnRv leads
    // to the expert stop, while StopCarLoseBtnRV leads to the car change. Swapping them would
    // compile and give the player the wrong reward.
    SetupRvButton(StopCarBtnRv.Get(), RvExpertStop, &GameBuySceneUI::OnRvResultEvent);
    SetupRvButton(StopCarLoseBtnRv.Get(), RvExpertStopAfterFail, &GameBuySceneUI::OnRvResultEvent);
    SetupRvButton(StopCarSucceedBtnRv.Get(), RvExpertIdentify, &GameBuySceneUI::OnRvIdentifyResult);
    SetupRvButton(StopCarBtnNormalRV.Get(), RvChangeCar, &GameBuySceneUI::OnRvChangeCarResult);
    SetupRvButton(StopCarLoseBtnRV.Get(), RvChangeCarAfterFail, &GameBuySceneUI::OnRvChangeCarResult);
    HideDialog(0);
    HideFtueDialog(0);
    // Alpha 0 together with an inactive object is the state FadeIn expects, since it activates the
    // group and fades up from whatever alpha it finds.
    for (CanvasGroup* g : {StopCarButtonCenter.Get(), StopCarSucceedBtnNormal.Get(), StopCarLoseBtnNormal.Get(),
                           RoleDataPopup.Get(), BuyCarLoging.Get(), ChallengeScroll.Get()})
        if (g) {
            g->SetAlpha(0);
            g->object().SetActive(false);
        }
    SetActive(CollectPropContent, false);
    // A row the market list leaves empty is hidden rather than shown with the last visit's model.
    for (MarketItem& item : MarketItems)
        SetActive(item.ItemObj, false);
    if (auto* manager = Manager()) {
        int row = 0;
        // The loop runs over a copy because setId writes its new value into the same manager list.
        // The first three entries get rows: the first two as rises and the third as a fall. Later
        // entries keep the values they had.
        for (auto& [id, value] : std::vector<std::pair<std::string, float>>(manager->FluctuateValueList.begin(),
                                                                            manager->FluctuateValueList.end()))
            if (row < 3) {
                SetActive(MarketItems[row].ItemObj, true);
                MarketItems[row].setId(id, row < 2);
                ++row;
            }
    }
    for (engine::ParticleSystem* effect : {VictoryEffect.Get(), FailEffect.Get()})
        if (effect)
            effect->Stop();
    if (CarDataPopup)
        CarDataPopup->SetAlpha(0);
}

// Binds one rewarded button to a handler of this class. The one key serves as reward key, analysis
// key and placement alike.
void GameBuySceneUI::SetupRvButton(VukFramework::VukAdsBtnRv* button, const char* key,
                                   void (GameBuySceneUI::*handler)(bool))
{
    if (!button)
        return;
    button->RvKey = button->AnalysisKey = button->RvPlace = key;
    button->RvType = RvType;
    // Earlier handlers of this object are dropped before the new one is added. Without this a
    // second Init would make one watched ad call the handler twice.
    button->OnRewardAc.RemoveAllOf(this);
    button->OnRewardAc.Add(this, handler);
}

// Refreshing also runs InitCarDataPopup, so the card returns to its unknown state on each call.
// Calling this while a car is being presented would wipe the figures already revealed.
void GameBuySceneUI::Show()
{
    RefreshInfoUi();
    if (UiCanvas) {
        UiCanvas->SetAlpha(1);
        UiCanvas->interactable = UiCanvas->blocksRaycasts = true;
    }
}

// The canvas stays active and only turns clear and deaf to input, so Show needs no new setup of
// its objects.
void GameBuySceneUI::Hide()
{
    if (UiCanvas) {
        UiCanvas->SetAlpha(0);
        UiCanvas->interactable = UiCanvas->blocksRaycasts = false;
    }
}

// Builds one line for each star from 1 to 6, with rates[s - 1] holding the rate of star s. Rates
// are fractions: 0.35 is passed on as 35. The line break is added only before a second or later
// line, so the text neither starts nor ends with one.
std::string GameBuySceneUI::ComposeRateTip(const std::array<float, 6>& rates)
{
    std::string lines;
    for (int s = 1; s <= 6; ++s) {
        std::string star = GameLocalization::Get(Format("txt_map_{0}_tip", StarTypeLowerName(StarType(s))));
        if (!lines.empty())
            lines += "\n";
        lines += Format(GameLocalization::Get("txt_map_rate_tip"), star, buyvisit::SpokenNumber(rates[s - 1] * 100));
    }
    return lines;
}

// Reads the role's level, stars and stop rates, then rebuilds the tip and clears the car card.
// When the role's info or its level row is missing, RateValues keeps its earlier content and the
// tip is made from that.
void GameBuySceneUI::RefreshInfoUi()
{
    auto& infos = GameData::Instance().AllBdInfoDic;
    auto info = infos.find(MainRoleInfo);
    if (info != infos.end() && info->second) {
        int level = info->second->Lv();
        auto config = info->second->Config();
        auto row = config ? config->GetBdLv(level) : nullptr;
        SetActive(returnButton, false);
        if (returnButton_BText)
            returnButton_BText->object().SetActive(true);
        SetText(RoleLevelText, Format("Lv:{0}", level));
        if (row) {
            for (size_t i = 0; i < RoleStars.size(); ++i)
                SetActive(RoleStars[i], int(i) < int(row->SelfStar));
            // The order of the keys is the index of RateValues, which ComposeRateTip reads as star
            // minus one. Reordering them would put rates beside the wrong stars.
            static const char* const keys[] = {
                VukFramework::VukKeys::Bd_OneStarStop,   VukFramework::VukKeys::Bd_TwoStarStop,
                VukFramework::VukKeys::Bd_ThreeStarStop, VukFramework::VukKeys::Bd_FourStarStop,
                VukFramework::VukKeys::Bd_FiveStarStop,  VukFramework::VukKeys::Bd_SixStarStop};
            for (int s = 0; s < 6; ++s) {
                auto p = row->PropertyDic.find(keys[s]);
                // A star the level row does not list gets a rate of 0, so a value from a previous
                // level cannot remain.
                RateValues[s] = p != row->PropertyDic.end() ? p->second : 0;
            }
        }
    }
    RateTipText = ComposeRateTip(RateValues);
    InitCarDataPopup();
}

// ---- Car card ----

int GameBuySceneUI::CarStar() const
{
    auto model = ModelOf(CurCarItem.Get());
    return model ? std::clamp(model->CarStar, 1, 6) : 1;
}

// Puts the card into its state before anything is known of the car: question marks, an empty bar,
// all stars lit and the name, market and award groups clear. RevealCarName, SetSuccessRate,
// ShowMarketLine and PopAwards bring the parts back one at a time, or FillCardAt does so at once.
void GameBuySceneUI::InitCarDataPopup()
{
    for (auto* text :
         {CarDataNameText.Get(), CarDataYearText.Get(), CarDataMoneyValueText.Get(), CarDataProfitText.Get()})
        if (text)
            text->SetText("???");
    SetText(CarDataRatebtnText, "0%");
    if (CarDataFill)
        CarDataFill->SetFillAmount(0);
    if (CarDataMarketGroup)
        CarDataMarketGroup->SetAlpha(0);
    for (auto& star : Stras)
        SetActive(star, true);
    if (CarDataNameGroup)
        CarDataNameGroup->SetAlpha(0);
    if (CarDataAwardData)
        CarDataAwardData->SetAlpha(0);
    for (auto* text : {TextAnim1.Get(), TextAnim2.Get()})
        if (text)
            text->object().SetActive(false);
}

// Lights the first count stars and darkens the rest: a count of 3 leaves indices 0, 1 and 2
// active. A count beyond the list lights them all.
void GameBuySceneUI::SetStarSize(int count)
{
    for (size_t i = 0; i < Stras.size(); ++i)
        SetActive(Stras[i], int(i) < count);
}

void GameBuySceneUI::RevealCarName(GameSideCarItem& car)
{
    // The current car has to be set before the next lines, because CarStar reads it and not the
    // parameter.
    CurCarItem = &car;
    SetStarSize(CarStar());
    if (CarDataNameSprite && CarStar() <= int(NameSprites.size()))
        CarDataNameSprite->SetSprite(NameSprites[CarStar() - 1]);
    if (CarDataNameGroup)
        tween::Fade(*CarDataNameGroup, 1, 0.2f);
}

// Picks one of three messages for the current car and fades the line in. The order decides: a car
// wanted by the reward task shows the task text even when it also has a market change. After that
// a nonzero GetCarLock leads to the rise or fall text, and zero leads to the third text without
// arrows.
void GameBuySceneUI::ShowMarketLine()
{
    auto* manager = Manager();
    auto model = ModelOf(CurCarItem.Get());
    if (!manager || !model || !CarDataMarketGroup || !CarDataMarketText)
        return;
    const std::string& id = model->Id;
    auto showGroup = [this] { tween::Fade(*CarDataMarketGroup, 1, 0.2f); };
    if (GameBuySceneManager::RewardTaskBuyCar() == id) {
        CarDataMarketText->SetText(GameLocalization::Get("txt_main_button_task"));
        SetActive(CarDataMarketArrows1, false);
        SetActive(CarDataMarketArrows2, false);
        showGroup();
    } else if (GameData::GetCarLock(id) != 0) {
        auto it = manager->FluctuateValueList.find(id);
        // A car with no market value gets no line at all, so the group keeps the alpha it had,
        // which is 0 after InitCarDataPopup.
        if (it == manager->FluctuateValueList.end())
            return;
        const bool fall = it->second < 0;
        CarDataMarketText->SetFontSize(30);
        CarDataMarketText->SetText(GameLocalization::Get(fall ? "txt_buycar_tip11" : "txt_buycar_tip12"));
        SetActive(CarDataMarketArrows1, fall);
        SetActive(CarDataMarketArrows2, !fall);
        showGroup();
    } else {
        CarDataMarketText->SetFontSize(50);
        CarDataMarketText->SetText(GameLocalization::Get("txt_buycar_tip10"));
        SetActive(CarDataMarketArrows1, false);
        SetActive(CarDataMarketArrows2, false);
        showGroup();
    }
}

// Gives the coloured change to append to the profit, or an empty string when the car has no market
// value. The sign becomes an arrow and the number is shown positive: -0.08 reads as a green down
// arrow with 8%, and 0.08 as a red up arrow with 8%.
std::string GameBuySceneUI::MarketSuffix() const
{
    auto* manager = Manager();
    auto model = ModelOf(CurCarItem.Get());
    if (!manager || !model)
        return "";
    auto it = manager->FluctuateValueList.find(model->Id);
    if (it == manager->FluctuateValueList.end())
        return "";
    float v = it->second;
    return v < 0 ? Format("(<color=#00FF00>↓{0:0%}</color>)", -v) : Format("(<color=#DE4242>↑{0:0%}</color>)", v);
}

void GameBuySceneUI::PopAwards()
{
    if (!CarDataAwardData)
        return;
    CarDataAwardData->object().SetActive(true);
    // The two awards start only after the whole group has taken 2 seconds to fade in, the second
    // 0.2 seconds behind the first. FillCardAt sets the same groups straight to their final size
    // and alpha when the player skips.
    tween::Fade(*CarDataAwardData, 1, 2).OnComplete([this] {
        auto groupOf = [](const engine::Ref<engine::ui::Text>& text) -> CanvasGroup* {
            return text && text->object().Parent() ? text->object().Parent()->Get<CanvasGroup>() : nullptr;
        };
        // The group sits on the text's parent, not on the text, so whatever else lies under that
        // parent pops together with the number.
        Pop(groupOf(CarDrawingAwardText), 0);
        Pop(groupOf(CarGemAwardText), 0.2f);
    });
    if (CarXpAwardText && CarXpAwardText->object().Parent())
        CarXpAwardText->object().Parent()->SetActive(false);
}

// Makes a value fly into its field on the card. The helper text grows to three times its size in
// 0.2 seconds, moves to the field in 0.5, then shrinks away in 0.1 while the field grows back with
// the new text. The field therefore keeps its old text for the first 0.7 seconds.
void GameBuySceneUI::TextDataAnim(engine::ui::Text& AnimText, const std::string& text, engine::ui::Text& targetText)
{
    auto* from = AnimText.object().Get<engine::ui::RectTransform>();
    AnimText.object().SetActive(true);
    AnimText.SetText(text);
    tween::Kill(AnimText.object());
    AnimText.transform().SetLocalScale(glm::vec3(0));
    // The previous flight ended at a card field, so the text has to return to the start place
    // remembered by Init.
    if (from)
        from->SetAnchoredPosition(m_FlyStart);
    engine::ui::Text* anim = &AnimText;
    engine::ui::Text* target = &targetText;
    // The callbacks hold references and not the raw pointers, and test them at each stage, because
    // either text may be gone by the time a stage ends.
    engine::Ref<engine::ui::Text> animRef = anim, targetRef = target;
    tween::Scale(AnimText.transform(), 3, 0.2f).OnComplete([animRef, targetRef, text] {
        if (!animRef || !targetRef)
            return;
        // The flight ends where the card's field is, in the flying text's own parent.
        glm::vec3 to = targetRef->transform().Position();
        tween::Move(animRef->transform(), to, 0.5f)
            .SetEase(engine::Ease::InOutSine)
            .OnComplete([animRef, targetRef, text] {
                if (!animRef || !targetRef)
                    return;
                // The field is shrunk to nothing before its text changes, so the swap from the old
                // text to the new is not seen.
                targetRef->transform().SetLocalScale(glm::vec3(0));
                tween::Scale(animRef->transform(), 0, 0.1f).OnComplete([animRef] {
                    if (animRef)
                        animRef->object().SetActive(false);
                });
                targetRef->SetText(text);
                tween::Scale(targetRef->transform(), 1, 0.1f).SetEase(engine::Ease::OutBack);
            });
    });
}

// Moves the bar and the percentage to step id of the manager's rate list. The steps are shares of
// CurCarStopRate: with a rate of 0.5 and a step of 0.6 the bar fills to 0.3 and the text reads
// 30.00%. An id outside the list is ignored.
void GameBuySceneUI::SetSuccessRate(int id, bool skip)
{
    auto* manager = Manager();
    if (!manager || id < 0 || id >= int(manager->CarDataRatebtnList.size()))
        return;
    if (CurCarStopRate != 0 && CarDataFill && CarDataRatebtnText) {
        // Turns the present fill back into a share of the rate, so the tween starts where the bar
        // stands: a fill of 0.1 at a rate of 0.5 gives 0.2. The division is why a rate of 0 takes
        // the other branch.
        float from = CarDataFill->FillAmount() / CurCarStopRate;
        float to = manager->CarDataRatebtnList[id];
        tween::Kill(*CarDataRatebtnText);
        auto apply = [this](float f) {
            if (!CarDataFill || !CarDataRatebtnText)
                return;
            CarDataRatebtnText->SetText(Format("{0:F2}%", CurCarStopRate * 100 * f));
            float fill = CurCarStopRate * f;
            CarDataFill->SetFillAmount(fill);
            // The sprite follows the fill itself and not the share: below 0.4 the first, below 0.8
            // the second, from 0.8 the third. It is chosen again on every step of the tween, so
            // the bar changes its look as it passes each limit.
            if (FillSprite.size() >= 3)
                CarDataFill->SetSprite(FillSprite[fill < 0.4f ? 0 : fill < 0.8f ? 1 : 2]);
        };
        if (skip)
            apply(to);
        else
            tween::Value(*CarDataRatebtnText, from, to, 0.75f, apply).SetDelay(0.5f);
    } else if (CarDataRatebtnText) {
        CarDataRatebtnText->SetText(Format("{0:F2}%", 0.0f));
        if (CarDataFill)
            CarDataFill->SetFillAmount(0);
    }
    // The event goes out when step 2 is requested, not when its animation ends, and it records
    // whether the step was skipped.
    if (id == 2) {
        GameSideCarItem* car = CurCarItem.Get();
        GameData::Instance().SendBuyCarEvent(0, car && RecordOf(car) ? RecordOf(car)->Id : "", skip ? 1 : 0, 0, 0,
                                             nullptr);
    }
}

// Sets two rates that can differ. CurCarStopRate is the computed chance that the card displays,
// and CurBuyCarStopRate takes pStopRate2 instead unless that is negative. With a computed 0.5, a
// pStopRate2 of 0.9 gives 0.5 on the card and 0.9 in the other, while -1 gives 0.5 in both.
void GameBuySceneUI::SetCarStopRate(float pStopRate, float pStopRate2)
{
    auto& sets = GameData::Instance().AllCollectPropDic;
    auto set = sets.find(50001);
    // The collect set is optional: StopChance receives null when the dictionary has no such entry.
    pStopRate = buyvisit::StopChance(pStopRate, set != sets.end() ? set->second.get() : nullptr);
    CurBuyCarStopRate = pStopRate2 >= 0 ? pStopRate2 : pStopRate;
    CurCarStopRate = pStopRate;
}

// Writes the finished card in one go, for a player who does not wait for the reveal. CurCarItem
// must already be this car, since the stars, the name sprite, the market line and the profit
// suffix are all read from it. SkipDialogClick sets it just before the call.
void GameBuySceneUI::FillCardAt(GameSideCarItem& car)
{
    auto model = ModelOf(&car);
    if (!model || !RecordOf(&car))
        return;
    CarData& record = *RecordOf(&car);
    SetText(CarDataNameText, model->CarName());
    SetStarSize(CarStar());
    SetText(CarDataYearText, Format(GameLocalization::Get("txt_identify_car_year_tip"),
                                    VukFramework::VukKeys::GetStringStr(record.CarStar.Years, 2)));
    SetText(CarDataMoneyValueText, VukFramework::VukKeys::GetStringStr(record.BasePrice, 1));
    float level = float(GameSavedState::Level.Get());
    // The profit is an estimate drawn anew on each call. With a base price of 1000, level 10 and a
    // draw of 0.01 it is 1000 * (0.01 * 10 + 0.3) = 400. The market change is only appended as
    // text and does not enter the number.
    float profit = record.BasePrice * (engine::Random::Float(0.005f, 0.023f) * level + 0.3f);
    SetText(CarDataProfitText, VukFramework::VukKeys::GetStringStr(profit, 0) + MarketSuffix());
    ShowMarketLine();
    if (CarDataMarketGroup && CarDataMarketGroup->Alpha() > 0)
        CarDataMarketGroup->SetAlpha(1);
    if (CarDataPopup)
        CarDataPopup->SetAlpha(1);
    if (CarDataNameGroup)
        CarDataNameGroup->SetAlpha(1);
    if (CarDataNameSprite && CarStar() <= int(NameSprites.size()))
        CarDataNameSprite->SetSprite(NameSprites[CarStar() - 1]);
    // The flying texts are hidden because their fields now hold the values they were carrying.
    for (auto* text : {TextAnim1.Get(), TextAnim2.Get()})
        if (text)
            text->object().SetActive(false);
    if (CarDataAwardData) {
        CarDataAwardData->object().SetActive(true);
        CarDataAwardData->SetAlpha(1);
    }
    for (auto* text : {CarDrawingAwardText.Get(), CarGemAwardText.Get()})
        if (text && text->object().Parent()) {
            text->object().Parent()->transform().SetLocalScale(glm::vec3(1));
            if (auto* g = text->object().Parent()->Get<CanvasGroup>())
                g->SetAlpha(1);
        }
    if (CarXpAwardText && CarXpAwardText->object().Parent())
        CarXpAwardText->object().Parent()->SetActive(false);
}

// Cuts the presentation short: the running tweens are stopped first, then the card is filled. In
// the other order a tween still running could write a half-way value over the finished one.
void GameBuySceneUI::SkipDialogClick()
{
    if (DialogRoot)
        tween::Kill(*DialogRoot);
    if (auto* rect = DialogRoot ? DialogRoot->Get<engine::ui::RectTransform>() : nullptr)
        tween::Kill(*rect);
    // Both the component and its rectangle are cleared, because fades and number tweens hang on
    // the former and movements on the latter.
    for (auto* c : std::initializer_list<engine::Component*>{CarDataRatebtnText.Get(), CarDataPopup.Get(),
                                                             CarDataNameGroup.Get(), CarDataAwardData.Get()})
        if (c) {
            tween::Kill(*c);
            if (auto* rect = RectOf(c))
                tween::Kill(*rect);
        }
    if (auto* manager = Manager())
        if (GameSideCarItem* car = manager->CarItem.Get()) {
            CurCarItem = car;
            FillCardAt(*car);
        }
    // A slide stopped half-way leaves the card off its place, so x is set to its home while y
    // stays as it is.
    if (auto* rect = RectOf(CarDataPopup.Get()))
        rect->SetAnchoredPosition({CardHome, rect->AnchoredPosition().y});
}

// ---- Floating label ----

void GameBuySceneUI::ShowCarDialog(GameSideCarItem& target, float time)
{
    car = &target;
    if (!CarDialogRoot)
        return;
    CarDialogRoot->object().SetActive(true);
    // The tag names the car's stars on the star's own colour.
    auto model = ModelOf(&target);
    const int star = model ? std::clamp(model->CarStar, 1, 6) : 1;
    if (auto* stars = CarDialogRoot->object().GetInChildren<engine::ui::Text>())
        stars->SetText(std::to_string(star));
    if (starsBgImage && star <= int(starsBg.size())) {
        starsBgImage->SetSprite(starsBg[star - 1]);
        starsBgImage->SetNativeSize();
    }
    tween::Kill(*CarDialogRoot);
    CarDialogRoot->SetAlpha(0);
    tween::Fade(*CarDialogRoot, 1, time).SetDelay(0.5f).SetEase(engine::Ease::OutBack);
}

void GameBuySceneUI::HideCarDialog(float time)
{
    if (CarDialogRoot) {
        tween::Kill(*CarDialogRoot);
        tween::Fade(*CarDialogRoot, 0, time);
    }
    // Clearing the target makes SetCarDialogPosition return early, so the label fades out where it
    // last stood.
    car = nullptr;
}

// Moves the label one step towards the roof of its car, so it has to be called repeatedly to
// follow. The roof point goes from world to screen and then into the parent's local space, where
// the limits set by the card and the market board apply.
void GameBuySceneUI::SetCarDialogPosition()
{
    GameSideCarItem* target = car.Get();
    auto* manager = Manager();
    if (!target || target->object().Destroying() || !CarDialogRoot || !manager)
        return;
    auto* rect = CarDialogRoot->object().Get<engine::ui::RectTransform>();
    auto* parent =
        CarDialogRoot->object().Parent() ? CarDialogRoot->object().Parent()->Get<engine::ui::RectTransform>() : nullptr;
    engine::Camera* camera = manager->CameraPinch ? manager->CameraPinch->Camera() : manager->mainCamra.Get();
    if (!rect || !parent || !camera)
        return;
    // The tag stands over the car's roof whatever the camera's distance: a lift in screen pixels tuned to one
    // camera puts it far above a car seen close up, over the car card.
    glm::vec3 screen = camera->WorldToScreenPoint(target->transform().Position() + glm::vec3(0, TagRoofHeight, 0));
    // A depth of zero or less means the point is not in front of the camera, and its screen
    // position would be meaningless. The label then stays where it was.
    if (screen.z <= 0)
        return;
    auto roof = parent->ScreenToLocal({screen.x, screen.y});
    if (!roof)
        return;
    glm::vec2 at = *roof + glm::vec2(0, TagLift);
    // While the car card shows, the tag keeps to the card's left so that it never covers the card's name.
    if (auto* card = CarDataPopup ? CarDataPopup->object().Get<engine::ui::RectTransform>() : nullptr;
        card && CarDataPopup->Alpha() > 0.01f && card->object().Parent() == CarDialogRoot->object().Parent()) {
        // The left edge is found from the pivot: a card at x 300 with pivot 0.5 and width 400
        // begins at 100. A label 80 wide may then have its centre at 60 - TagGap at most. The
        // comparison holds only because card and label share a parent, which the condition above
        // checks.
        const float cardLeft = card->transform().LocalPosition().x - card->Pivot().x * card->Size().x;
        at.x = std::min(at.x, cardLeft - rect->Size().x / 2 - TagGap);
    }
    // Nor does it climb over the market board.
    if (engine::Object* row = MarketItems[0].ItemObj.Get(); row && row->Parent())
        if (auto* board = row->Parent()->Get<engine::ui::RectTransform>();
            board && board->object().Parent() == CarDialogRoot->object().Parent()) {
            const glm::vec2 p = glm::vec2(board->transform().LocalPosition()), size = board->Size();
            const float left = p.x - board->Pivot().x * size.x, right = left + size.x;
            const float bottom = p.y - board->Pivot().y * size.y;
            // The height is limited only when the label and the board overlap sideways. This
            // follows the card's limit on x, because that shift can itself bring the label under
            // the board or out from under it.
            if (at.x - rect->Size().x / 2 < right && at.x + rect->Size().x / 2 > left)
                at.y = std::min(at.y, bottom - rect->Size().y / 2 - TagGap);
        }
    auto* local = &at;
    // The share of the remaining way covered in one frame. At 60 frames a second it is 0.5, so a
    // gap of 100 becomes 50 and then 25. From 30 frames a second down it is held at 1, which
    // prevents overshooting after a long frame.
    const float k = std::min(1.0f, engine::Time::Delta() * 30);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + (*local - rect->AnchoredPosition()) * k);
}

// ---- Speech boxes ----

void GameBuySceneUI::ShowDialog(const std::string& text, std::function<void()> end, float time)
{
    if (!DialogRoot || !DialogText)
        return;
    DialogRoot->SetActive(true);
    DialogText->SetRichText(true);
    DialogText->SetText(Format("<color=#F4C100>{0}：</color>{1}", GameLocalization::Get("txt_main_name"), text));
    DialogText->SetVisibleCount(0);
    // Zero starts the typing in Update, and a negative value means that nothing is being typed.
    // The visible count is cleared first, so the whole line does not flash up before the first
    // step.
    m_Typed = 0;
    auto* group = DialogRoot->Get<CanvasGroup>();
    if (group) {
        tween::Kill(*group);
        group->SetAlpha(0);
        tween::Fade(*group, 1, time);
    }
    if (auto* rect = DialogRoot->Get<engine::ui::RectTransform>()) {
        tween::Kill(*rect);
        rect->SetAnchoredPosition({DialogAway, m_DialogHome.y});
        tween::AnchorMove(*rect, m_DialogHome, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([this, end] {
            if (DialogButton) {
                DialogButton->object().SetActive(true);
                DialogButton->interactable = true;
                DialogButton->SetAlpha(0);
                VukFramework::VukExtensionTool::UIBreatheAnim(DialogButton->object(), 0.3f);
                tween::Fade(*DialogButton, 1, 0.2f);
            }
            if (end)
                end();
        });
    }
}

// The button goes off at once even when the box fades, so it cannot be pressed during the fade. A
// time of 0 or less, as Init uses, or a missing group hides the box without a tween.
void GameBuySceneUI::HideDialog(float time)
{
    if (DialogButton) {
        tween::Kill(*DialogButton);
        tween::Kill(DialogButton->object());
        DialogButton->SetAlpha(0);
        DialogButton->interactable = false;
        DialogButton->object().SetActive(false);
    }
    if (!DialogRoot)
        return;
    auto* group = DialogRoot->Get<CanvasGroup>();
    // Stopping the slide matters beyond the movement: its completion would bring the button back
    // on a box that is being hidden.
    if (auto* rect = DialogRoot->Get<engine::ui::RectTransform>())
        tween::Kill(*rect);
    if (!group || time <= 0) {
        DialogRoot->SetActive(false);
        return;
    }
    tween::Kill(*group);
    engine::Ref<engine::Object> root = DialogRoot;
    tween::Fade(*group, 0, time).OnComplete([root] {
        if (root)
            root->SetActive(false);
    });
}

// The counterpart of ShowDialog for the second speaker: it comes in from the right, shows its text
// whole and has no button of its own. The end callback again depends on the slide finishing.
void GameBuySceneUI::ShowFtueDialog(const std::string& text, std::function<void()> end, float time)
{
    if (!FtueDialogRoot || !FtueDialogText)
        return;
    FtueDialogRoot->SetActive(true);
    FtueDialogText->SetRichText(true);
    FtueDialogText->SetText(
        Format("<color=#F4C100>{0}：</color>{1}", GameLocalization::Get("txt_role_ftue_name_2"), text));
    if (auto* group = FtueDialogRoot->Get<CanvasGroup>()) {
        group->SetAlpha(0);
        tween::Fade(*group, 1, time);
    }
    if (auto* rect = FtueDialogRoot->Get<engine::ui::RectTransform>()) {
        glm::vec2 home{0, rect->AnchoredPosition().y};
        rect->SetAnchoredPosition({FtueAway, home.y});
        tween::AnchorMove(*rect, home, 0.5f).SetEase(engine::Ease::InOutSine).OnComplete([end] {
            if (end)
                end();
        });
    }
}

void GameBuySceneUI::HideFtueDialog(float time)
{
    if (!FtueDialogRoot)
        return;
    auto* group = FtueDialogRoot->Get<CanvasGroup>();
    if (!group || time <= 0) {
        FtueDialogRoot->SetActive(false);
        return;
    }
    engine::Ref<engine::Object> root = FtueDialogRoot;
    tween::Fade(*group, 0, time).OnComplete([root] {
        if (root)
            root->SetActive(false);
    });
}

// ---- Panels ----

void GameBuySceneUI::FadeIn(CanvasGroup* group, float time)
{
    if (!group)
        return;
    // A FadeOut still running on this group would otherwise switch the object off when it
    // completes, after the panel had been asked for again.
    tween::Kill(*group);
    group->object().SetActive(true);
    group->interactable = group->blocksRaycasts = true;
    tween::Fade(*group, 1, time);
}

void GameBuySceneUI::FadeOut(CanvasGroup* group, float time)
{
    if (!group)
        return;
    // Input goes off as the fade starts: a second tap during it must not reach a button that pays.
    group->interactable = false;
    group->blocksRaycasts = false;
    tween::Kill(*group);
    // The callback keeps a reference to the object and not the group pointer, so it can tell
    // whether the object still exists when the fade ends.
    engine::Ref<engine::Object> o = &group->object();
    tween::Fade(*group, 0, time).OnComplete([o] {
        if (o)
            o->SetActive(false);
    });
}

// Shows exactly one of three ways on, by the number of cars left: next for two or more, swap for
// one, letGo for none. A missing manager or creator counts as none. The normal panel and the lose
// panel both use it with their own buttons.
void GameBuySceneUI::ShowWayOn(const Obj& next, const Obj& swap, const Obj& letGo, const Label& tip)
{
    auto* manager = Manager();
    int left = manager && manager->ManualCarCreater ? manager->ManualCarCreater->SurplusCarSize : 0;
    SetActive(next, left > 1);
    SetActive(swap, left == 1);
    SetActive(letGo, left < 1);
    // The level last chosen names the star the swap brings; before any level there is none to name.
    auto& levels = GameData::Instance().AllBuyCarLevelData;
    auto level = levels.find(GameSavedState::BuyCarLevelId.Get());
    int star = level != levels.end() && level->second ? level->second->ShowStar : 0;
    SetText(tip, star > 0 ? Format(GameLocalization::Get("txt_buy_car_rv_tip"), star)
                          : GameLocalization::Get("txt_buy_car_rv_tip_any"));
}

// Opens the panel for the current car. CurCarItem and the stop rate should be set before, because
// the cost and the rate text are read here once and do not follow later changes.
void GameBuySceneUI::ShowBuyCurButton()
{
    if (StopCarButtonCenter)
        StopCarButtonCenter->object().SetActive(true);
    ShowWayOn(StopCarBtnNormal_B, StopCarBtnNormalRV_B, StopCarBtn, StopCarBtnNormalRV_Tip);
    if (SurplusCarSizeText)
        SurplusCarSizeText->object().SetActive(false);
    FadeIn(StopCarButtonCenter.Get(), 0.2f);
    FadeIn(RoleDataPopup.Get(), 0.2f);
    SetText(RateProbabilltyText, Format(GameLocalization::Get("txt_buycar_tip9"), CurCarStopRate));
    auto model = ModelOf(CurCarItem.Get());
    int cost = model ? model->BuyCarExpend : 0;
    SetText(StaminaText, Format("-{0}", cost));
    // The cost turns red when the player's stamina is below it. Stamina equal to the cost still
    // counts as enough and stays white.
    if (StaminaText)
        StaminaText->SetColor(VukFramework::VukKeys::GetPower("Stamina") < cost ? glm::vec4(0.941f, 0.322f, 0.310f, 1)
                                                                                : glm::vec4(1, 1, 1, 1));
    // These two regions are moved in here and out again by HideBuyCurButton, so the two calls
    // belong together.
    VukEvents::MoveCanvasAc.Raise(UiRegion::TopLeftBuyCarShow, true, 0.2f);
    VukEvents::MoveCanvasAc.Raise(UiRegion::Task, true, 0.2f);
}

void GameBuySceneUI::HideBuyCurButton()
{
    for (engine::ParticleSystem* effect : {VictoryEffect.Get(), FailEffect.Get()})
        if (effect)
            effect->Stop();
    FadeOut(StopCarButtonCenter.Get(), 0.2f);
    FadeOut(RoleDataPopup.Get(), 0.2f);
    if (CarDataPopup) {
        tween::Kill(*CarDataPopup);
        tween::Fade(*CarDataPopup, 0, 0.2f);
    }
    if (CarDataNameGroup)
        CarDataNameGroup->SetAlpha(0);
    // The awards go back to double size, the size from which Pop shrinks them for the next car.
    for (auto* text : {CarDrawingAwardText.Get(), CarGemAwardText.Get()})
        if (text && text->object().Parent())
            text->object().Parent()->transform().SetLocalScale(glm::vec3(2));
    if (CarXpAwardText && CarXpAwardText->object().Parent())
        CarXpAwardText->object().Parent()->SetActive(false);
    VukEvents::MoveCanvasAc.Raise(UiRegion::TopLeftBuyCarShow, false, 0.2f);
    VukEvents::MoveCanvasAc.Raise(UiRegion::Task, false, 0.2f);
}

// Sends the event before the panel opens, with the manager's StopCarState as it stands at that
// moment. An unknown car is sent as an empty id.
void GameBuySceneUI::ShowBuyCurSucceedButton()
{
    if (auto* manager = Manager()) {
        GameSideCarItem* c = CurCarItem.Get();
        GameData::Instance().SendBuyCarEvent(1, c && RecordOf(c) ? RecordOf(c)->Id : "", manager->StopCarState, 0, 0,
                                             nullptr);
    }
    FadeIn(StopCarSucceedBtnNormal.Get(), 0.2f);
    Play("_Sounds/BuyCar_Succeed");
}

void GameBuySceneUI::HideBuyCurSucceedButton()
{
    FadeOut(StopCarSucceedBtnNormal.Get(), 0.2f);
}

void GameBuySceneUI::ShowBuyCurLoseButton()
{
    if (StopCarLoseBtnNormal)
        StopCarLoseBtnNormal->object().SetActive(true);
    ShowWayOn(StopCarLoseBtn_B, StopCarLoseBtnRV_B, StopCarLoseBtn, StopCarLoseBtnRV_Tip);
    FadeIn(StopCarLoseBtnNormal.Get(), 0.2f);
    Play("_Sounds/BuyCar_Lose");
}

void GameBuySceneUI::HideBuyCurLoseButton()
{
    FadeOut(StopCarLoseBtnNormal.Get(), 0.2f);
}

// Clears the stage whatever was showing: all button panels, the label, the challenge view and the
// card. It also resets the camera and puts the role back to its zhangwang animation, so the caller
// need not know which panel was open.
void GameBuySceneUI::HideButton()
{
    FadeOut(StopCarButtonCenter.Get(), 0.2f);
    FadeOut(RoleDataPopup.Get(), 0.2f);
    FadeOut(StopCarSucceedBtnNormal.Get(), 0.2f);
    FadeOut(StopCarLoseBtnNormal.Get(), 0.2f);
    HideCarDialog(0.3f);
    HideChallenge();
    if (CarDataPopup) {
        tween::Kill(*CarDataPopup);
        tween::Fade(*CarDataPopup, 0, 0.2f);
    }
    if (auto* manager = Manager()) {
        if (manager->CamChange)
            manager->CamChange->CameraReset();
        manager->PlayRoleAnim("zhangwang");
    }
    for (engine::ParticleSystem* effect : {VictoryEffect.Get(), FailEffect.Get()})
        if (effect)
            effect->Stop();
}

void GameBuySceneUI::RunStoppingBar(float seconds)
{
    if (!BuyCarLoging)
        return;
    FadeIn(BuyCarLoging.Get(), 0.2f);
    if (BuyCarLogingFill) {
        // A bar left from an earlier stop is halted before the fill returns to 0, so that two
        // tweens do not drive the same fill. The bar only displays the time: nothing is called
        // when it is full.
        tween::Kill(*BuyCarLogingFill);
        BuyCarLogingFill->SetFillAmount(0);
        tween::Fill(*BuyCarLogingFill, 1, seconds);
    }
}

void GameBuySceneUI::HideStoppingBar()
{
    FadeOut(BuyCarLoging.Get(), 0.2f);
}

// ---- Skip button ----

void GameBuySceneUI::ChangeSkipBtn(bool pEnable, bool pSetActive, float pAnimTime)
{
    if (!SkipDialogButton)
        return;
    CanvasGroup& group = *SkipDialogButton;
    group.interactable = group.blocksRaycasts = pEnable;
    tween::Kill(group);
    if (pAnimTime > 0) {
        if (pEnable) {
            group.object().SetActive(true);
            tween::Fade(group, 1, pAnimTime);
        } else {
            engine::Ref<engine::Object> o = &group.object();
            tween::Fade(group, 0, pAnimTime).OnComplete([o, pSetActive] {
                if (o && pSetActive)
                    o->SetActive(false);
            });
        }
    } else {
        group.SetAlpha(pEnable ? 1 : 0);
        if (pSetActive)
            group.object().SetActive(pEnable);
    }
}

// ---- Challenge view ----

void GameBuySceneUI::ShowChallenge()
{
    SetActive(ChallengeOptionButton1, false);
    SetActive(ChallengeOptionButton2, false);
    if (ChallengeScrollContent)
        GameData::RemoveAllGameObject(*ChallengeScrollContent);
    if (ChallengeScroll) {
        ChallengeScroll->object().SetActive(true);
        ChallengeScroll->SetAlpha(0);
        tween::Fade(*ChallengeScroll, 1, 0.5f);
    }
    SetActive(ChallengeDialogButton, true);
    SetActive(ChallengeButton, false);
}

void GameBuySceneUI::HideChallenge()
{
    FadeOut(ChallengeScroll.Get(), 0.2f);
}

void GameBuySceneUI::ShowChallengeOptions(const std::string& first, const std::string& second)
{
    SetText(ChallengeOptionText1, first);
    SetText(ChallengeOptionText2, second);
    SetActive(ChallengeOptionButton1, true);
    SetActive(ChallengeOptionButton2, true);
    // The choice stands in the advance button's place until it is made.
    SetActive(ChallengeDialogButton, false);
}

// Turns a name from the sheets into the one to display. The player's name and that of the current
// challenge's owner are looked up, and any other name is returned unchanged.
std::string GameBuySceneUI::SpeakerName(const std::string& roleName)
{
    // The sheets name the speakers in Chinese; the player and the challenge's owner have names in every language.
    if (roleName == MainRoleName)
        return GameLocalization::Get(MainRoleNameKey);
    auto& levels = GameData::Instance().AllChallengeLevelData;
    if (auto level = levels.find(GameData::ChallengeLevel.Get());
        level != levels.end() && level->second && level->second->DialogRoleSprId == roleName)
        return level->second->DialogRoleId();
    return roleName;
}

// Adds one line of speech to the conversation, using a different prefab for the player and for
// others. Hidden choices and a visible advance button are part of its result, which undoes
// ShowChallengeOptions once a choice has been made.
void GameBuySceneUI::SetDialogItem(const DialogData& line)
{
    const bool mine = line.roleName == MainRoleName;
    if (!ChallengeScrollContent)
        return;
    engine::Object* item =
        engine::Resources::Instantiate(mine ? MainDialogItem : ElseDialogItem, ChallengeScrollContent.Get());
    if (!item)
        return;
    if (engine::Object* picture = item->FindDeep("RoleImage"))
        if (auto* image = picture->Get<engine::ui::Image>()) {
            if (mine) {
                image->SetSprite(
                    engine::Library<engine::ui::Sprite>::Get(GameLocalization::Get("image_stop_role_pop")));
            } else {
                // A speaker whose picture the sheets name but nobody has drawn gets an owner's face.
                auto bust = GameData::GetRoleBustSprite(line.roleIconName);
                std::string picture = bust ? bust->picture : "";
                // The pictures are tried in order: the bust, the role's sprite, then the fallback.
                // If even the fallback is absent the image keeps the prefab's sprite.
                if (!engine::Library<engine::ui::Sprite>::Has(picture))
                    picture = GameData::GetRoleSprite(line.roleIconName);
                if (!engine::Library<engine::ui::Sprite>::Has(picture))
                    picture = FallbackSpeaker;
                if (engine::Library<engine::ui::Sprite>::Has(picture))
                    image->SetSprite(engine::Library<engine::ui::Sprite>::Get(picture));
            }
            image->SetNativeSize();
        }
    item->SetActive(true);
    if (engine::Object* name = item->FindDeep("NameText"))
        if (auto* text = name->Get<engine::ui::Text>())
            text->SetText(SpeakerName(line.roleName));
    if (engine::Object* body = item->FindDeep("DialogText"))
        if (auto* text = body->Get<engine::ui::Text>())
            text->SetText(line.dialogContent);
    item->transform().SetLocalScale(glm::vec3(0));
    tween::Scale(item->transform(), 1, 0.2f);
    // The layout runs at once, so the content already counts the new line when
    // ScrollChallengeToBottom is called afterwards.
    engine::ui::LayoutPass::Run(ChallengeScrollContent->Root());
    SetActive(ChallengeOptionButton1, false);
    SetActive(ChallengeOptionButton2, false);
    // While ChallengeButton is visible the advance button is not brought back, so the two do not
    // stand there together.
    if (!ChallengeButton || !ChallengeButton->ActiveInHierarchy())
        SetActive(ChallengeDialogButton, true);
}

// Glides to the end in 0.2 seconds, where a normalized position of 0 is the bottom. The search
// includes inactive children, so the scroll view is found even while it is hidden.
void GameBuySceneUI::ScrollChallengeToBottom()
{
    auto* scroll = ChallengeScroll ? ChallengeScroll->object().GetInChildren<engine::ui::ScrollRect>(true) : nullptr;
    if (!scroll)
        return;
    engine::Ref<engine::ui::ScrollRect> ref = scroll;
    tween::Value(*scroll, scroll->VerticalNormalizedPosition(), 0, 0.2f, [ref](float y) {
        if (ref)
            ref->SetVerticalNormalizedPosition(y);
    });
}

// ---- Rewarded results ----

void GameBuySceneUI::OnRvResultEvent(bool success)
{
    if (success)
        if (auto* manager = Manager())
            manager->OnExpertStop();
}

void GameBuySceneUI::OnRvIdentifyResult(bool success)
{
    if (!success)
        return;
    // The flag is set before ClickBtn, so whatever that call runs already sees that the
    // identification was paid for with an ad.
    isRvIdentify = true;
    if (auto* manager = Manager())
        manager->ClickBtn("IdentifyCar");
}

// The swap is handled as a press of NoBuyBtn, so it takes the same path in the manager as turning
// the car down.
void GameBuySceneUI::OnRvChangeCarResult(bool success)
{
    if (success)
        if (auto* manager = Manager())
            manager->ClickBtn("NoBuyBtn");
}

// ---- Every frame: the speech box types itself out ----

void GameBuySceneUI::Update()
{
    if (m_Typed < 0 || !DialogText)
        return;
    // Time adds up as a fraction of characters, so the speed does not depend on the frame rate: a
    // line of n characters takes n / TypeRate seconds.
    m_Typed += engine::Time::Delta() * TypeRate;
    const std::string& plain = DialogText->PlainText();
    // Characters, not bytes: a Chinese line types as fast as an English one.
    const int total = int(std::count_if(plain.begin(), plain.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    // At the end the limit is replaced by -1 and typing is marked as finished, so later frames
    // return at the top. An empty text ends here on its first frame.
    if (m_Typed >= float(total)) {
        DialogText->SetVisibleCount(-1);
        m_Typed = -1;
        return;
    }
    DialogText->SetVisibleCount(int(m_Typed));
}

void GameBuySceneUI::OnDestroy()
{
    // The buttons hold handlers bound to this object, which must go before it does. The list has
    // to match the buttons bound in Init: one added there and forgotten here could call into a
    // destroyed object.
    for (auto* button : {StopCarBtnRv.Get(), StopCarLoseBtnRv.Get(), StopCarSucceedBtnRv.Get(),
                         StopCarBtnNormalRV.Get(), StopCarLoseBtnRV.Get()})
        if (button)
            button->OnRewardAc.RemoveAllOf(this);
}
