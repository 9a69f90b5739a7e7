/*
 * Shows how well the player identified a bought car, then pays the reward. The opening fills the
 * rows from the car and starts a sequence that renders its picture; once the popup has finished
 * showing, a second sequence settles the rows and moves on to the challenge or the award branch.
 * The award branch leads to the price count, at once or after an offer to renegotiate, and the
 * price count brings in the exit buttons. Most buttons just record a close state and close; the
 * payout runs once, on closing or on destruction. The sequences share the car, its list of
 * problems and the grade, and they block input while they play.
 */
#include "acquisition/identify/GameIdentifyFinishPopup.h"

#include "acquisition/buy/GameBuySceneManager.h"
#include "acquisition/buy/GameBuySceneUI.h"
#include "acquisition/buy/GameExitPerspectiveAffirmPopup.h"
#include "acquisition/identify/GameIdentifyFinishItem.h"
#include "acquisition/levels/GameBuyCarLevelPool.h"
#include "actors/cars/GameMapRoadCarCreater.h"
#include "car/CarBuildKind.h"
#include "car/CarOrbit.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "car/ShowCarItem.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/config/GameConfig.h"
#include "data/meta/BuyCarLevelData.h"
#include "data/props/CollectPropGLD.h"
#include "data/records/RecruitCar.h"
#include "data/records/SlotSaveData.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameManager.h"
#include "flow/SceneController.h"
#include "framework/ads/VukAdsBtnRv.h"
#include "framework/bar/VukCurrencyBarControl.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "progression/offers/GameRvEvent.h"

#include <algorithm>
#include <cmath>

using VukFramework::GameLocalization;
using VukFramework::VukKeys;

namespace {

constexpr const char* Gem = VukKeys::AssetKey_Gem;
constexpr const char* Cash = VukKeys::AssetKey_Cash;
constexpr const char* SucceedSound = "_Sounds/Identify_Succeed";
constexpr const char* LoseSound = "_Sounds/Identify_Lose";
constexpr const char* FillSound = "_Sounds/Identify_Fill";
constexpr const char* MoneySound = "_Sounds/Identify_Money";
constexpr const char* BoughtWellSound = "_Sounds/BuyCar_Succeed";
constexpr const char* BoughtDearSound = "_Sounds/BuyCar_Lose";

// The picture of the car: its size, depth and anti-aliasing, the stage's height over the scene and its camera.
constexpr int PictureSize = 1024, PictureAntiAliasing = 2;
constexpr float StageHeight = 500, CameraFieldOfView = 72;
constexpr glm::vec3 CameraAt{0, 1.21f, -7};
constexpr uint32_t StageLayers = (1u << 0) | (1u << 20);
constexpr int CameraDepth = 90;
constexpr float OrbitYaw = 135, OrbitMinPitch = 0, OrbitMaxPitch = 10;
constexpr int PictureTexture = 256;

// These are seconds: the wait between rows, the fade of a group and the pop of a button.
constexpr float RowPause = 0.2f, FadeTime = 0.2f, PopTime = 0.3f;
constexpr float PriceSlide = 15, CountTime = 1;

// Goes through the localization table: the text found under the key is the sprite's library path,
// so a language can have its own picture. An empty key gives null, which SetSprite takes as "leave
// the image alone".
std::shared_ptr<engine::ui::Sprite> SpriteOfKey(const std::string& key)
{
    if (key.empty())
        return nullptr;
    return engine::Library<engine::ui::Sprite>::Get(GameLocalization::Get(key));
}

void Shown(const engine::Ref<engine::Object>& o, bool shown)
{
    if (o)
        o->SetActive(shown);
}

template <class T>
void ShownAt(const engine::Ref<T>& c, bool shown)
{
    if (c)
        c->object().SetActive(shown);
}

// A button shrunk away until it pops in; it takes no tap meanwhile.
void Fold(engine::Object& button)
{
    button.transform().SetLocalScale(0);
    button.SetActive(false);
}

void SetText(const engine::Ref<engine::ui::Text>& t, const std::string& text)
{
    if (t)
        t->SetText(text);
}

// Alpha goes back to 0 on each call, so a group already shown by an earlier run fades in again
// instead of staying fully visible.
void FadeIn(const engine::Ref<engine::ui::CanvasGroup>& group)
{
    if (!group)
        return;
    group->object().SetActive(true);
    group->SetAlpha(0);
    engine::tween::Fade(*group, 1, FadeTime);
}

// A group made of an object: its canvas group, added when it has none.
engine::ui::CanvasGroup& GroupOf(engine::Object& o)
{
    auto* group = o.Get<engine::ui::CanvasGroup>();
    return group ? *group : o.Add<engine::ui::CanvasGroup>();
}

void PlaySound(const char* path)
{
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(path);
}

// The effect's object is switched on first, since it may be inactive in the layout until its
// moment comes.
void Play(const engine::Ref<engine::ParticleSystem>& effect)
{
    if (!effect)
        return;
    effect->object().SetActive(true);
    effect->Play();
}

void PageAd()
{
    if (GameManager::Instance)
        GameManager::Instance->PlayPageAds(GameIdentifyFinishPopup::PageAdPlace, 0);
}

// The grade's number is part of the text key, so a grade of 2 reads "txt_identifyfinish_grade_2".
// Renumbering the grades means renaming these texts too.
std::string GradeName(int grade)
{
    return GameLocalization::Get(engine::Format("txt_identifyfinish_grade_{0}", grade));
}

GameBuySceneManager* Manager()
{
    return GameBuySceneManager::Instance;
}

// Cars of the batch still to come; none without a buy scene.
int CarsToCome()
{
    auto* manager = Manager();
    return manager && manager->ManualCarCreater ? manager->ManualCarCreater->SurplusCarSize : 0;
}

// Stars count from 1 and the list from 0, so star 3 takes index 2. A star outside the list, or no
// buy scene, gives null.
std::shared_ptr<engine::ui::Sprite> DrawingSprite(int star)
{
    auto* manager = Manager();
    if (!manager || !manager->PersModeUi)
        return nullptr;
    const auto& sprites = manager->PersModeUi->DrawingSprites;
    return star >= 1 && size_t(star) <= sprites.size() ? sprites[size_t(star - 1)] : nullptr;
}

// A null sprite keeps the picture already there. Pass false for nativeSize where the layout's own
// size must stay, as with the drawing icons.
void SetSprite(const engine::Ref<engine::ui::Image>& image, std::shared_ptr<engine::ui::Sprite> sprite,
               bool nativeSize = true)
{
    if (!image || !sprite)
        return;
    image->SetSprite(std::move(sprite));
    if (nativeSize)
        image->SetNativeSize();
}

// Without a bar or its icon the target falls back to the world origin, so the flight still has an
// end point.
glm::vec3 GemBar()
{
    auto* bar = VukFramework::VukCurrencyBarControl::GetCurrencyBar(Gem);
    return bar && bar->IconTrans ? bar->IconTrans->transform().Position() : glm::vec3(0);
}

} // namespace

