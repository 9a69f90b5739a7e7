/*
 * Gives the flying effects their common parent, positions, distances, icons and sounds. Movement
 * passes through PlaceLocal: PlaceWorld converts a world point into the parent's space first, and
 * MoveTo calls Place with each value of its tween. Nothing is stored here. The popup root and the
 * sound service are looked up on each call, and a missing one gives null or silence.
 */
#include "framework/fly/FlyEffects.h"

#include "data/GameData.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/sound/VukSoundManager.h"

namespace VukFramework {

engine::Object* FlyEffects::Root()
{
    return VukDialogManager::Instance ? VukDialogManager::Instance->uiParent.Get() : nullptr;
}

float FlyEffects::InterfaceDistance(const engine::Object& icon, glm::vec3 a, glm::vec3 b)
{
    const auto* rect = icon.GetInParent<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = rect ? rect->GetCanvas() : nullptr;
    float screenHeight = 0;
    if (canvas) {
        // The root canvas spans the whole screen, so its height times its world scale is the
        // screen's height in world units. With a height of 1920 and a scale of 0.5 that is 960,
        // and two points 480 apart are 480 * 10 / 960 = 5 interface units apart.
        const engine::ui::Canvas& root = canvas->RootCanvas();
        screenHeight = root.rect().Size().y * root.transform().LossyScale().y;
    }
    const float d = glm::length(b - a);
    // Without a canvas or with a zero height the plain world distance is returned, which also
    // avoids dividing by zero.
    return screenHeight > 0 ? d * UnitsPerScreenHeight / screenHeight : d;
}

glm::vec3 FlyEffects::FromScene(const engine::Camera& sceneCamera, glm::vec3 world)
{
    const glm::vec3 screen = sceneCamera.WorldToScreenPoint(world);
    engine::Object* root = Root();
    const auto* rect = root ? root->GetInParent<engine::ui::RectTransform>() : nullptr;
    // With no rectangle to project onto, the screen point itself is the result.
    if (!rect)
        return screen;
    // Onto the root's plane through the interface's own view, then out as a world point.
    const auto local = rect->ScreenToLocal(glm::vec2(screen));
    return local ? rect->transform().TransformPoint(glm::vec3(*local, 0)) : rect->transform().Position();
}

std::string FlyEffects::AssetIcon(const std::string& asset)
{
    const auto it = GameData::AssetDic.find(asset);
    // A key listed with a null entry falls back to the path built from its name, like an unknown
    // key.
    if (it != GameData::AssetDic.end() && it->second)
        return it->second->GetAssetIcon();
    return "Icons/" + asset;
}

void FlyEffects::PlaceLocal(engine::Object& o, glm::vec3 local)
{
    engine::Transform& t = o.transform();
    // Shifts the anchored position by the same step as the local one: from local x 100 to 130, an
    // anchored x of 20 becomes 50. This must come before SetLocalPosition, since the step is
    // measured from the old local position.
    if (auto* rect = o.Get<engine::ui::RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + glm::vec2(local - t.LocalPosition()));
    t.SetLocalPosition(local);
}

void FlyEffects::PlaceWorld(engine::Object& o, glm::vec3 world)
{
    const engine::Object* parent = o.Parent();
    PlaceLocal(o, parent ? parent->transform().InverseTransformPoint(world) : world);
}

glm::vec3 FlyEffects::PositionOf(const engine::Object& o, bool world)
{
    return world ? o.transform().Position() : o.transform().LocalPosition();
}

engine::Tween FlyEffects::MoveTo(engine::Object& o, glm::vec3 to, bool world, float duration)
{
    engine::Object* target = &o; // the tween belongs to the object and dies with it
    return engine::tween::To<glm::vec3>(
        o, [target, world] { return PositionOf(*target, world); },
        [target, world](glm::vec3 p) { Place(*target, p, world); }, to, duration);
}

void FlyEffects::PlaySound(const char* path)
{
    if (VukSoundManager::Instance)
        VukSoundManager::Instance->PlaySound(path);
}

} // namespace VukFramework
