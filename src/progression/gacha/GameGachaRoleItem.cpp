/*
 * Fills one row of the staff roster and opens the level-up popup for it. SetRoleDate stores the
 * employee and shows one of two looks, not yet hired or hired; a hired row then compares the cards
 * held with the number needed and shows either a progress bar or the level-up state. It ends by
 * having the open staff popup renew its red points, which asks isLvUP of the listed rows.
 */
#include "progression/gacha/GameGachaRoleItem.h"

#include "data/building/SpecialEmployee.h"
#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/util/ViewRefs.h"
#include "framework/util/VukExtensionTool.h"
#include "progression/gacha/GameGachaPopup.h"
#include "progression/gacha/GameGachaRoleLVPopup.h"

using VukFramework::views::SetShown;
using VukFramework::views::SetText;

namespace {

constexpr float BreatheSeconds = 0.3f;
// Indexed by rarity less one.
constexpr const char* RarityKeys[] = {"txt_gacha_role_type_rare", "txt_gacha_role_type_epic",
                                      "txt_gacha_role_type_legend"};

void ShowBust(const engine::Ref<engine::ui::Image>& image, const SpecialEmployee& employee)
{
    if (!image)
        return;
    image->SetSprite(engine::Library<engine::ui::Sprite>::Get(employee.GetRoleBusts()));
    // The template sizes the picture; the portraits are drawn larger than any one place shows them.
    image->SetPreserveAspect(true);
}

} // namespace

// Null while no staff popup is open, so callers have to check.
GameGachaPopup* GameGachaRoleItem::gachaPopup() const
{
    return GameGachaPopup::instance.Get();
}

void GameGachaRoleItem::SetRoleDate(std::shared_ptr<SpecialEmployee> data)
{
    roleData = std::move(data);
    // Hidden before the branches, because a row can be filled again and only the last case below
    // shows it.
    SetShown(LvMaxTip, false);
    if (!roleData)
        return;
    // The names run against the look: UnlockContent is what an employee still to be hired shows,
    // LockContent what a hired one shows.
    if (!roleData->Unlock()) {
        SetShown(UnlockContent, true);
        SetShown(LockContent, false);
        if (roleSize)
            roleSize->object().SetActive(false);
        if (roleBackground)
            roleBackground->SetMaterial(lockMate);
        ShowBust(UnlockRoleImage, *roleData);
        // The popup's red points need no renewal here, as employees not yet hired do not count for
        // them.
        return;
    }
    SetShown(LockContent, true);
    SetShown(UnlockContent, false);
    ShowBust(roleImage, *roleData);
    // Rarity 1 .. 3.
    const int rarity = std::clamp(int(roleData->Type), 1, 3);
    if (roleName) {
        roleName->SetText(VukFramework::GameLocalization::Get(RarityKeys[rarity - 1]));
        if (size_t(rarity - 1) < roleTypeTextColor.size())
            roleName->SetColor(roleTypeTextColor[size_t(rarity - 1)]);
    }
    if (roleBackground) {
        // Takes off the lock material that an earlier fill may have set.
        roleBackground->SetMaterial(nullptr);
        // The backgrounds are indexed by the rarity itself, the name keys and colours by rarity
        // less one: rarity 2 takes background 2 but key and colour 1. A list too short leaves the
        // picture as it is.
        if (size_t(rarity) < roleBgSprite.size())
            roleBackground->SetSprite(roleBgSprite[size_t(rarity)]);
    }
    // Level 2 lights the stars at index 0 and 1.
    const int level = roleData->Lv();
    for (size_t i = 0; i < stars.size(); ++i)
        SetShown(stars[i], int(i) < level);
    const int cards = roleData->CardConut();
    const int needed = GameGachaRoleLVPopup::NeededCards(*roleData);
    if (roleSize)
        roleSize->object().SetActive(true);
    SetText(roleSize, engine::Format("{0}/{1}", cards, needed));
    engine::Object* bar = Fill ? Fill->object().Parent() : nullptr;
    if (cards < needed) {
        if (bar)
            bar->SetActive(true);
        // 3 cards of 4 fill the bar to 0.75; the test keeps a need of 0 out of the division.
        if (Fill)
            Fill->SetFillAmount(needed > 0 ? float(cards) / float(needed) : 0.0f);
        SetShown(leverUpButton, false);
        SetShown(RedTipImage, false);
    } else {
        if (bar)
            bar->SetActive(false);
        // With enough cards, a row below MaxLv offers the level-up, and one at MaxLv shows the
        // maximum note instead.
        const bool below = level < MaxLv;
        SetShown(leverUpButton, below);
        SetShown(RedTipImage, below);
        SetShown(LvMaxTip, !below);
        if (below && leverUpButton)
            VukFramework::VukExtensionTool::UIBreatheAnim(*leverUpButton, BreatheSeconds);
    }
    if (auto* popup = gachaPopup())
        popup->SetRedImage();
}

// Uses the same NeededCards as the row's display, so button and red point agree on when the cards
// suffice.
bool GameGachaRoleItem::isLvUP() const
{
    return roleData && roleData->Lv() != MaxLv && roleData->CardConut() >= GameGachaRoleLVPopup::NeededCards(*roleData);
}

void GameGachaRoleItem::RoleLvUp()
{
    // An open level-up popup may belong to another row, so it is removed before this row's own is
    // made.
    if (auto* open = GameGachaRoleLVPopup::instance.Get())
        open->DestroyPopup();
    auto* dialogs = VukFramework::VukDialogManager::Instance;
    if (!dialogs)
        return;
    if (auto* popup = dialogs->CreatePopup<GameGachaRoleLVPopup>(GameGachaRoleLVPopup::TemplatePath))
        popup->item = this;
}
