/*
 * Opens the terms for Service and the privacy policy for any other type value.
 */
#include "services/settings/GameSystemServiceBtn.h"

#include "services/settings/GamePolicyPopup.h"

void GameSystemServiceBtn::OnBtnClickEvent()
{
    if (m_CurBtnType == SystemBtnType::Service)
        GamePolicyPopup::OpenServicePage();
    else
        GamePolicyPopup::OpenPolicyPage();
}
