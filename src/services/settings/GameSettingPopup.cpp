/*
 * Fills in the version at start and routes button names through three stages: the Links table, the
 * rating button, then the base popup. A name found in the table is reported and goes no further,
 * so VukPopupBase does not see it. The canvas change made in ProcessStart has its counterpart in
 * ProcessClose.
 */
#include "services/settings/GameSettingPopup.h"

#include "engine/core/Format.h"
#include "engine/platform/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "framework/localization/GameLocalization.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/service/GlobalSettingData.h"
#include "services/settings/GameRateUsPopup.h"
#include "services/settings/LegalPages.h"

#include <array>
#include <optional>

using namespace VukFramework;

namespace {

struct LinkRow {
    const char* button = nullptr;
    const char* event = nullptr;
    std::optional<LegalPages::Page> page; // opened here; the policy and terms buttons open their own
};

// Btn_SDK, for example, sends Setting_popup_dsfsdk and opens Services, while ServiceBtn only sends
// its event. Every row needs both strings, since ClickChildBtn uses them without a null check.
constexpr std::array Links = {
    LinkRow{"Btn_InfoList", "Setting_popup_grxxsjqd", LegalPages::Page::DataList},
    LinkRow{"Btn_SDK", "Setting_popup_dsfsdk", LegalPages::Page::Services},
    LinkRow{"PolicyBtn", "Setting_popup_PP", std::nullopt},
    LinkRow{"Btn_Policy_Full", "Setting_popup_PP", std::nullopt},
    LinkRow{"ServiceBtn", "Setting_popup_TOU", std::nullopt},
    LinkRow{"Btn_Policy_Sample", "Setting_popup_TOU", std::nullopt},
};

} // namespace

void GameSettingPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    if (VersionText)
        VersionText->SetText(
            engine::Format(GameLocalization::Get("txt_setting_version"), engine::Application::Version()));
    if (RateUsBtn)
        RateUsBtn->SetActive(GlobalSettingData::Instance().isDebugMode);
}

void GameSettingPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    ChangeCanvas(true, true, 1, -1);
}

void GameSettingPopup::ClickChildBtn(const std::string& name)
{
    for (const LinkRow& link : Links) {
        if (name != link.button)
            continue;
        VukAnalysisManager::SendEvent(link.event);
        if (link.page)
            LegalPages::Open(*link.page);
        return;
    }
    // Opens the popup directly rather than through GameRateUsPopup::Create, so neither the
    // once-a-day rule nor the platform check applies.
    if (name == "RateUsBtn") {
        if (VukDialogManager::Instance)
            VukDialogManager::Instance->CreateNewDialog(GameRateUsPopup::TemplatePath);
        ClosePopup();
        return;
    }
    VukPopupBase::ClickChildBtn(name);
}