// ---- Rules ----

int GameIdentifyFinishPopup::Grade(int n, int f)
{
    // With 3 problems, 3 found is Perfect, 2 is Good and 1 is Poor. A car with no problems is
    // Perfect, since 0 >= 0.
    if (f >= n)
        return Perfect;
    // One miss is Good whatever the total, so a single problem left unfound (n = 1, f = 0) is
    // still Good and not Poor.
    return f == n - 1 ? Good : Poor;
}

// Splits an award into the drawings that still fit and gems for the rest. With 5 awarded, room for
// 3 and 10 gems each, it keeps 3 and converts 2 into 20 gems.
GameIdentifyFinishPopup::Award GameIdentifyFinishPopup::CapByResidue(int awarded, int residue, int gemsPerDrawing)
{
    // A negative residue is raised to 0 first, because std::clamp needs its upper bound not to be
    // below its lower one.
    const int kept = std::clamp(awarded, 0, std::max(residue, 0));
    return {kept, (std::max(awarded, 0) - kept) * gemsPerDrawing};
}

// With a reward of 10, 95 earned today and a limit of 100, 5 gems are paid. Once the day's total
// is at or past the limit the result is 0, never negative.
int GameIdentifyFinishPopup::GemsUnderDailyCap(int reward, int earnedToday, int limit)
{
    return std::clamp(reward, 0, std::max(limit - earnedToday, 0));
}

// Reads the live state of the car's problems rather than a stored number, so a renegotiation that
// marks them found changes the result at once.
int GameIdentifyFinishPopup::FoundCount() const
{
    return int(std::count_if(opeDatas.begin(), opeDatas.end(),
                             [](const std::shared_ptr<OpeData>& ope) { return ope && ope->IdentifyState == 1; }));
}

// ---- Opening ----

void GameIdentifyFinishPopup::ProcessStart()
{
    // This runs at the first opening and again from RvRenegotiate, so each step here and in Fill
    // must bear repeating on a popup that already holds content.
    VukPopupBase::ProcessStart();
    if (RvRenegotiateButton) {
        RvRenegotiateButton->AnalysisKey = RvRenegotiateButton->RvKey = RvRenegotiateButton->RvPlace = RenegotiatePlace;
        RvRenegotiateButton->RvType = RvKind;
        // Set, not added: a renegotiation runs this start again on the live popup.
        RvRenegotiateButton->OnRewardAc.Set(this, &GameIdentifyFinishPopup::RvRenegotiate);
    }
    if (RecruitCarRvBtn) {
        RecruitCarRvBtn->AnalysisKey = RecruitCarRvBtn->RvKey = RecruitCarRvBtn->RvPlace = RecruitPlace;
        RecruitCarRvBtn->RvType = RvKind;
        RecruitCarRvBtn->OnRewardAc.Set(this, &GameIdentifyFinishPopup::RvRecruitCar);
    }
    // Stays null unless this is a level visit with a known level. The recruit and extra-round
    // buttons, AppendRecruit and OnRVButton all take null as "not on offer".
    m_SelfLevelData.reset();
    // Read once: a way out may change the saved list type before the payout reads the visit's kind.
    m_Challenge = GameData::CarRandomListType.Get() == BuyCarListType::Challenge;
    if (GameData::CarRandomListType.Get() == BuyCarListType::Level) {
        auto& levels = GameData::Instance().AllBuyCarLevelData;
        if (auto it = levels.find(GameData::BuyCarLevelId.Get()); it != levels.end())
            m_SelfLevelData = it->second;
        else
            engine::log::Error("GameIdentifyFinishPopup: no buy level {}", GameData::BuyCarLevelId.Get());
    }
    // Must come before the challenge payment below, which needs the SelfConfig and opeDatas set in
    // here.
    Fill();
    // A won award car is the player's as soon as the result shows: a kill on this screen keeps it.
    if (m_Challenge && SelfConfig) {
        PayChallenge();
        VukFramework::SaveCadence::Now();
    }
}

void GameIdentifyFinishPopup::ClearRows()
{
    // The references go before the objects they point to are destroyed.
    ItemList.clear();
    if (ItemRoot)
        ItemRoot->DestroyChildren();
}

