#pragma once
// The personalised-adverts switch of the settings: a tap inverts the saved choice and shows it.

#include "framework/button/VukCommButtonView.h"
#include "framework/save/Saved.h"

class GameAdSetToggle : public VukFramework::VukCommButtonView {
public:
    static inline const VukFramework::Saved<bool> PersonalizedAds{"ComEnablePersonalizedAds", true};

    engine::Ref<engine::Object> EnableUi;  // shown while personalised adverts are allowed
    engine::Ref<engine::Object> DisableUi; // shown while they are not

    static bool EnablePersonalizedAds() { return PersonalizedAds.Get(); }
    static void SetEnablePersonalizedAds(bool enabled) { PersonalizedAds.Set(enabled); }
    void Refresh();

protected:
    void OnStart() override;
    void OnBtnClickEvent() override;
};
