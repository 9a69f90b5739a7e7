#pragma once
// A button that opens one of the legal pages: the privacy policy or the terms of service.

#include "framework/button/VukCommButtonView.h"

enum class SystemBtnType { PrivacyPolicy = 0, Service = 1 };

class GameSystemServiceBtn : public VukFramework::VukCommButtonView {
public:
    SystemBtnType m_CurBtnType = SystemBtnType::PrivacyPolicy;

protected:
    void OnBtnClickEvent() override;
};