void GameIdentifyFinishPopup::Fill()
{
    // The exit buttons start folded and inactive; PriceCount pops in the ones that suit the visit.
    if (RecruitCarRvBtn)
        Fold(RecruitCarRvBtn->object());
    for (auto* button : {&RecruitCarBtn, &OneMoreRoundBtn})
        if (*button)
            Fold(**button);
    if (m_SelfLevelData)
        SetText(MoneyValueText, VukKeys::GetStringStr(m_SelfLevelData->ExpendValue, 2));

    SelfCar = GameData::CurCar;
    SelfConfig = SelfCar ? SelfCar->Config() : nullptr;
    // Returning here leaves SelfConfig null or the car missing, and no picture sequence starts.
    // With a null SelfConfig, PayOut pays nothing.
    if (!SelfCar || !SelfConfig) {
        engine::log::Error("GameIdentifyFinishPopup: no bought car");
        return;
    }
    // The car is the player's from here: it must survive the game being killed on this popup.
    GameData::Instance().SaveCarRecord(true);
    // Only a lock value of 0 is replaced, so a car that already has another state keeps it when
    // bought again.
    if (GameData::GetCarLock(SelfConfig->Id) == 0)
        GameData::Instance().SetCarLock(SelfConfig->Id, 3);
    VukFramework::SaveCadence::Now();

    SetText(NameText, SelfConfig->CarName());
    SetText(YearText, engine::Format(GameLocalization::Count("txt_identify_car_year_tip", SelfCar->CarStar.Years),
                                     SelfCar->CarStar.Years));
    SetText(KmText, engine::Format(GameLocalization::Get("txt_identify_car_km_tip"), SelfCar->CarStar.Km));

    ClearRows();
    // A car of 3 stars shows indices 0, 1 and 2 and hides the rest, which also clears stars left
    // by an earlier fill.
    for (size_t i = 0; i < CarStarS.size(); ++i)
        Shown(CarStarS[i], int(i) < SelfConfig->CarStar);
    // Keeps the problems of type 2, the same test RvRenegotiate uses. The entries are shared with
    // the car's own list, so a state changed there is seen here without a copy.
    opeDatas.clear();
    for (const auto& ope : SelfCar->AllOpeList)
        if (ope && ope->IdentifyType == 2)
            opeDatas.push_back(ope);
    // Rows are made in the order of opeDatas because ResultDisplay pairs the two lists by index.
    if (ItemRoot)
        for (const auto& ope : opeDatas) {
            engine::Object* row = engine::Resources::Instantiate(GameIdentifyFinishItem::TemplatePath, ItemRoot.Get());
            auto* item = row ? row->Get<GameIdentifyFinishItem>() : nullptr;
            if (!item)
                continue;
            SetText(item->NameText, GameLocalization::Get(ope->GetNameKey()));
            ItemList.emplace_back(item);
        }

    if (ResultImage) {
        // Scaled to nothing, the verdict stays out of sight until PriceCount stamps it on.
        ResultImage->transform().SetLocalScale(0);
        // Index 0 is for a price strictly below the base price. Paying 9000 for a car worth 10000
        // gives 0; paying exactly 10000 gives 1. PriceCount picks its sound and effect by the same
        // comparison, so change both together.
        SetSprite(ResultImage, SpriteOfKey(ResultSpriteKeys[SelfCar->BuyPrice < SelfCar->BasePrice ? 0 : 1]));
    }
    // The fair price stays hidden until PriceCount counts it up, while the price paid is written
    // at once.
    SetText(PriceText_Start, "???");
    SetText(PriceText_End, VukKeys::GetStringStr(SelfCar->BuyPrice, 2));
    for (auto* button : {&ContinueBtn, &BackBtn})
        if (*button)
            Fold(**button);
    SetText(InCheckText, GameLocalization::Get("txt_identifyfinish_title2"));
    Shown(InCheckUi, true);
    // ResultDisplay adds to this for each found row, so a second run without the reset would count
    // on from the first.
    OpeDateTrueSize = 0;
    if (AwardContent)
        AwardContent->SetAlpha(0);
    engine::StartSequence(*this, PictureSequence());
}

