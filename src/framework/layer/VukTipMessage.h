#pragma once
// A short message that rises and fades over the interface, then removes itself. Toasts are independent: several
// shown at once overlap.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <string>
#include <string_view>

namespace VukFramework {

class VukTipMessage : public engine::Component {
public:
    static constexpr const char* TemplatePath = "VukTipMessage";
    // Where every caller starts a toast.
    static constexpr float DefaultStartY = 550;
    static constexpr float MaxTextWidth = 1000;
    static constexpr float Rise = 100;
    static constexpr float RiseTime = 1.5f;
    static constexpr float FadeDelay = 0.375f;
    static constexpr float FadeTime = 1.125f;

    engine::Ref<engine::ui::CanvasGroup> BgCanvas;
    // Either label or both may be present.
    engine::Ref<engine::ui::Text> TipText, TipUiText;
    engine::Ref<engine::ui::RectTransform> BgRectTrans;
    engine::Ref<engine::ui::Image> IconImage;
    // Margin around the text.
    glm::vec2 OffsetSizeVec{100, 50};

    // Creates a toast under the popup root; null when the template is missing.
    static VukTipMessage* Show(std::string_view text, std::string_view iconPath = {}, float startY = DefaultStartY);

    void ShowMessage(std::string_view text, std::string_view iconPath, float startY);

private:
    float TextWidth(engine::ui::Text& label, float pictureWidth) const;
    void PlaceIcon(std::string_view iconPath);
    void Animate(float startY);
    void PlaceAt(float y);
};

} // namespace VukFramework
