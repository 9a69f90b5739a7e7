/*
 * Draws one car's card in the handbook and handles unlocking it with drawings. OnStart picks a
 * starting state from the car's lock and level, and SetType switches states by hiding the optional
 * parts and showing those of the new one; DrawingPanel fills in the cost and the level-up button
 * for the two states that can still progress. PopupButtonClick pays for the first level on the
 * card itself and flips it to its new state, while later levels are left to a separate popup. A
 * car without handbook data counts as level 0.
 */
#include "progression/handbook/GameIllustratedHandbookItem.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/rental/CarRentalData.h"
#include "data/state/GameSavedState.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "flow/SceneController.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/UiRegion.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/util/ViewRefs.h"
#include "progression/RewardFlight.h"
#include "progression/handbook/GameIllustratedHandbookLvUpPopup.h"
#include "progression/handbook/GameIllustratedHandbookPopup.h"
#include "progression/handbook/HandbookRules.h"

using VukFramework::GameLocalization;
using VukFramework::VukKeys;
using VukFramework::views::SetShown;

namespace {

constexpr const char* UnknownName = "?  ?  ?";
constexpr const char* LevelNameKey = "txt_illustrated_handbook_card_lv";
constexpr const char* TopLevelKey = "txt_illustrated_handbook_max";
constexpr const char* UnlockKey = "txt_illustrated_handbook_unlock";
constexpr const char* LevelUpKey = "txt_illustrated_handbook_levelup";
constexpr const char* ShowKey = "txt_popup_illustrated_show_carsize";
constexpr const char* UnlockReason = "图鉴解锁";
constexpr float PulseGrow = 1.1f;
constexpr float PulsePause = 0.3f;
// One half of the flip, so a whole turn takes 0.4 seconds.
constexpr float FlipSeconds = 0.2f;
constexpr float CanvasFade = 0.2f;
constexpr int ShowReturnsToMap = 0;
constexpr int PlainCar = -1;

// Depth first, in child order.
void Descendants(engine::Object& object, std::vector<engine::Object*>& out)
{
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        out.push_back(&object.Child(i));
        Descendants(object.Child(i), out);
    }
}

GameIllustratedHandbookPopup* Handbook()
{
    return GameIllustratedHandbookPopup::instance.Get();
}

void PlayLevelUpSound()
{
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(GameIllustratedHandbookPopup::LevelUpSound, VukFramework::SoundLayer::Main);
}

} // namespace

std::shared_ptr<CarIllustratedHandbook> GameIllustratedHandbookItem::HandbookData() const
{
    const auto& books = GameData::Instance().AllCarIllustratedHandbookDic;
    auto it = books.find(carID);
    return it != books.end() ? it->second : nullptr;
}

int GameIllustratedHandbookItem::Star() const
{
    return carConfig ? carConfig->CarStar : 1;
}

// With the skin switch on, the first of the two rental pictures that the library really holds is
// taken; if neither is there, or the switch is off, the car's icon serves.
std::string GameIllustratedHandbookItem::PicturePath(const CarConfig& car)
{
    if (car.SkinSwitch() != 0)
        if (auto ace = GameData::Instance().GetCarRentalData(car.Id, 0)) {
            for (const std::string& path : {ace->CarRentalImage1(), ace->CarRentalImage()})
                if (engine::Library<engine::ui::Sprite>::Has(path))
                    return path;
        }
    return car.CarIcon();
}

void GameIllustratedHandbookItem::OnStart()
{
    if (!carConfig)
        return;
    // The star row keeps its first CarStar stars: the row itself counts first, then its stars in order.
    if (starContent) {
        // The content itself sits at index 0, so stars run from 1: with CarStar 3, entries 0 to 3
        // stay and those from 4 on are hidden. A negative count is taken as 0. Descendants are
        // counted at every depth, so a child placed under a star would take up a star's place.
        std::vector<engine::Object*> row{starContent.Get()};
        Descendants(*starContent, row);
        for (size_t i = size_t(std::max(carConfig->CarStar, 0)) + 1; i < row.size(); ++i)
            row[i]->SetActive(false);
    }
    // A type other than Defeat set beforehand, such as Show, is kept. Otherwise the rules choose
    // by lock, level and number of levels, and when they name none the card stays as it is.
    if (NowType != IllustratedhandbookType::Defeat)
        return;
    auto book = HandbookData();
    const int level = book ? book->Lv() : 0;
    const int count = book ? int(book->AllLvData.size()) : 0;
    if (auto type = handbook::StartType(GameData::GetCarLock(carID), level, count))
        SetType(*type);
}