// Puts the panels back to their starting state, then sets up a raised stage whose camera renders
// the car into a texture for CarImage. It runs beside ResultDisplay and waits for the car without
// holding up the rows.
engine::Sequence GameIdentifyFinishPopup::PictureSequence()
{
    for (auto* o : {&ChallengeContent, &PerfectContent, &ElseContent})
        Shown(*o, false);
    Shown(ButtonContent, false);
    ShownAt(RvButtonContent, false);
    const int star = SelfConfig ? SelfConfig->CarStar : 1;
    const int drawings = Manager() ? Manager()->AwardDrawingSize : 0;
    // The offer shows the extra drawings and the visit's own together, which is what a perfect
    // result would bring: 2 extra and 3 awarded read "5".
    SetText(RvDrawingSize, std::to_string(int(SelfConfig ? SelfConfig->DrawingExtraReward : 0) + drawings));
    ShownAt(RvExpSize, false);
    // The label's parent is hidden as well; hiding the label alone would leave the rest of that
    // group on screen.
    if (RvExpSize)
        if (auto* chip = RvExpSize->object().Parent())
            chip->SetActive(false);
    SetText(RvGemSize, std::to_string(int(SelfConfig ? SelfConfig->GemReward : 0)));
    SetSprite(RvDrawingImage, DrawingSprite(star), false);
    for (auto* root : {&PriceStartRoot, &PriceEndRoot})
        if (*root)
            if (auto* rect = (*root)->object().Get<engine::ui::RectTransform>()) {
                // Each price plate is shifted by its own width, the first to the left and the
                // second to the right. At a width of 400 they wait at -400 and 400 until
                // PriceCount slides them in.
                const float width = rect->Size().x;
                rect->SetAnchoredPosition({root == &PriceStartRoot ? -width : width, rect->AnchoredPosition().y});
            }
    // Stays hidden until the texture has a finished car in it; otherwise a blank or half-built
    // picture would show.
    ShownAt(CarImage, false);

    // The stage and the car: the buy scene's own, made here when it has none.
    auto* manager = Manager();
    // The buy scene's stage is preferred. On a renegotiation this finds the stage of the first run
    // again, because it is handed to the manager below.
    if (manager && manager->CurShowCarItem)
        ShowCar = manager->CurShowCarItem;
    if (!ShowCar)
        ShowCar = ShowCarItem::Create(nullptr, true);
    if (!ShowCar) {
        engine::log::Error("GameIdentifyFinishPopup: no stage for the car's picture");
        co_return;
    }
    if (manager)
        manager->CurShowCarItem = ShowCar;
    ShowCar->UseRender = true;
    // A fresh square target of 1024 pixels a side is made on each run. The camera draws into it,
    // and CarImage receives its colour texture at the end.
    m_Picture = ShowCarItem::CreatRt(PictureSize, PictureSize, PictureAntiAliasing);
    ShowCar->transform().SetLocalPosition({0, StageHeight, 0});
    ShowCar->transform().SetLocalEuler(glm::vec3(0));
    if (ShowCar->ItemParent)
        ShowCar->ItemParent->transform().SetLocalPosition(glm::vec3(0));
    if (ShowCar->CarmreTransform) {
        ShowCar->CarmreTransform->transform().SetLocalPosition(CameraAt);
        ShowCar->CarmreTransform->transform().SetLocalEuler(glm::vec3(0));
    }
    if (auto* camera = ShowCar->ShowCamera.Get()) {
        // Dividing by the view factor adapts the angle: a factor of 1 gives 72 degrees, a factor
        // of 1.2 gives 60.
        camera->fieldOfView = CameraFieldOfView / GameManager::CamViewFactor;
        camera->transform().SetLocalPosition(glm::vec3(0));
        camera->transform().SetLocalEuler(glm::vec3(0));
        camera->cullingMask = StageLayers;
        camera->clear = engine::ClearMode::Color;
        camera->background = PictureBackground;
        camera->depth = CameraDepth;
        camera->target = m_Picture;
    }
    // One step above the picture's camera, at 91 against 90, so the two keep a fixed order.
    if (ShowCar->UICamera)
        ShowCar->UICamera->depth = CameraDepth + 1;
    if (auto* orbit = ShowCar->OrbitPitchYaw.Get()) {
        // The identification left its pivot raised and tilted: the picture's camera turns about the stage's foot.
        orbit->transform().SetLocalPosition(glm::vec3(0));
        orbit->SetEnabled(true);
        orbit->minPitch = OrbitMinPitch;
        orbit->maxPitch = OrbitMaxPitch;
        orbit->pitch = OrbitMinPitch;
        orbit->SetYaw(OrbitYaw);
    }
    // A car the buy scene already built is reused. Otherwise one is built under the stage's item
    // parent, so it moves with the stage, and handed back to the manager.
    if (manager && manager->CurSideCarItem)
        SideCarItem = manager->CurSideCarItem;
    if (!SideCarItem && SelfCar)
        SideCarItem =
            GameSideCarItem::Create(ShowCar->ItemParent.Get(), SelfCar, false, PictureTexture, CarBuildKind::Finish);
    if (manager)
        manager->CurSideCarItem = SideCarItem;
    co_await engine::NextFrame{};

    // A missing car or handler also ends the wait, so the sequence cannot hang here when nothing
    // could be built.
    co_await engine::Until(
        [this] { return !SideCarItem || !SideCarItem->CarHandler || SideCarItem->CarHandler->m_Inited; });
    co_await engine::Seconds(0.1f);
    // A reused car may still be posed from the identification, so the engine model is hidden and
    // the hood's rotation is set to zero before the picture appears.
    if (SideCarItem && SideCarItem->CarHandler) {
        GameCarHandler& car = *SideCarItem->CarHandler;
        if (car.EngineRootModel)
            car.EngineRootModel->SetActive(false);
        if (car.ModHood)
            car.ModHood->transform().SetLocalEuler(glm::vec3(0));
    }
    // One more frame lets the camera draw the changed pose before the texture is put on screen.
    co_await engine::NextFrame{};
    if (CarImage) {
        CarImage->SetTexture(m_Picture->Color());
        CarImage->object().SetActive(true);
    }
    SetText(SurplusCarText,
            engine::Format(GameLocalization::Count("txt_map_surplus_car_size", CarsToCome()), CarsToCome()));
    // A batch with nothing left to come says nothing of it.
    ShownAt(SurplusCarText, CarsToCome() > 0);
}

// The rows start to settle only once the popup has finished showing, so the stamps are not lost in
// the opening animation.
void GameIdentifyFinishPopup::ProcessShowFinished()
{
    VukPopupBase::ProcessShowFinished();
    engine::StartSequence(*this, ResultDisplay());
}

// Taps and the back key are held and released together. A sequence that blocks must reach a
// matching release: the end of ChallengeBranch, the renegotiation offer in AwardBranch, or the end
// of PriceCount.
void GameIdentifyFinishPopup::Block(bool blocked)
{
    handleBackEvent = !blocked;
    if (scaleParent)
        scaleParent->blocksRaycasts = !blocked;
}

