/*
 * Raises a handbook car's level by spending drawings of its star, and shows what each level adds.
 * The opener has to set handbookData and CarData first; ProcessStart then looks for the car's
 * challenge, builds the level rows once and calls StartUI, which runs again after a level-up to
 * redraw the state. Clicks arrive by name in ClickChildBtn. A level-up changes the drawings, the
 * level and the earnings bonus before it refreshes the open handbook and this popup, so both show
 * the new values.
 */
#include "progression/handbook/GameIllustratedHandbookLvUpPopup.h"

#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarIllustratedHandbook.h"
#include "data/config/GameConfig.h"
#include "data/meta/ChallengeLevelData.h"
#include "data/rental/CarRentalData.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/keys/VukKeys.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/save/SaveCadence.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/util/ViewRefs.h"
#include "progression/handbook/GameIllustratedHandbookItem.h"
#include "progression/handbook/GameIllustratedHandbookPopup.h"
#include "progression/handbook/HandbookRules.h"

using VukFramework::GameLocalization;
using VukFramework::VukKeys;
using VukFramework::views::SetShown;
using VukFramework::views::SetText;

namespace {

constexpr const char* RowKey = "txt_illustrated_handbook_tip5";
constexpr const char* ChallengeKey = "txt_illustrated_handbook_tip6";
constexpr const char* AceKey = "txt_illustrated_handbook_tip7";
constexpr const char* LevelLockKey = "txt_buy_car_level_lock";

GameIllustratedHandbookPopup* Handbook()
{
    return GameIllustratedHandbookPopup::instance.Get();
}

} // namespace

// Without both the handbook entry and the car, m_Started stays false, and StartUI, LvUpButtonClick
// and SetSkinSwitchToggle return at once.
void GameIllustratedHandbookLvUpPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    if (!handbookData || !CarData)
        return;
    m_Started = true;
    ChallengeLevel = 0;
    ChallengeLevelName.clear();
    bool matched = false;
    // The whole table is walked, so if two levels match, the later one gives both the number and
    // the name.
    for (const auto& [id, level] : GameData::Instance().AllChallengeLevelData)
        if (level && level->lockType == ChallengeLevelData::LockByHandbookLevel && level->levelCarId == CarData->Id) {
            ChallengeLevel = level->lockValue;
            ChallengeLevelName = level->levelName();
            matched = true;
        }
    SetShown(GoChallengeButton, matched);
    // The rows must exist before StartUI, which colours them by the level reached.
    BuildRows();
    // Stars are only hidden here, never shown: with a CarStar of 3 and five star objects, indexes
    // 3 and 4 go. A negative star counts as 0 and hides them all.
    for (size_t i = size_t(std::max(CarData->CarStar, 0)); i < CarStars.size(); ++i)
        SetShown(CarStars[i], false);
    StartUI();
}

// Key 0 gets no row. With six entries the levels run from 0 to 5 and the rows from 1 to 5, so
// dataItems[i] stands for level i + 1 as long as each row has its text.
void GameIllustratedHandbookLvUpPopup::BuildRows()
{
    dataItems.clear();
    if (!itmeContent || dataItem.empty())
        return;
    const int count = int(handbookData->AllLvData.size());
    const auto ace = GameData::Instance().GetCarRentalData(CarData->Id, 0);
    for (int key = 1; key < count; ++key) {
        auto row = handbookData->AllLvData.find(key);
        // A level missing from the table still gets its row, with a bonus of 0.
        const float bonus = row != handbookData->AllLvData.end() && row->second ? row->second->PropertyValue : 0;
        std::string text = engine::Format(GameLocalization::Get(RowKey), key, engine::ShortestFloat(bonus));
        if (ChallengeLevel > 0 && key == ChallengeLevel)
            text += " " + engine::Format(GameLocalization::Get(ChallengeKey), ChallengeLevelName);
        // The ace car is named on the last row only, since reaching that level is what turns the
        // skin switch on.
        if (key == count - 1 && ace)
            text += " " + engine::Format(GameLocalization::Get(AceKey), ace->CarRentalName());
        engine::Object* made = engine::Resources::Instantiate(dataItem, itmeContent.Get());
        auto texts = made ? made->GetAllInChildren<engine::ui::Text>(true) : std::vector<engine::ui::Text*>{};
        if (texts.empty())
            continue;
        texts.front()->SetText(text);
        dataItems.emplace_back(texts.front());
    }
    itmeContent->SetActive(true);
}

