/*
 * Records which button was pressed and hands that answer to the two callbacks when the popup is
 * destroyed, not at the press.
 */
#include "framework/popup/VukConfirmPopup.h"

#include "framework/popup/VukDialogManager.h"

namespace VukFramework {

VukConfirmPopup* VukConfirmPopup::ShowPop(std::string_view path, bool noParent)
{
    if (!VukDialogManager::Instance)
        return nullptr;
    return VukDialogManager::Instance->CreateNewDialog(path, noParent, true).Get<VukConfirmPopup>();
}

void VukConfirmPopup::ClickChildBtn(const std::string& name)
{
    VukPopupBase::ClickChildBtn(name);
    if (name == "YesBtn") {
        confirmed = true;
        ClickResult = ResultYes;
    } else if (name == "NoBtn") {
        ClickResult = ResultNo;
    }
}

void VukConfirmPopup::DestroyPopup()
{
    // Both callbacks run before the base destroys the object, so they can still read the popup's
    // fields.
    if (resAc)
        resAc(confirmed);
    if (ClickBtnAc)
        ClickBtnAc(ClickResult);
    VukPopupBase::DestroyPopup();
}

} // namespace VukFramework