// Undoes Fold. The object is active before the tween starts, and the scale is set to 0 again in
// case the button was already open.
void GameIdentifyFinishPopup::PopIn(engine::Object& button)
{
    button.SetActive(true);
    button.transform().SetLocalScale(0);
    engine::tween::Scale(button.transform(), 1, PopTime).SetEase(engine::Ease::OutBack);
}

// Settles the rows one by one, then hands over to one branch. With 3 rows the first part takes
// about 0.8 seconds: a pause of 0.2 before the first and one after each.
engine::Sequence GameIdentifyFinishPopup::ResultDisplay()
{
    Block(true);
    co_await engine::Seconds(RowPause);
    // Stops at the shorter list, so neither index can run past its end.
    for (size_t i = 0; i < ItemList.size() && i < opeDatas.size(); ++i) {
        const bool found = opeDatas[i]->IdentifyState == 1;
        if (ItemList[i])
            ItemList[i]->SetFinish(found);
        if (found)
            ++OpeDateTrueSize;
        PlaySound(found ? SucceedSound : LoseSound);
        co_await engine::Seconds(RowPause);
    }
    SetText(InCheckText, GameLocalization::Get("txt_identifyfinish_title11"));
    Shown(InCheckUi, false);
    Shown(ElseButton, false);
    Shown(PerfectButton, false);
    // Uses the kind read at the opening, not the saved list type, which may have changed by now.
    if (m_Challenge) {
        co_await engine::Seconds(0.2f);
        co_await ChallengeBranch();
    } else {
        co_await engine::Seconds(1);
        co_await AwardBranch();
    }
}

engine::Sequence GameIdentifyFinishPopup::ChallengeBranch()
{
    if (ChallengeContent) {
        ChallengeContent->SetActive(true);
        ChallengeContent->transform().SetLocalScale(1.5f);
        engine::tween::Scale(ChallengeContent->transform(), 1, 0.2f);
    }
    // The title pictures are listed from the best grade down, so Perfect gives index 0.
    tCanPerfect = Grade(int(opeDatas.size()), FoundCount());
    SetSprite(ChallengeTitleImage, SpriteOfKey(TitleSpriteKeys[size_t(Perfect - tCanPerfect)]));
    SetText(ChallengeTitleText, GradeName(tCanPerfect));
    co_await engine::Seconds(0.5f);
    // A challenge is all or nothing: Good gets the same losing panel as Poor. PayChallenge follows
    // the same rule.
    if (tCanPerfect == Perfect) {
        SetText(ExtraDrawingSize, std::to_string(int(SelfConfig ? SelfConfig->DrawingExtraReward : 0)));
        if (PerfectContent)
            FadeIn(&GroupOf(*PerfectContent));
        Shown(PerfectButton, true);
        auto& rentals = GameData::Instance().AllCarRentalDataDic;
        // The prize is looked up by its saved id. If it is not found, the layout's picture and
        // name stay and the sequence goes on.
        if (auto it = rentals.find(GameData::ChallengeLevelAwardCar.Get()); it != rentals.end() && it->second) {
            SetSprite(PerfectCarImage, engine::Library<engine::ui::Sprite>::Get(it->second->CarRentalImage1()));
            SetText(PerfectText, it->second->CarRentalName());
        }
        PlaySound(BoughtWellSound);
        Play(VictoryEffect);
    } else {
        if (ElseContent)
            FadeIn(&GroupOf(*ElseContent));
        Shown(ElseButton, true);
        PlaySound(BoughtDearSound);
        Play(FailEffect);
    }
    PageAd();
    co_await engine::Seconds(0.5f);
    // Input is released only after the way out has begun to appear, so the back key cannot close
    // the popup in the middle of the result.
    if (ButtonContent)
        FadeIn(&GroupOf(*ButtonContent));
    Block(false);
}

// Fills the award panel by grade. Perfect shows gems and extra drawings, Good hides the extra
// part, and Poor hides the gems too. Nothing is paid here; PayOut applies the same steps when the
// popup goes.
engine::Sequence GameIdentifyFinishPopup::AwardBranch()
{
    const int star = SelfConfig ? SelfConfig->CarStar : 1;
    // This is the full reward; PayOut may trim it to what the daily limit still allows. The limit
    // text further down shows today's total against that limit.
    SetText(AwardGemSize, std::to_string(int(SelfConfig ? SelfConfig->GemReward : 0)));
    if (AwardXPSize)
        if (auto* parent = AwardXPSize->object().Parent())
            parent->SetActive(false);
    SetText(AwardDrawingSize, std::to_string(Manager() ? Manager()->AwardDrawingSize : 0));
    SetSprite(AwardDrawingImage, DrawingSprite(star), false);
    Shown(ExtraAwardContent, true);
    auto gemsParent = [this](bool shown) {
        if (AwardGemSize)
            if (auto* parent = AwardGemSize->object().Parent())
                parent->SetActive(shown);
    };
    // Switched back on first, since a Poor result before a renegotiation will have hidden it.
    gemsParent(true);
    tCanPerfect = Grade(int(opeDatas.size()), FoundCount());
    SetSprite(AwardTitle, SpriteOfKey(TitleSpriteKeys[size_t(Perfect - tCanPerfect)]));
    SetText(AwardTitleText, GradeName(tCanPerfect));
    if (tCanPerfect == Perfect) {
        SetText(ExtraDrawingSize, std::to_string(int(SelfConfig ? SelfConfig->DrawingExtraReward : 0)));
        if (ExtraXPSize)
            if (auto* parent = ExtraXPSize->object().Parent())
                parent->SetActive(false);
        SetSprite(ExtraAwardImage, DrawingSprite(star), false);
    } else {
        Shown(ExtraAwardContent, false);
        if (tCanPerfect == Poor)
            gemsParent(false);
    }
    const auto* config = GameConfig::Instance();
    SetText(GemUpperLimitText, engine::Format(GameLocalization::Get("txt_identify_buy_gemupperlimit"),
                                              GameData::BuyCarGemSize(), config ? config->BuyCarGemUpperLimit : 0));
    ShownAt(TipText, false);
    FadeIn(AwardContent);

    // A perfect result leaves nothing to renegotiate, and before the offer's tutorial step it is
    // not made, so both go straight to the price.
    if (tCanPerfect == Perfect || GameData::CurFtueStep.Get() < OfferStep) {
        co_await PriceCount();
        co_return;
    }
    // A collected set grants the renegotiation without an ad. It cannot loop: all problems are
    // then marked found, so the next run is Perfect and leaves by the branch above.
    auto& sets = GameData::Instance().AllCollectPropDic;
    if (auto it = sets.find(FreeRenegotiateSet); it != sets.end() && it->second && it->second->CanTake()) {
        co_await engine::Seconds(1);
        Shown(CollectPropContent, true);
        co_await engine::Seconds(0.5f);
        Shown(CollectPropContent, false);
        // This stops the popup's running sequences, including the one calling it, so no later step
        // may be placed after it.
        RvRenegotiate(true);
        co_return;
    }
    co_await engine::Seconds(1);
    // The sequence ends here and the popup waits for the player: GoOnBtn leads to PriceCount, a
    // rewarded ad to RvRenegotiate.
    FadeIn(RvButtonContent);
    Block(false);
}

