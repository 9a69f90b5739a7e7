/*
 * Switches a tab bar between its tabs and gives the tabs their press feedback. A click travels
 * from the tab to setNowTab on its bar, which deselects the whole row and then selects one;
 * SetTabType then applies the page, picture and content scale from settings held on the bar. Press
 * and release animate the tab's own scale, using the size stored at start.
 */
#include "framework/widget/ComUiTab.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "framework/sound/VukSoundManager.h"
#include "framework/widget/ComUiTabControl.h"

namespace VukFramework {

void ComUiTabControl::setNowTab(int id)
{
    for (auto& tab : tabs)
        if (tab)
            tab->SetTabType(false);
    // Selecting comes after the clearing loop, so a page shared by two tabs ends up shown. An id
    // such as -1 leaves all tabs deselected, and SwitchAction still runs.
    if (id >= 0 && id < int(tabs.size()) && tabs[size_t(id)])
        tabs[size_t(id)]->SetTabType(true);
    if (SwitchAction)
        SwitchAction();
}

void ComUiTab::OnStart()
{
    tabScaleDefale = transform().LocalScale();
}

void ComUiTab::SetTabType(bool selected)
{
    tabType_ = selected;
    ComUiTabControl* bar = tabControlParent.Get();
    if (!bar)
        return;
    if (nowId >= 0 && nowId < int(bar->contents.size()) && bar->contents[size_t(nowId)])
        bar->contents[size_t(nowId)]->SetActive(selected);
    if (bar->IsSwitchTabSprite && tabBackground && bar->TabSprite.size() >= 2) {
        tabBackground->SetSprite(bar->TabSprite[selected ? 0 : 1]);
        tabBackground->SetNativeSize();
    }
    if (bar->IsSwitchTabScale && tabContent)
        tabContent->transform().SetLocalScale(selected ? tabContentScaleDefale : bar->SwitchTabScale);
}

void ComUiTab::OnPointerDown(const engine::ui::PointerEvent& /*e*/)
{
    if (ComUiTabControl* bar = tabControlParent.Get(); bar && bar->IsClickScaleValue)
        engine::tween::Scale(transform(), bar->clickScaleValue, bar->animTime);
}

void ComUiTab::OnPointerUp(const engine::ui::PointerEvent& /*e*/)
{
    if (ComUiTabControl* bar = tabControlParent.Get())
        engine::tween::Scale(transform(), tabScaleDefale, bar->animTime);
}

void ComUiTab::OnPointerClick(const engine::ui::PointerEvent& /*e*/)
{
    // The bar switches before targetEvent is raised, so listeners find the new page in place.
    if (ComUiTabControl* bar = tabControlParent.Get())
        bar->setNowTab(nowId);
    if (IsClickSounds && VukSoundManager::Instance)
        VukSoundManager::Instance->PlaySound(SoundsUrl, SoundLayer::Main);
    targetEvent.Raise();
}

} // namespace VukFramework
