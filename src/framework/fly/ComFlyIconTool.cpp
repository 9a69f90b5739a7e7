/*
 * Flies icons across the interface in two stages: StartFly moves an icon to a scattered spot near
 * its start, and when that ends OnAppearFinished sends it to EndPos, after which OnAnimComplete
 * calls back and may destroy it. Make builds and places an icon from the template. Burst starts
 * many with growing delays, while FlyPropIcon prepares a single one. The fields of an icon steer
 * its stages, so they have to be set before StartFly.
 */
#include "framework/fly/ComFlyIconTool.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/fly/FlyEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace VukFramework {

namespace {

using engine::Random;

// The burst sizes of the template, read once from a built copy that is thrown away again.
struct BurstSettings {
    // These values stand when the template cannot be built or lacks the component.
    glm::vec2 amount{10, 14};
    glm::vec2 scalePercent{0, 0};
    glm::vec2 scaleRange{1, 1};
};

const BurstSettings& TemplateSettings()
{
    static std::optional<BurstSettings> settings;
    if (!settings) {
        // Filled before the template is tried, so a failed build leaves the defaults in place and
        // is not repeated on each burst.
        settings.emplace();
        if (engine::Object* probe = engine::Resources::Instantiate(ComFlyIconTool::TemplatePath)) {
            // Copied by value, because the probe is destroyed right after.
            if (const auto* t = probe->Get<ComFlyIconTool>())
                *settings = {t->AppearAmountVec, t->IconScalePercent, t->IconScaleVec};
            probe->DestroyNow();
        }
    }
    return *settings;
}

} // namespace

ComFlyIconTool* ComFlyIconTool::Make(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal)
{
    engine::Object* root = FlyEffects::Root();
    if (!root)
        return nullptr;
    engine::Object* made = engine::Resources::Instantiate(TemplatePath, root);
    ComFlyIconTool* fly = made ? made->Get<ComFlyIconTool>() : nullptr;
    if (!fly) {
        engine::log::Error("{} 模板缺失", TemplatePath);
        return nullptr;
    }
    if (fly->IconImage) {
        // A missing picture leaves the image empty; the icon still flies.
        fly->IconImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(icon));
        if (fly->IconImage->GetSprite())
            fly->IconImage->SetNativeSize();
    }
    FlyEffects::Place(*made, start, !isLocal);
    // Read back after placing, so a world start is turned into the local position that StartFly
    // works with.
    fly->StartPos = made->transform().LocalPosition();
    fly->EndPos = end;
    // A local end point is taken as local, or the icons would fly to the wrong corner.
    fly->IsWorldEndPos = !isLocal;
    return fly;
}

void ComFlyIconTool::Burst(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal, glm::vec2 amount)
{
    FlyEffects::PlaySound(BurstSound);
    const BurstSettings& s = TemplateSettings();
    // Rounded down: a draw of 12.7 makes 12 icons.
    const int count = int(std::floor(Random::Float(amount.x, amount.y)));
    std::vector<ComFlyIconTool*> icons;
    for (int i = 0; i < count; ++i) {
        ComFlyIconTool* fly = Make(icon, start, end, isLocal);
        // If one icon cannot be made, the rest would fail alike, so the burst stops.
        if (!fly)
            return;
        // Staggers the icons: with a spacing of 0.05 seconds the first starts at once and the
        // fourth after 0.15.
        fly->AppearDelayTime = fly->AppearDuration * float(i);
        fly->StartFly();
        icons.push_back(fly);
    }
    // Some icons, each picked once, get a random size.
    int resized = int(std::floor(Random::Float(s.scalePercent.x, s.scalePercent.y) * float(count)));
    // With 12 icons and a drawn share of 0.25, three are resized. The size goes on the image, not
    // on the root, whose scale the move may shrink.
    while (resized-- > 0 && !icons.empty()) {
        const int pick = Random::Index(int(icons.size()));
        if (icons[pick]->IconImage)
            icons[pick]->IconImage->transform().SetLocalScale(Random::Float(s.scaleRange.x, s.scaleRange.y));
        // Taken off the list so that it cannot be picked twice; the icon itself flies on.
        icons.erase(icons.begin() + pick);
    }
}

void ComFlyIconTool::FlyIcon(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal)
{
    Burst(icon, start, end, isLocal, TemplateSettings().amount);
}