// Index 0 is the background of cars not yet unlocked, and a star count picks the others. An index
// past the list changes nothing.
void GameIllustratedHandbookItem::BackgroundAt(size_t index)
{
    if (bgImage && index < bgSprite.size())
        bgImage->SetSprite(bgSprite[index]);
}

void GameIllustratedHandbookItem::ShowPicture(std::shared_ptr<engine::ui::Sprite> sprite, glm::vec4 colour)
{
    if (!carImage)
        return;
    carImage->SetSprite(std::move(sprite));
    carImage->SetPreserveAspect(true);
    carImage->SetColor(colour);
}

void GameIllustratedHandbookItem::setCarImage()
{
    if (carConfig)
        ShowPicture(engine::Library<engine::ui::Sprite>::Get(PicturePath(*carConfig)), glm::vec4(1));
}

// Starts from a blank card: the listed parts go off, then the state turns on its own.
// LockNewImage, RedTipImage and LookButton are not in that list, so a new state has to set them
// itself, directly or through DrawingPanel.
void GameIllustratedHandbookItem::SetType(IllustratedhandbookType type)
{
    NowType = type;
    for (const auto& part : {AwardContent, UnlockContent, LockContent, ShowContent, Voluntarily, Challenge, TopMark})
        SetShown(part, false);
    if (!carConfig)
        return;
    const auto book = HandbookData();
    const int level = book ? book->Lv() : 0;
    const std::string name = carConfig->CarName();
    const std::string levelled = engine::Format(GameLocalization::Get(LevelNameKey), name, level);
    auto named = [&](const std::string& text, glm::vec4 colour) {
        if (carName) {
            carName->SetText(text);
            carName->SetColor(colour);
        }
    };
    switch (type) {
    // At the top level nothing is left to buy, so the level-up button gives way to the top mark
    // and the look button.
    case IllustratedhandbookType::Defeat:
        named(levelled, lockCarNameColor);
        BackgroundAt(size_t(Star()));
        setCarImage();
        SetShown(RedTipImage, false);
        SetShown(LockContent, true);
        SetChallengeImage();
        SetShown(Voluntarily, true);
        SetShown(LookButton, true);
        SetShown(TopMark, true);
        if (LvUpButton)
            LvUpButton->object().SetActive(false);
        if (LocokText)
            LocokText->SetText(GameLocalization::Get(TopLevelKey));
        if (LockImage && size_t(Star() - 1) < DrawingSprites.size())
            LockImage->SetSprite(DrawingSprites[size_t(Star() - 1)]);
        // A new mark once, then never again.
        SetShown(LockNewImage, carConfig->FirstIllustrated());
        if (carConfig->FirstIllustrated())
            carConfig->SetFirstIllustrated(0);
        break;
    case IllustratedhandbookType::NoLock:
        named(UnknownName, glm::vec4(1));
        BackgroundAt(0);
        ShowPicture(carLockSprite, glm::vec4(1));
        if (lockCarText)
            lockCarText->SetText(carConfig->LockType());
        SetShown(UnlockContent, true);
        SetShown(LockNewImage, false);
        SetShown(RedTipImage, false);
        SetShown(LookButton, false);
        break;
    case IllustratedhandbookType::Lock:
        named(name, lockCarNameColor);
        BackgroundAt(0);
        // This draws the picture in white, so it has to run before the shade is applied.
        DrawingPanel();
        // Met but not unlocked: the car stands in the shade of its card until its drawings are in.
        if (carImage)
            carImage->SetColor(knownPictureColor);
        SetShown(LockContent, true);
        break;
    case IllustratedhandbookType::LevelUp:
        named(levelled, lockCarNameColor);
        BackgroundAt(size_t(Star()));
        SetShown(Voluntarily, true);
        DrawingPanel();
        SetShown(LockContent, true);
        break;
    case IllustratedhandbookType::Award: break;
    case IllustratedhandbookType::Show:
        named(name, lockCarNameColor);
        BackgroundAt(size_t(Star()));
        setCarImage();
        SetShown(ShowContent, true);
        SetShown(LockNewImage, false);
        SetShown(RedTipImage, false);
        SetShown(LookButton, false);
        if (ShowText)
            ShowText->SetText(engine::Format(GameLocalization::Get(ShowKey), GameData::CarGainSize(carID).Get()));
        break;
    }
}

