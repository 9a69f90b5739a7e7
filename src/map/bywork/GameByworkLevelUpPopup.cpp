/*
 * Draws one shop's upgrade page and carries out its buttons. ProcessStart takes over the canvas
 * and fills the page through UpdateUi, which also redraws everything after a level is bought.
 * Button taps arrive by name in ClickChildBtn, which starts the level-up, opens the manager's
 * popup or swaps this page for the shop list. GameArea has to be set before ProcessStart, since
 * without it UpdateUi leaves the template as it is. Closing gives the canvas back and tells the
 * shop.
 */
#include "map/bywork/GameByworkLevelUpPopup.h"

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/car/CarDealerLever.h"
#include "data/rental/ByworkConfig.h"
#include "data/rental/ByworkData.h"
#include "data/rental/ByworkLv.h"
#include "engine/core/Format.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "flow/GameExpControl.h"
#include "flow/GameExpWidget.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/FlyEffects.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"
#include "map/areas/ByworkHooks.h"
#include "map/areas/GameBdAreaBywork.h"
#include "map/bywork/ByworkUi.h"
#include "map/bywork/GameByworkPopup.h"

using namespace engine;
using VukFramework::GameLocalization;
using VukFramework::VukKeys;

namespace {

// "You get {0} level stars", before the stars themselves.
constexpr const char* RewardKey = "txt_bywork_reward_stars";

// Takes the raw share, the same value that multiplies the earnings, so callers pass 0.5 and not
// 50.
std::string Percent(float share)
{
    return Format("{0:0%}", share);
}

} // namespace

void GameByworkLevelUpPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 2, 0);
    UpdateUi();
}

void GameByworkLevelUpPopup::UpdateUi()
{
    if (!GameArea)
        return;
    // Comes before the data checks, so the manager is drawn even when the shop's rows are not
    // found. ByworkId must match the shop's AreaId, or the manager part is skipped.
    UpdateRoleShow(ByworkId);
    auto data = GameArea->byworkData();
    auto config = GameArea->byworkConfig();
    auto row = GameArea->byworkLv();
    if (!data || !config || !row)
        return;
    bywork::SetText(TitleText, data->ByworkName());
    bywork::SetText(DescribeText, data->ByworkDes());
    bywork::SetText(NowProfit, Percent(row->earningValue));
    const float basics = GameExpControl::GetLevelGld(GameData::Level.Get()).ByworkBasicsEarnings;
    // One cycle pays the share of a base amount that depends on the player's level, scaled here to
    // a minute. A share of 0.5, a base of 200 and a cycle of 30 seconds give 0.5 * 200 * 60 / 30 =
    // 200. A cycle of 0 reads as 0.
    const float perMinute = row->earningCycle > 0 ? row->earningValue * basics * 60 / row->earningCycle : 0;
    const std::string income =
        Format(GameLocalization::Get("txt_bywork_level_up_tip5"), VukKeys::GetStringStr(perMinute, 0));
    bywork::SetText(ProfitText, income);
    bywork::SetText(ProfitBText, income);
    bywork::SetSprite(ByworkImage, GameData::GetAreaIcon(GameArea->AreaId));
    const int level = data->Lv();
    const bool top = config->IsMaxLv(level);
    auto setActive = [](const Ref<Object>& o, bool on) {
        if (o)
            o->SetActive(on);
    };
    setActive(MaxLevelProfitContent, top);
    setActive(MaxLevelContent, top);
    setActive(NowProfitContent, !top);
    setActive(NowLevelContent, !top);
    // The object to hide is two levels above the price text, so both parents are checked on the
    // way up.
    if (ButtonText && ButtonText->object().Parent() && ButtonText->object().Parent()->Parent())
        ButtonText->object().Parent()->Parent()->SetActive(!top);
    // At the top level these texts keep their old values; there is no next row to read, and the
    // parts for lower levels were switched off above.
    if (!top) {
        auto next = config->GetByworkLv(level + 1);
        bywork::SetText(LestProfit, next ? Percent(next->earningValue) : "");
        const std::string lv = VukFramework::GameLocalization::Get("txt_areaUpgrader_tip1");
        bywork::SetText(NowLevel, Format(lv, level));
        bywork::SetText(LestLevel, Format(lv, level + 1));
        bywork::SetText(ButtonText, VukKeys::GetStringStr(GameArea->Cost(), 0));
        if (ButtonText)
            ButtonText->SetColor(GameArea->CanAfford() ? bywork::PriceInk : bywork::ShortInk);
    }
    // Both income texts hold the same words, and only this one's parent is shown.
    bywork::SetParentActive(ProfitBText, true);
    bywork::SetParentActive(ProfitText, false);
    setActive(StarContent, row->level < data->MaxLv());
    setStarObj();
}