void ComFlyIconTool::FlyExpIcon(glm::vec3 start, glm::vec3 end, bool isLocal)
{
    // Uses its own amount, while the share and range of random sizes still come from the template.
    Burst(FlyEffects::AssetIcon("Exp"), start, end, isLocal, ExpBurst);
}

ComFlyIconTool* ComFlyIconTool::FlyPropIcon(const std::string& icon, glm::vec3 start, glm::vec3 end, bool isLocal,
                                            std::function<void()> callback)
{
    ComFlyIconTool* fly = Make(icon, start, end, isLocal);
    if (!fly)
        return nullptr;
    // StartFly is not called here; the values below take effect when it runs.
    fly->AppearDelayTime = 0;
    // Without scatter the first stage ends where it began and just takes up its time.
    fly->RandomVec = glm::vec4(0);
    fly->DistanceTime = true;
    fly->OnAnimCompleteAc = std::move(callback);
    return fly;
}

ComFlyIconTool* ComFlyIconTool::Create(const std::string& type, engine::Object& parent)
{
    engine::Object* made = engine::Resources::Instantiate(engine::Format(VariantPath, type), &parent);
    return made ? made->Get<ComFlyIconTool>() : nullptr;
}

void ComFlyIconTool::StartFly()
{
    engine::Object& o = object();
    FlyEffects::PlaceLocal(o, StartPos);
    // The sideways scatter runs from x to y of RandomVec, the vertical one from w to z.
    const glm::vec3 target =
        StartPos + glm::vec3(Random::Float(RandomVec.x, RandomVec.y), Random::Float(RandomVec.w, RandomVec.z), 0);
    engine::Tween tw;
    if (AppearAnimByCustom) {
        const glm::vec3 from = StartPos;
        tw = engine::tween::Value(o, 0.0f, 1.0f, AppearTime, [&o, from, target](float v) {
            FlyEffects::PlaceLocal(o, glm::mix(from, target, v));
        });
    } else {
        tw = FlyEffects::MoveTo(o, target, false, AppearTime).SetEase(AppearType);
    }
    // The second stage hangs on this completion, so the appear delay also postpones the flight to
    // the end point.
    tw.SetDelay(AppearDelayTime).OnComplete([this] { OnAppearFinished(); });
}

void ComFlyIconTool::OnAppearFinished()
{
    engine::Object& o = object();
    engine::Transform& t = transform();
    if (DistanceTime) {
        // The distance is measured between world points, so a local end is converted for it;
        // EndPos itself stays local for the move below.
        const glm::vec3 endWorld =
            IsWorldEndPos || !object().Parent() ? EndPos : object().Parent()->transform().TransformPoint(EndPos);
        // The travel time comes on top of the configured one: at 600 units per second, a distance
        // of 1200 adds 2 seconds.
        MoveTime += FlyEffects::InterfaceDistance(object(), t.Position(), endWorld) / DistanceUnitsPerSecond;
    }
    engine::Tween tw;
    if (MoveAnimByCustom) {
        // The start is read in the same space as EndPos, since blending a local point with a world
        // point would bend the path.
        const glm::vec3 from = FlyEffects::PositionOf(o, IsWorldEndPos), to = EndPos;
        const bool world = IsWorldEndPos;
        tw = engine::tween::Value(o, 0.0f, 1.0f, MoveTime, [&o, from, to, world](float v) {
            FlyEffects::Place(o, glm::mix(from, to, v), world);
        });
    } else {
        tw = FlyEffects::MoveTo(o, EndPos, IsWorldEndPos, MoveTime).SetEase(MoveType);
        // The shrinking shares duration, ease and delay with the move, so the icon vanishes just
        // as it arrives.
        if (MoveHide)
            engine::tween::Scale(t, 0.0f, MoveTime).SetEase(MoveType).SetDelay(MoveDelayTime);
    }
    tw.SetDelay(MoveDelayTime).OnComplete([this] { OnAnimComplete(); });
}

void ComFlyIconTool::OnAnimComplete()
{
    // Called before the destruction, so the callback still finds the icon in place.
    if (OnAnimCompleteAc)
        OnAnimCompleteAc();
    if (DestoryOnEnd)
        object().Destroy();
}

} // namespace VukFramework
