/*
 * Creates a star under the popup root and flies it to a target with two tweens, one for the icon's
 * scale and one for the object's position. FlyIcon fills in the start, end and timing and returns
 * a star that has not moved yet. The caller can still call SetIcon or change fields, because
 * StartFly reads them when the object starts.
 */
#include "framework/fly/ComFlyStarTool.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "framework/fly/FlyEffects.h"

namespace VukFramework {

ComFlyStarTool* ComFlyStarTool::Create(engine::Object& parent)
{
    engine::Object* made = engine::Resources::Instantiate(TemplatePath, &parent);
    return made ? made->Get<ComFlyStarTool>() : nullptr;
}

ComFlyStarTool* ComFlyStarTool::FlyIcon(glm::vec3 start, glm::vec3 end, float delay, float moveTime)
{
    // Plays before the star is made, so it is heard even when null is returned.
    FlyEffects::PlaySound(StarSound);
    engine::Object* root = FlyEffects::Root();
    ComFlyStarTool* star = root ? Create(*root) : nullptr;
    if (!star)
        return nullptr;
    FlyEffects::PlaceWorld(star->object(), start);
    star->StartPos = start;
    star->MoveDelayTime = delay;
    star->MoveTime = moveTime;
    star->EndPos = end;
    // Keeps the icon invisible until StartFly gives it FromScale, at once or through the appearing
    // tween.
    if (star->IconImage)
        star->IconImage->transform().SetLocalScale(0);
    return star;
}

void ComFlyStarTool::SetIcon(const std::string& path, glm::vec3 scale)
{
    if (IconImage) {
        IconImage->SetSprite(engine::Library<engine::ui::Sprite>::Get(path));
        // A path that yields no sprite leaves the icon's size as it was.
        if (IconImage->GetSprite())
            IconImage->SetNativeSize();
    }
    FromScale = ToScale = scale;
}

void ComFlyStarTool::StartFly()
{
    if (selfParticle)
        selfParticle->Play();
    if (IconImage) {
        engine::Transform& icon = IconImage->transform();
        if (UseScaleAppear)
            engine::tween::Scale(icon, FromScale, AppearSeconds).SetEase(engine::Ease::OutBack);
        else
            icon.SetLocalScale(FromScale);
        // Reads its start scale only when its delay is over, so it takes over from the appearing tween.
        engine::tween::Scale(icon, ToScale, MoveTime).SetEase(MoveType).SetDelay(MoveDelayTime);
    }
    // Shares duration, easing and delay with the scale tween above, so the icon reaches ToScale as
    // the star arrives.
    FlyEffects::MoveTo(object(), EndPos, true, MoveTime).SetEase(MoveType).SetDelay(MoveDelayTime).OnComplete([this] {
        if (DestoryOnEnd)
            object().Destroy();
    });
}

} // namespace VukFramework