void GameIdentifyFinishPopup::ValueShow()
{
    engine::StartSequence(*this, PriceCount());
}

// Slides in the prices, counts up the fair one, stamps the verdict and then offers the ways out.
// It is reached from AwardBranch or through ValueShow, and challenges never come here.
engine::Sequence GameIdentifyFinishPopup::PriceCount()
{
    if (!SelfCar)
        co_return;
    Block(true);
    for (auto* root : {&PriceStartRoot, &PriceEndRoot})
        if (*root)
            if (auto* rect = (*root)->object().Get<engine::ui::RectTransform>()) {
                const float to = root == &PriceStartRoot ? PriceSlide : -PriceSlide;
                // The current y is read at each step, so the slide changes x alone. The plates end
                // at 15 and -15.
                engine::tween::Value(*rect, rect->AnchoredPosition().x, to, 0.2f, [rect](float x) {
                    rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
                });
            }
    PlaySound(FillSound);
    const float fair = SelfCar->BasePrice;
    engine::tween::Value(*this, 0.0f, fair, CountTime,
                         [this](float v) { SetText(PriceText_Start, VukKeys::GetStringStr(v, 2)); });
    co_await engine::Seconds(CountTime);
    // Writes the exact value whatever the last step of the count displayed.
    SetText(PriceText_Start, VukKeys::GetStringStr(fair, 2));
    const bool bargain = SelfCar->BuyPrice < SelfCar->BasePrice;
    PlaySound(bargain ? BoughtWellSound : BoughtDearSound);
    Play(bargain ? VictoryEffect : FailEffect);
    PlaySound(MoneySound);
    if (ResultImage) {
        ResultImage->transform().SetLocalScale(3);
        engine::tween::Scale(ResultImage->transform(), 1, 0.2f).SetEase(engine::Ease::InQuad);
    }
    co_await engine::Seconds(0.2f);
    PageAd();
    co_await engine::Seconds(0.1f);

    // With no car to come there is nothing to continue to, so the back button, if used, moves to
    // the centre. Otherwise Continue and Back appear side by side.
    if (CarsToCome() <= 0) {
        if (BackBtn)
            if (auto* rect = BackBtn->Get<engine::ui::RectTransform>())
                rect->SetAnchoredPosition({0, rect->AnchoredPosition().y});
        // Recruiting needs a level visit and enough tutorial progress. Note that the first step
        // may be equal, while the map step must be passed. The recruit buttons then take the place
        // of Back.
        if (m_SelfLevelData && GameData::CurFtueStep.Get() >= RecruitStep &&
            GameData::MapWeakFtueStep.Get() > RecruitMapStep) {
            SetText(TipText, GameLocalization::Get("txt_popup_identify_tip2"));
            const std::string recruit = GameLocalization::Get("txt_popup_identify_recruit_btn");
            SetText(RecruitCarText, engine::Format(recruit, m_SelfLevelData->FreeRecruitCarNum));
            SetText(RecruitCarRvText, engine::Format(recruit, m_SelfLevelData->RvRecruitCarNum));
            if (RecruitCarBtn)
                PopIn(*RecruitCarBtn);
            if (RecruitCarRvBtn)
                PopIn(RecruitCarRvBtn->object());
        } else {
            SetText(TipText, GameLocalization::Get("txt_popup_identify_tip1"));
            if (BackBtn)
                PopIn(*BackBtn);
        }
        // The paid extra round appears next to either choice above, but only on a level visit.
        if (m_SelfLevelData && OneMoreRoundBtn)
            PopIn(*OneMoreRoundBtn);
    } else {
        if (ContinueBtn)
            PopIn(*ContinueBtn);
        if (BackBtn)
            PopIn(*BackBtn);
        SetText(TipText, GameLocalization::Get("txt_popup_identify_tip1"));
    }
    ShownAt(TipText, true);
    Block(false);
}

// ---- Buttons ----

