#pragma once
// The version line, blank until nine quick taps: then it names the build (version, version code, publisher,
// channel and source revision). It answers in every build.

#include "debug/QuickTapSeries.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/button/VukCommButtonView.h"

class VukVersionView : public VukFramework::VukCommButtonView {
public:
    engine::Ref<engine::ui::Text> VersionText;
    QuickTapSeries Taps{.TapCount = 7, .DurationCount = 0.6};

    // "{version} {code} {publisher} {channel} {revision}".
    static std::string BuildLine();

protected:
    void ProcessAwake() override;
    void OnBtnClickEvent() override;
};
