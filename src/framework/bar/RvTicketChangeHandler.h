#pragma once
// A small counter badge of one currency (the video tickets): "x3" counting to the stored amount, hidden while fewer
// than one is held unless it is forced to show.

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/bar/BarCounter.h"

#include <glm/glm.hpp>
#include <string>

namespace VukFramework {

class RvTicketChangeHandler : public engine::Component {
public:
    std::string CurrencyKey = "RvTicket";
    std::string PreFix = "x";
    engine::Ref<engine::ui::Text> NumText;
    bool KeepFloat = false;
    bool PlayAnim = false;
    bool ForceShow = false;

    float ShownValue() const { return counter_.shown; }

    void Update() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnAssetChange(const std::string& asset, float value);
    void ShowText(float value);

    glm::vec3 OriginaScale{1};
    BarCounter counter_;
};

} // namespace VukFramework