void GameIdentifyFinishPopup::ClickChildBtn(const std::string& name)
{
    // Buttons are told apart by name, so these strings must match the names in the layout. Unknown
    // names go to the base class at the end.
    if (name == "GoOnBtn") {
        // Without the offer's group there is no fade whose completion could start the count, so it
        // starts directly.
        if (!RvButtonContent)
            return ValueShow();
        engine::tween::Fade(*RvButtonContent, 0, FadeTime).OnComplete([this] {
            if (RvButtonContent)
                RvButtonContent->object().SetActive(false);
            ValueShow();
        });
        // Blocks a second tap during the fade, which would start the count twice. PriceCount
        // releases the input.
        Block(true);
    } else if (name == "CloseBtn") {
        CloseState = Closed;
        ClosePopup();
    } else if (name == "ContinueBtn") {
        CloseState = Continue;
        ClosePopup();
    } else if (name == "ContinueChallengeBtn") {
        CloseState = Continue;
        // Replays the challenge with the same car: the list holds that single id and one car is
        // left to come. The manager and its car creator share one list object.
        if (auto* manager = Manager()) {
            auto list = std::make_shared<std::vector<std::string>>(1, GameData::ChallengeLevelCar.Get());
            manager->CarRandomList = list;
            if (manager->ManualCarCreater) {
                manager->ManualCarCreater->SurplusCarSize = 1;
                manager->ManualCarCreater->CarRandomList = list;
            }
        }
        ClosePopup();
    } else if (name == "BackBtn") {
        // With cars still to come, a confirmation popup opens and CloseState is left as it was.
        // This popup closes in both cases.
        if (CarsToCome() < 1)
            CloseState = Leave;
        else
            OpenExitAffirm();
        ClosePopup();
    } else if (name == "RecruitCarBtn") {
        OnRecruitCar(false);
    } else if (name == "GoCarRentalBtn") {
        if (SceneController::Instance)
            SceneController::Instance->EnterScene(VukFramework::SceneId::CarRental);
        Hooks::LookAtRentalCar(GameData::ChallengeLevelAwardCar.Get());
        // Off to the rental yard, the visit is over: later visits and the map's cars are no challenge's.
        GameData::CarRandomListType.Set(BuyCarListType::Road);
        CloseState = Closed;
        ClosePopup();
    } else {
        VukPopupBase::ClickChildBtn(name);
    }
}

void GameIdentifyFinishPopup::OpenExitAffirm()
{
    if (!VukFramework::VukDialogManager::Instance)
        return;
    if (auto* affirm = VukFramework::VukDialogManager::Instance->CreatePopup<GameExitPerspectiveAffirmPopup>(
            GameExitPerspectiveAffirmPopup::TemplatePath))
        affirm->PopupType = false;
}

// Marks each price-lowering problem as found and replays the opening, which then grades as
// Perfect. Drawings and gems are paid only when the popup goes, so the payout uses the improved
// result.
void GameIdentifyFinishPopup::RvRenegotiate(bool success)
{
    if (!success || !SelfCar)
        return;
    for (const auto& ope : SelfCar->AllOpeList)
        if (ope && ope->IdentifyType == 2)
            ope->IdentifyState = 1;
    // The whole opening again on the live popup: what the last run left going ends first.
    engine::StopSequences(*this);
    // Ends tweens tied to the popup, such as the fair-price count, which would otherwise write
    // over the refilled texts.
    engine::tween::Kill(*this);
    ClearRows();
    ProcessStart();
}

void GameIdentifyFinishPopup::RvRecruitCar(bool success)
{
    if (success)
        OnRecruitCar(true);
}

void GameIdentifyFinishPopup::AppendRecruit(bool rewarded)
{
    auto& game = GameData::Instance();
    // Checked before an id is drawn, so a recruit that cannot be stored does not use one up.
    if (!m_SelfLevelData || !SelfConfig || !game.SlotSaveData)
        return;
    auto recruit = std::make_shared<RecruitCar>();
    // The saved counter holds the next free id: at 7 this recruit becomes 7 and the counter moves
    // to 8, which keeps ids distinct between visits.
    recruit->Id = GameData::AllRecruitCars.Get();
    GameData::AllRecruitCars.Set(recruit->Id + 1);
    recruit->CarId = SelfConfig->Id;
    recruit->CurNum = 0;
    // The level sets both sizes; watching the ad selects the rewarded one.
    recruit->MaxNum = rewarded ? m_SelfLevelData->RvRecruitCarNum : m_SelfLevelData->FreeRecruitCarNum;
    game.SlotSaveData->RecruitCars.push_back(recruit);
    game.SaveSlotRecord();
}

void GameIdentifyFinishPopup::OnRecruitCar(bool rewarded)
{
    // Once the popup is closing, a second tap or a late ad reward must not add another recruit.
    if (State() != VukFramework::PopupState::Shown)
        return;
    if (CarsToCome() <= 0) {
        AppendRecruit(rewarded);
        CloseState = Leave;
    } else {
        // Cars remain, so leaving is confirmed in its own popup, but the recruit is recorded
        // whatever the answer there.
        OpenExitAffirm();
        AppendRecruit(rewarded);
    }
    ClosePopup();
}

// Buys another round on a level visit for the level's cash price, then closes with Continue. A
// call while the popup is not fully shown is ignored, so a double tap pays once.
void GameIdentifyFinishPopup::OnRVButton()
{
    if (!m_SelfLevelData || State() != VukFramework::PopupState::Shown)
        return;
    const float cost = m_SelfLevelData->ExpendValue;
    // Too little cash shows a tip and leaves the popup open with nothing spent. Having exactly the
    // price is enough.
    if (VukKeys::GetCurrency(Cash) < cost) {
        GameRvEvent::AssetRVTip("RV1001", "txt_not_cash_tips");
        return;
    }
    VukKeys::AddAsset(Cash, -cost, ExtraBatchReason);
    VukKeys::UpdateAssetBar(Cash, -cost, 0);
    if (MoneyValueText)
        VukFramework::GameAssetExpendTip::Show(MoneyValueText->transform().Position(), Cash, -cost);
    CloseState = Continue;
    ClosePopup();
    if (auto* manager = Manager())
        manager->OnBuyCarState();
    // Read in OnDestroy, which closes the books on the old round and reports the start of the new
    // one.
    m_CanOneMoreRound = true;
}