void GameIllustratedHandbookLvUpPopup::StartUI()
{
    if (!m_Started)
        return;
    const int star = CarData->CarStar;
    const int level = handbookData->Lv();
    // Levels count from 0, so six entries make level 5 the top.
    const bool top = level >= int(handbookData->AllLvData.size()) - 1;
    SetShown(LookButton, false);
    if (CarImage)
        CarImage->SetSprite(
            engine::Library<engine::ui::Sprite>::Get(GameIllustratedHandbookItem::PicturePath(*CarData)));
    // A negative star becomes a huge size_t and fails this check too, which leaves the background
    // as it was.
    if (CarBgImage && size_t(star) < bgSprite.size())
        CarBgImage->SetSprite(bgSprite[size_t(star)]);
    SetText(CarNameText, CarData->CarName());
    SetText(CarProfitText, VukKeys::GetStringStr(CarData->carEarnings, 1));
    SetText(CarProfitAddText, "+" + engine::ShortestFloat(handbookData->ValueData()));
    // At level 2, indexes 0 and 1 (levels 1 and 2) take the reached colour, and index 2 onwards
    // the other.
    for (size_t i = 0; i < dataItems.size(); ++i)
        if (dataItems[i])
            dataItems[i]->SetColor(ItemColor[int(i) >= level ? 1 : 0]);
    const auto row = handbookData->NowLvData();
    // At the top, or without a row, the need is 0, so seven drawings would read 7/0 in the colour
    // for enough.
    const int need = row && !top ? row->ExpendValue : 0;
    SetText(lvUpButtonText, engine::Format("{0}/{1}", GameData::GetDrawingSize(star), need));
    if (lvUpButtonText)
        lvUpButtonText->SetColor(PriceColors[GameData::GetDrawingSize(star) >= need ? 0 : 1]);
    if (LvUpButtonIcon)
        LvUpButtonIcon->SetSprite(
            engine::Library<engine::ui::Sprite>::Get(engine::Format("Icons/icon_drawing_{0}", star)));
    SetShown(LvUpButton, !top);
    SetShown(SkinSwitchContent, top);
    if (top) {
        if (item)
            item->SetType(item->NowType);
        SetShown(SkinSwitchOn, CarData->SkinSwitch() == 1);
    }
}

void GameIllustratedHandbookLvUpPopup::LvUpButtonClick()
{
    if (!m_Started)
        return;
    const int star = CarData->CarStar;
    // This row is read before the raise and gives the price. The bonus comes from a second
    // NowLvData call after SetLv, so it belongs to the level just reached.
    const auto row = handbookData->NowLvData();
    if (!row || GameData::GetDrawingSize(star) < row->ExpendValue) {
        VukFramework::VukTipMessage::Show(GameLocalization::Get(GameIllustratedHandbookItem::NoDrawingsTip), {},
                                          GameIllustratedHandbookItem::TipStartY);
        return;
    }
    const int count = int(handbookData->AllLvData.size());
    if (handbookData->Lv() >= count - 1)
        return;
    const int spend = row->ExpendValue;
    GameData::SetDrawingSize(star, -spend);
    GameData::SetResidueDrawingSize(star, -spend, false);
    handbookData->SetLv(handbookData->Lv() + 1);
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(GameIllustratedHandbookPopup::LevelUpSound, VukFramework::SoundLayer::Main);
    if (auto reached = handbookData->NowLvData())
        handbookData->SetValueData(handbookData->ValueData() + reached->PropertyValue);
    // Saving waits until the drawings, the level and the bonus have all changed, so that no
    // half-made level-up is written.
    VukFramework::SaveCadence::Now();
    VukFramework::views::PlayEffect(shengJiEffect);
    if (auto* open = Handbook()) {
        // Drawings are shared by all cars of a star, so the other cards have to be redrawn as well
        // as this one.
        open->UpdataDrawingUi();
        open->SetTopTip();
    }
    // With six entries this holds on reaching level 5. The switch is turned on before StartUI,
    // which then picks the picture and sets the card's type again with the switch already on.
    if (handbookData->Lv() + 1 == count) {
        SetShown(LvUpButton, false);
        if (item)
            item->SetType(IllustratedhandbookType::Defeat);
        CarData->SetSkinSwitch(1);
    }
    StartUI();
    VukFramework::VukEvents::HandBoolLvAc.Raise(CarData->Id, handbookData->Lv());
}

void GameIllustratedHandbookLvUpPopup::SetSkinSwitchToggle(bool on)
{
    if (!m_Started)
        return;
    CarData->SetSkinSwitch(on ? 1 : 0);
    SetShown(SkinSwitchOn, on);
    if (CarImage)
        CarImage->SetSprite(
            engine::Library<engine::ui::Sprite>::Get(GameIllustratedHandbookItem::PicturePath(*CarData)));
    if (item)
        item->setCarImage();
}

void GameIllustratedHandbookLvUpPopup::GoChallengelevel()
{
    // Without a game config the challenge opens from level 6.
    const float unlock = GameConfig::Instance() ? GameConfig::Instance()->ChallengeUnlockLevel : 6;
    if (float(GameData::Level.Get()) >= unlock) {
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            dialogs->CreateNewDialog(ChallengePopup);
        return;
    }
    VukFramework::VukTipMessage::Show(engine::Format(GameLocalization::Get(LevelLockKey), unlock), {},
                                      GameIllustratedHandbookItem::TipStartY);
}

void GameIllustratedHandbookLvUpPopup::LookButtonOnClick()
{
    if (!CarData)
        return;
    GameIllustratedHandbookItem::ShowInShowcase(CarData->Id);
    ClosePopup();
}

void GameIllustratedHandbookLvUpPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    if (auto* open = Handbook())
        open->SetCardMark(false);
}

// The base handles every click first; this popup's own buttons answer only while it is fully
// shown. The toggle asks for the opposite of the stored switch, and any value other than 1 counts
// as off.
void GameIllustratedHandbookLvUpPopup::ClickChildBtn(const std::string& name)
{
    VukPopupBase::ClickChildBtn(name);
    if (State() != VukFramework::PopupState::Shown)
        return;
    if (name == "LvUpButton")
        LvUpButtonClick();
    else if (name == "GoChallengeButton")
        GoChallengelevel();
    else if (name == "LookButton")
        LookButtonOnClick();
    else if (name == "SkinSwitchToggle" && CarData)
        SetSkinSwitchToggle(CarData->SkinSwitch() != 1);
}
