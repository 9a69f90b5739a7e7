#pragma once
// A named region of the heads-up display that fades and slides when the hub asks for it by name (or for
// "AllCanvas"), so that popups and scenes can hide the display without holding references to it. A fade and a
// slide each cancel whatever the region was doing before.

#include "engine/core/Ease.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace VukFramework {

class VukCanvasGroup : public engine::Component {
public:
    std::string SelfName;
    // Faded; the object's own canvas group when unset.
    engine::Ref<engine::ui::CanvasGroup> SelfCanvas;
    // Slid; the component's own object when unset.
    engine::Ref<engine::Object> MoveRoot;
    glm::vec3 ShowPos{0}, HidePos{0};
    engine::Ease ShowEase = engine::Ease::OutQuad, HideEase = engine::Ease::OutQuad;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    bool Addressed(const std::string& name) const;
    bool Addressed(const std::vector<std::string>& names) const;
    void OnAlpha(const std::string& name, bool raycast, float alpha, float seconds);
    void OnListAlpha(const std::vector<std::string>& names, bool raycast, float alpha, float seconds);
    void OnMove(const std::string& name, bool show, float seconds);
    void OnListMove(const std::vector<std::string>& names, bool show, float seconds);
    void Fade(bool raycast, float alpha, float seconds);
    void Slide(bool show, float seconds);
};

} // namespace VukFramework