// Shows what the next level will give, not what the current one gave. With an AwardValue of 3 and
// five star objects, the first three are lit. A value above the number of objects lights them all,
// and the text still gives the full amount. At the top level nothing is changed.
void GameByworkLevelUpPopup::setStarObj()
{
    auto config = GameArea ? GameArea->byworkConfig() : nullptr;
    if (!config || config->IsMaxLv(GameArea->Level()))
        return;
    auto next = config->GetByworkLv(GameArea->Level() + 1);
    for (size_t i = 0; i < StarObjs.size(); ++i)
        if (StarObjs[i])
            StarObjs[i]->SetActive(next && int(i) < next->AwardValue);
    const int stars = next ? next->AwardValue : 0;
    bywork::SetText(StarText, engine::Format(GameLocalization::Count(RewardKey, stars), stars));
}

// Serves both the page's own refresh and the callback from the manager's popup, so an id that
// belongs to another shop is ignored.
void GameByworkLevelUpPopup::UpdateRoleShow(const std::string& id)
{
    if (!GameArea || id != GameArea->AreaId)
        return;
    auto employee = GameArea->RoleData();
    if (!employee)
        return;
    bywork::SetSprite(RoleImage, employee->GetIcon());
    // The manager is a person: the name reads under the "Manager" caption, not the shop's title once more.
    bywork::SetText(RoleName, employee->GetName());
    // A manager not yet hired keeps a face of its own; the tag beside it says so, where a hired one's level reads.
    const bool hired = employee->Lv() > 0;
    bywork::SetParentActive(RoleLevelText, true);
    bywork::SetText(RoleLevelText, hired ? Format(GameLocalization::Get("txt_areaUpgrader_tip1"), employee->Lv())
                                         : GameLocalization::Get("txt_bywork_not_hired"));
    if (RoleImage)
        RoleImage->SetMaterial(nullptr);
    if (RoleIconBtn)
        RoleIconBtn->SetActive(bool(ByworkHooks::OpenEmployeeLevel));
}

void GameByworkLevelUpPopup::LevelUp()
{
    if (!GameArea || GameArea->IsLocked() || GameArea->IsMaxLevel())
        return;
    auto row = GameArea->byworkLv();
    // Currency and cost are read before the upgrade, because afterwards the shop answers for its
    // new level.
    const std::string currency = row ? row->expendType : std::string();
    const float cost = GameArea->Cost();
    // A refused upgrade ends here, with no tip, sound, effect or stars.
    if (!GameArea->LevelUp())
        return;
    if (cost > 0 && ButtonText)
        VukFramework::GameAssetExpendTip::Show(ButtonText->transform().Position(), currency, -cost);
    if (auto* sound = VukFramework::VukSoundManager::Instance)
        sound->PlaySound(LevelUpSound, VukFramework::SoundLayer::Main);
    if (Object* fx = GameArea->LevelUpEffect.Get()) {
        fx->SetActive(true);
        if (auto* ps = fx->GetInChildren<ParticleSystem>(true))
            ps->Play();
    }
    // The row is read again, so the stars come from the level just reached. Going from 4 to 5 adds
    // level 5's AwardValue, the number setStarObj showed beforehand.
    if (auto reached = GameArea->byworkLv())
        GameExpControl::AddExp(float(reached->AwardValue));
    if (StarContent && GameExpControl::Instance && GameExpControl::Instance->levelTxt)
        VukFramework::ComFlyIconTool::FlyIcon(VukFramework::FlyEffects::AssetIcon(VukKeys::AssetKey_LevelStar),
                                              StarContent->transform().Position(),
                                              GameExpControl::Instance->levelTxt->transform().Position(), false);
    UpdateUi();
}

void GameByworkLevelUpPopup::ClickChildBtn(const std::string& name)
{
    if (name == "LevelUp") {
        // A tap while the page is still opening or already closing buys nothing.
        if (State() == VukFramework::PopupState::Shown)
            LevelUp();
        return;
    }
    if (name == "RoleIconBtn") {
        if (ByworkHooks::OpenEmployeeLevel && GameArea) {
            // The manager's popup may call back after this page is gone, so the callback checks a
            // reference of its own instead of using this.
            Ref<GameByworkLevelUpPopup> self = this;
            ByworkHooks::OpenEmployeeLevel(GameArea->roleId(), [self](const std::string& id) {
                if (self)
                    self->UpdateRoleShow(id);
            });
        }
        return;
    }
    if (name == "ListBtn") {
        // The list of every shop opens in this page's place.
        ClosePopup();
        if (auto* dialogs = VukFramework::VukDialogManager::Instance)
            dialogs->CreateNewDialog(GameByworkPopup::TemplatePath, false, true);
        return;
    }
    // Names not handled here go to the base class, so a new button needs its branch above this
    // call.
    VukPopupBase::ClickChildBtn(name);
}

void GameByworkLevelUpPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    // Undoes the call in ProcessStart; the last two numbers have to stay the same in both.
    ChangeCanvas(true, true, 2, 0);
    if (GameArea)
        GameArea->ProcessExit(GameArea->OpenType);
}
