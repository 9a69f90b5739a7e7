// The staff popup's roster: a group for each kind of area in the order the employee table first names it, a row
// for each employee, and the red points that tell of an employee ready for the next level.

#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/LayoutPass.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"
#include "framework/util/ViewRefs.h"
#include "framework/widget/ComUiTab.h"
#include "progression/gacha/GameGachaPopup.h"
#include "progression/gacha/GameGachaRoleClassifyItem.h"
#include "progression/gacha/GameGachaRoleItem.h"
#include "progression/gacha/GameGachaRoster.h"

namespace gacha {

// The colour is settled once, at the call: ShortInk when the player holds less than the price,
// `enough` when the holding equals or exceeds it. It does not follow later changes, so a caller
// has to call again after spending.
void ShowPrice(engine::ui::Text* text, const char* currency, float price, int decimals, glm::vec4 enough)
{
    if (!text)
        return;
    text->SetText(VukFramework::VukKeys::GetStringStr(price, decimals));
    text->SetColor(VukFramework::VukKeys::GetCurrency(currency) < price ? ShortInk : enough);
}

// Rebuilds everything in one pass over the employee table. The first employee of an area kind
// creates the group's header and, right after it, the grid, so that both stand next to each other
// in the scroll content; later employees of that kind join the same grid.
void BuildRoster(engine::Object* unlockContent, engine::Object& scrollContent,
                 std::map<std::string, engine::Ref<GameGachaRoleClassifyItem>>& groups,
                 std::vector<engine::Ref<GameGachaRoleItem>>& rows)
{
    if (unlockContent)
        unlockContent->DestroyChildren();
    scrollContent.DestroyChildren();
    // The maps of Refs are emptied along with the objects they point to, so no row of the old
    // roster is asked for red points.
    groups.clear();
    rows.clear();
    for (const auto& [id, employee] : GameData::Instance().AllSpecialEmployeeDic) {
        if (!employee)
            continue;
        auto found = groups.find(employee->ShowAreaType);
        // An entry whose group object has gone counts as missing, which is why the new group is
        // stored with insert_or_assign.
        if (found == groups.end() || !found->second) {
            engine::Object* header = engine::Resources::Instantiate(RosterGroupPath, &scrollContent);
            auto* group = header ? header->Get<GameGachaRoleClassifyItem>() : nullptr;
            // Nothing is stored for the kind here, so the employee gets no row and the next one of
            // that kind tries to make the header again.
            if (!group)
                continue;
            VukFramework::views::SetText(group->ClassifyText,
                                         VukFramework::GameLocalization::Get(employee->ShowAreaTypeID));
            header->SetActive(true);
            engine::Object* grid = engine::Resources::Instantiate(RosterGridPath, &scrollContent);
            if (grid)
                grid->SetActive(true);
            group->Content = grid;
            found =
                groups.insert_or_assign(employee->ShowAreaType, engine::Ref<GameGachaRoleClassifyItem>(group)).first;
        }
        GameGachaRoleClassifyItem& group = *found->second;
        // Without a grid the rows go directly into the scroll content.
        engine::Object* made = engine::Resources::Instantiate(GameGachaRoleItem::TemplatePath,
                                                              group.Content ? group.Content.Get() : &scrollContent);
        auto* row = made ? made->Get<GameGachaRoleItem>() : nullptr;
        if (!row)
            continue;
        // For a hired employee this calls back into the open popup's SetRedImage while `rows` is
        // still incomplete, so the red points are final only once the caller runs SetRedImage
        // after the build.
        row->SetRoleDate(employee);
        rows.emplace_back(row);
        group.ClassifyItems.emplace_back(row);
        if (employee->Unlock())
            ++group.UnlockClassifyCount;
        // Called for each row added, so the title matches the rows made so far and is right after
        // the last one.
        group.SetClassifySize();
    }
}

bool AnyReady(const std::vector<engine::Ref<GameGachaRoleItem>>& rows)
{
    // isLvUP is false without roleData, so it has to be tested before roleData is read. It does
    // not look at hiring, hence the separate Unlock test.
    for (const auto& row : rows)
        if (row && row->isLvUP() && row->roleData->Unlock())
            return true;
    return false;
}

} // namespace gacha

// Rebuilds only the roster; ProcessStart and GachaOpen follow it with SetButtons and SetRedImage
// themselves.
void GameGachaPopup::startRoleItem()
{
    if (!ScrollRectContent)
        return;
    gacha::BuildRoster(roleUnlockContent.Get(), *ScrollRectContent, ClassifyItems, roleLocks);
    if (roleUnlockContent)
        engine::ui::LayoutPass::Run(*roleUnlockContent);
    if (roleScrollRect) {
        engine::Ref<engine::ui::ScrollRect> scroll = roleScrollRect;
        // The scroll position is set from a very short tween, not just once on the spot. The
        // lambda keeps its own Ref, since the scroll view may be gone when it runs.
        engine::tween::Value(*this, 0.0f, 1.0f, 0.01f, [scroll](float) {
            if (scroll)
                scroll->SetVerticalNormalizedPosition(1);
        });
    }
}

void GameGachaPopup::SetRedImage()
{
    auto& buttons = VukFramework::VukKeys::SpBtnDic;
    auto team = buttons.find(VukFramework::SpecialBtnId::Team);
    // Null both when the team button is not registered and when its entry is empty; the red point
    // is then skipped.
    GameSpecialBtnView* teamButton = team == buttons.end() ? nullptr : team->second;
    if (teamButton)
        VukFramework::views::SetShown(teamButton->RedPoint, false);
    // Every mark is switched off first, so the early return below leaves none showing. Only the
    // manager tab and the team button are lit again.
    VukFramework::views::SetShown(GemButtonRedImage, false);
    for (auto* tab : {managerTab.Get(), recruitTab.Get()})
        if (tab && tab->tabTip)
            tab->tabTip->object().SetActive(false);
    if (!gacha::AnyReady(roleLocks))
        return;
    if (managerTab && managerTab->tabTip)
        managerTab->tabTip->object().SetActive(true);
    if (teamButton)
        VukFramework::views::SetShown(teamButton->RedPoint, true);
}
