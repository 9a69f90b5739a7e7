/*
 * Each click is handed with the current time to the tap series, and nothing more happens until the
 * series reports itself complete. Then the build line goes into the label and the ad debugger
 * popup opens.
 */
#include "debug/VukVersionView.h"

#include "debug/GameAdDebuggerPopup.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/ui/graphics/Text.h"
#include "framework/service/GlobalSettingData.h"
#include "framework/service/VukMainController.h"

std::string VukVersionView::BuildLine()
{
    const auto& platform = VukFramework::VukMainController::GetPlatformConfig();
    return engine::Format("{0} {1} {2} {3} {4}", engine::Application::Version(), platform.VersionCode,
                          platform.Publisher, platform.Chanel, VukFramework::GlobalSettingData::Instance().CommitId);
}

void VukVersionView::ProcessAwake()
{
    VukCommButtonView::ProcessAwake();
    // The label is optional here and in the click handler: without it the completed series still
    // opens the popup.
    if (VersionText)
        VersionText->SetText("");
}

void VukVersionView::OnBtnClickEvent()
{
    if (!Taps.Tap(engine::Time::Now()))
        return;
    if (VersionText)
        VersionText->SetText(BuildLine());
    GameAdDebuggerPopup::Open();
}
