/*
 * Opens the application's system page on a tap and hides the parent row at start if OpenAppSetting
 * is empty, so the opener must be connected before then.
 */
#include "services/settings/GamePermissionSet.h"

#include "engine/scene/Object.h"

void GamePermissionSet::OnStart()
{
    VukCommButtonView::OnStart();
    if (!OpenAppSetting)
        if (engine::Object* row = object().Parent())
            row->SetActive(false);
}

void GamePermissionSet::OnBtnClickEvent()
{
    if (OpenAppSetting)
        OpenAppSetting(PackageId);
}
