#pragma once
// One icon of a reward burst: it waits its turn at the source, scatters a little, then flies to the currency's bar
// and is gone. FlyIcon makes a whole burst from the template "ComFlyIconTool", sized by the template's settings.

#include "engine/core/Ease.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

#include <functional>
#include <glm/glm.hpp>
#include <string>

namespace VukFramework {

class ComFlyIconTool : public engine::Component {
public:
    static constexpr const char* TemplatePath = "ComFlyIconTool";
    static constexpr const char* VariantPath = "ComFlyIconTool_{0}";
    static constexpr const char* BurstSound = "_Sounds/Collectrewards";
    // A flight lengthened by its distance gains a second per this many interface units.
    static constexpr float DistanceUnitsPerSecond = 20;
    static constexpr glm::vec2 ExpBurst{2, 4};

    engine::Ref<engine::ui::Image> IconImage;
    glm::vec3 StartPos{0}; // local, under the popup root
    glm::vec3 EndPos{0};
    bool IsWorldEndPos = true;
    float AppearDelayTime = 0;
    glm::vec2 AppearAmountVec{10, 14};
    float AppearDuration = 0.075f; // stagger between icons
    glm::vec2 IconScalePercent{0, 0};
    glm::vec2 IconScaleVec{1, 1};
    // x offset in [x, y], y offset in [w, z].
    glm::vec4 RandomVec{-100, 100, 100, -100};
    float AppearTime = 0.3f;
    bool AppearAnimByCustom = false;
    engine::Ease AppearType = engine::Ease::InQuad;
    float MoveDelayTime = 0;
    float MoveTime = 0.5f;
    bool MoveAnimByCustom = false;
    engine::Ease MoveType = engine::Ease::InQuad;
    bool DistanceTime = false;
    bool DestoryOnEnd = true;
    bool MoveHide = false;
    std::function<void()> OnAnimCompleteAc;

    // One burst of `icon` (a sprite path) from start to end, world positions unless isLocal.
    static void FlyIcon(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal);
    // The same with the experience icon and two to four icons.
    static void FlyExpIcon(glm::vec3 start, glm::vec3 end, bool isLocal);
    // One icon, silent and straight, lengthened by its distance; the caller starts it with StartFly.
    static ComFlyIconTool* FlyPropIcon(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal,
                                       std::function<void()> callback);
    // An instance of the variant "ComFlyIconTool_{type}" under parent, not started.
    static ComFlyIconTool* Create(const std::string& type, engine::Object& parent);

    void StartFly();
    void OnAppearFinished();
    void OnAnimComplete();

private:
    static void Burst(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal, glm::vec2 amount);
    static ComFlyIconTool* Make(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal);
};

} // namespace VukFramework