// ---- Paying out ----

void GameIdentifyFinishPopup::ProcessClose()
{
    // Paid before the base class begins to close, while the labels and images the gems fly from
    // still exist.
    PayOut();
    VukPopupBase::ProcessClose();
}

// Pays drawings of the car's star and turns those beyond the remaining room into gems. The room is
// read afresh at each call, and a perfect result calls this twice.
void GameIdentifyFinishPopup::PayDrawings(int awarded, engine::ui::Image* from)
{
    if (!SelfConfig)
        return;
    const int star = SelfConfig->CarStar;
    const Award award = CapByResidue(awarded, GameData::GetResidueDrawingSize(star), SelfConfig->UnlockDrawingGem);
    if (award.convertedGems > 0) {
        VukKeys::UpdateAssetBar(Gem, float(award.convertedGems), 0);
        VukKeys::AddAsset(Gem, float(award.convertedGems), ConvertReason);
        FlyGemsFrom(from ? &from->object() : nullptr);
    }
    // From here the manager holds the number kept, not the number promised, so a caller must read
    // AwardDrawingSize before this call.
    if (auto* manager = Manager())
        manager->AwardDrawingSize = award.drawings;
    GameData::SetDrawingSize(star, award.drawings);
}

void GameIdentifyFinishPopup::FlyGemsFrom(engine::Object* from)
{
    if (!from)
        return;
    VukFramework::ComFlyIconTool::FlyIcon(GameData::GetAssetIcon(Gem), from->transform().Position(), GemBar(), false);
}

// Hands over the award car if no problem was missed. It runs at the opening and again in PayOut;
// the second call just sets the same flag.
void GameIdentifyFinishPopup::PayChallenge()
{
    if (FoundCount() < int(opeDatas.size()))
        return;
    tCanPerfect = Perfect;
    auto& rentals = GameData::Instance().AllCarRentalDataDic;
    if (auto it = rentals.find(GameData::ChallengeLevelAwardCar.Get()); it != rentals.end() && it->second)
        it->second->SetIsLock(true);
    else
        engine::log::Error("GameIdentifyFinishPopup: no award car {}", GameData::ChallengeLevelAwardCar.Get());
}

void GameIdentifyFinishPopup::PayOut()
{
    // Once: a close may be asked for again while the first is under way, and the buy scene's own end may follow.
    if (m_Paid || !SelfConfig)
        return;
    // Set before anything is paid, so a repeated call during the payout finds it already done.
    m_Paid = true;
    // A challenge gives its car or nothing, with no drawings or gems.
    if (m_Challenge) {
        PayChallenge();
        VukFramework::SaveCadence::Now();
        return;
    }
    // The visit's own drawings are paid at every grade, Poor included.
    PayDrawings(Manager() ? Manager()->AwardDrawingSize : 0, AwardDrawingImage.Get());
    tCanPerfect = Grade(int(opeDatas.size()), FoundCount());
    if (tCanPerfect == Poor) {
        VukFramework::SaveCadence::Now();
        return;
    }
    // The extra drawings need a perfect result, while the gems below go to Good and Perfect alike.
    if (tCanPerfect == Perfect)
        PayDrawings(int(SelfConfig->DrawingExtraReward), ExtraAwardImage.Get());
    const auto* config = GameConfig::Instance();
    // Without a config the limit is 0, and so no gems are paid.
    const int limit = config ? config->BuyCarGemUpperLimit : 0;
    const int today = GameData::BuyCarGemSize();
    const int gems = GemsUnderDailyCap(int(SelfConfig->GemReward), today, limit);
    VukKeys::UpdateAssetBar(Gem, float(gems), 0);
    VukKeys::AddAsset(Gem, float(gems), tCanPerfect == Perfect ? PerfectReason : GoodReason);
    // Counts only this reward towards the daily limit. Gems converted from surplus drawings are
    // not added to it.
    GameData::SetBuyCarGemSize(today + gems);
    FlyGemsFrom(AwardGemSize ? &AwardGemSize->object() : nullptr);
    VukFramework::SaveCadence::Now();
}

void GameIdentifyFinishPopup::OnDestroy()
{
    // A popup that goes without closing (its scene unloading) still pays what it showed.
    PayOut();
    // The stage goes with the popup, even when it came from the buy scene.
    if (ShowCar)
        ShowCar->object().Destroy();
    // Reported once, and after PayOut, so the listener gets the final grade along with the way the
    // popup was closed.
    if (!m_Reported) {
        m_Reported = true;
        if (CloseStateAc)
            CloseStateAc(CloseState, tCanPerfect);
    }
    if (m_CanOneMoreRound) {
        // The finished round is reported with its length in whole seconds, then the clock restarts
        // so that the next round is timed from here.
        if (auto* manager = Manager()) {
            const int spent = int(engine::Time::Now() - manager->StartTime);
            GameData::Instance().SendBuyCarEvent(4, "", 0, 0, spent, nullptr);
            manager->StartTime = float(engine::Time::Now());
        }
        // The visit count goes up before the start event is sent, so the new round is already
        // included.
        GameData::EnterBuyCarNum.Set(GameData::EnterBuyCarNum.Get() + 1);
        GameData::SendStartBuyEvent(true);
    }
    VukPopupBase::OnDestroy();
}
