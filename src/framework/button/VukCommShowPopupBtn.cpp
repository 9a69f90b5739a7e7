/*
 * Turns an accepted click into a dialog request, which is dropped without a dialog manager.
 */
#include "framework/button/VukCommShowPopupBtn.h"

#include "framework/popup/VukDialogManager.h"

namespace VukFramework {

void VukCommShowPopupBtn::OnBtnClickEvent()
{
    if (VukDialogManager::Instance)
        VukDialogManager::Instance->CreateNewDialog(PopupName, NoParent, true);
}

} // namespace VukFramework
