#pragma once
// A yes/no question. Its buttons report "YesBtn" or "NoBtn" and close it; when it is gone it tells the caller
// what was pressed, false and 0 when it was closed without an answer.

#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>
#include <string_view>

namespace VukFramework {

class VukConfirmPopup : public VukPopupBase {
public:
    static constexpr const char* TemplatePath = "VukConfirmPopup";
    static constexpr int ResultYes = 1, ResultNo = -1;

    // Written by the template only.
    engine::Ref<engine::ui::Text> TipsTxt, BackBtnTxt, OKBtnTxt;
    std::function<void(bool)> resAc;
    std::function<void(int)> ClickBtnAc;
    bool confirmed = false;
    int ClickResult = 0;

    static VukConfirmPopup* ShowPop(std::string_view path, bool noParent);

    void ClickChildBtn(const std::string& name) override;
    void DestroyPopup() override;
};

} // namespace VukFramework