// Needs carConfig, which SetType has checked. Lock and LevelUp share it; the button ends up
// showing held against needed drawings, and pulsing when they suffice.
void GameIllustratedHandbookItem::DrawingPanel()
{
    // The new mark is shown once and takes the place of the challenge mark, which can appear from
    // the next drawing of the card on.
    if (carConfig->FirstIllustrated()) {
        SetShown(LockNewImage, true);
        carConfig->SetFirstIllustrated(0);
        SetShown(Challenge, false);
    } else {
        SetShown(LockNewImage, false);
        SetChallengeImage();
    }
    setCarImage();
    // The sprite for a star count sits one lower. A count of 0 turns into a huge index in size_t
    // and fails the test.
    if (LockImage && size_t(Star() - 1) < DrawingSprites.size())
        LockImage->SetSprite(DrawingSprites[size_t(Star() - 1)]);
    SetShown(LookButton, false);
    SetShown(RedTipImage, false);
    if (!LvUpButton)
        return;
    LvUpButton->object().SetActive(true);
    const auto book = HandbookData();
    if (ActionText)
        ActionText->SetText(GameLocalization::Get(book && book->Lv() > 0 ? LevelUpKey : UnlockKey));
    const auto row = book ? book->NowLvData() : nullptr;
    const int drawings = GameData::GetDrawingSize(Star());
    const int need = row ? row->ExpendValue : 0;
    if (LocokText)
        LocokText->SetText(engine::Format("{0}/{1}", drawings, need));
    // Picks button sprite 0 when short and 1 when enough: 3 held of 5 reads 3/5 and takes sprite
    // 0. Without a level row the need is 0, which counts as met.
    const bool enough = drawings >= need;
    if (size_t(enough) < LockButtonSprites.size())
        LvUpButton->SetSprite(LockButtonSprites[size_t(enough)]);
    // An earlier drawing may have left the pulse running, so it is stopped and the button put back
    // to its normal size.
    if (!enough) {
        engine::tween::Kill(LvUpButton->object());
        LvUpButton->transform().SetLocalScale(1);
        return;
    }
    OpenLockButtonAnim(PulsePause);
    SetShown(RedTipImage, true);
    if (auto* book2 = Handbook())
        book2->SetCardMark(true);
}

// One challenge level that is for this car and opens by handbook level is enough to turn the mark
// on.
void GameIllustratedHandbookItem::SetChallengeImage()
{
    bool found = false;
    for (const auto& [id, level] : GameData::Instance().AllChallengeLevelData)
        if (level && level->levelCarId == carID && level->lockType == ChallengeLevelData::LockByHandbookLevel)
            found = true;
    SetShown(Challenge, found);
}

void GameIllustratedHandbookItem::OpenLockButtonAnim(float duration)
{
    if (!LvUpButton)
        return;
    engine::Object& button = LvUpButton->object();
    // One pulse at a time: a redraw starts it afresh rather than stacking another.
    engine::tween::Kill(button);
    button.transform().SetLocalScale(1);
    // The duration covers one way: with 0.3 the button grows to 1.1 and shrinks back in 0.6
    // seconds, repeating until the tween is killed.
    engine::tween::Scale(button.transform(), PulseGrow, duration)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::Ease::InOutSine);
}

// Opens the level-up popup without spending anything and hands it this card, its car and the
// handbook data. Returns null when the popup could not be created.
GameIllustratedHandbookLvUpPopup* GameIllustratedHandbookItem::UnlockButtonClick()
{
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    if (!dialogs)
        return nullptr;
    auto* popup =
        dialogs->CreatePopup<GameIllustratedHandbookLvUpPopup>(GameIllustratedHandbookLvUpPopup::TemplatePath);
    if (!popup)
        return nullptr;
    popup->handbookData = HandbookData();
    popup->CarData = carConfig;
    popup->item = this;
    return popup;
}

// Beyond level 0 the popup takes over. At level 0 the unlock is done here: check the drawings,
// then spend, raise the level, reward, save, and only then animate and tell listeners.
void GameIllustratedHandbookItem::PopupButtonClick()
{
    auto book = HandbookData();
    if (!book || !carConfig)
        return;
    if (book->Lv() > 0) {
        UnlockButtonClick();
        if (auto* open = Handbook())
            open->SetCardMark(false);
        return;
    }
    const auto first = book->NowLvData();
    const int star = Star();
    if (!first || GameData::GetDrawingSize(star) < first->ExpendValue) {
        VukFramework::VukTipMessage::Show(GameLocalization::Get(NoDrawingsTip), {}, TipStartY);
        return;
    }
    // Stops before anything is spent when there is no further level: with a single row, level 0 is
    // already the last.
    if (book->Lv() >= int(book->AllLvData.size()) - 1)
        return;
    const int spend = first->ExpendValue;
    GameData::SetDrawingSize(star, -spend);
    GameData::SetResidueDrawingSize(star, -spend, false);
    book->SetLv(book->Lv() + 1);
    PlayLevelUpSound();
    VukKeys::UpdateAssetBar(VukKeys::AssetKey_Gem, float(carConfig->UnlockGem), 0);
    VukKeys::AddAsset(VukKeys::AssetKey_Gem, float(carConfig->UnlockGem), UnlockReason);
    if (LvUpButton)
        RewardFlight::ToBar(VukKeys::AssetKey_Gem, LvUpButton->object());
    // Asked for again after the level has gone up, so that the property value added to the total
    // is that of the level just reached.
    if (auto reached = book->NowLvData())
        book->SetValueData(book->ValueData() + reached->PropertyValue);
    // Saved once the drawings, level, gems and value have all changed, so they are stored together
    // and ahead of the animation.
    VukFramework::SaveCadence::Now();
    if (auto* open = Handbook())
        open->UpdataDrawingUi();
    engine::StartSequence(*this, CardAnim());
    // The flip redraws the card later, and DrawingPanel can set the mark again if the drawings
    // already suffice for the next level.
    if (auto* open = Handbook())
        open->SetCardMark(false);
    VukFramework::VukEvents::HandBoolLvAc.Raise(carID, book->Lv());
}

// Turns the card edge-on, changes its content while it cannot be seen, then turns it back.
engine::Sequence GameIllustratedHandbookItem::CardAnim()
{
    if (!bgImage)
        co_return;
    engine::Transform& face = bgImage->transform();
    engine::tween::LocalRotate(face, {0, -90, 0}, FlipSeconds).SetEase(engine::Ease::InOutSine);
    co_await engine::Seconds(FlipSeconds);
    SetType(IllustratedhandbookType::LevelUp);
    engine::tween::LocalRotate(face, {0, 0, 0}, FlipSeconds).SetEase(engine::Ease::InOutSine);
    co_await engine::Seconds(FlipSeconds);
}

// Takes the car as a parameter instead of reading the card's own. The handbook object is switched
// off here rather than closed.
void GameIllustratedHandbookItem::ShowInShowcase(const std::string& carId)
{
    if (SceneController::Instance)
        SceneController::Instance->EnterScene(VukFramework::SceneId::CarsShow);
    GameData::CarShowType.Set(ShowReturnsToMap);
    VukFramework::VukEvents::MoveCanvasAc.Raise(VukFramework::UiRegion::AllCanvas, false, CanvasFade);
    if (auto* open = Handbook())
        open->object().SetActive(false);
    GameData::CarsShowID.Set(carId);
    GameData::CarsShowTrumpIndex.Set(PlainCar);
}

void GameIllustratedHandbookItem::LookButtonOnClick()
{
    ShowInShowcase(carID);
}
