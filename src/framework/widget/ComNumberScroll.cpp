/*
 * Rolls a reel of digits by moving GroupRoot, one NumberUiLength per digit. OnStart labels the
 * strips and stacks them one GroupLength apart; SetFinalNumber then tweens the root, and each step
 * moves strips that have gone too far to the other side, so a few strips serve a long roll. The
 * wrapping relies on the strips moving with GroupRoot.
 */
#include "framework/widget/ComNumberScroll.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/graphics/Text.h"

#include <string>

namespace VukFramework {

namespace {
constexpr int Digits = 10;
// A strip farther than this many strip lengths from the reel's centre jumps to the other side.
constexpr float WrapReach = 1.5f;
} // namespace

void ComNumberScroll::OnStart()
{
    for (size_t i = 0; i < NumberGroups.size(); ++i) {
        engine::Object* strip = NumberGroups[i].Get();
        if (!strip)
            continue;
        for (size_t d = 0; d < strip->ChildCount() && d < size_t(Digits); ++d)
            if (auto* label = strip->Child(d).GetInChildren<engine::ui::Text>(true))
                label->SetText(std::to_string(d));
        strip->transform().SetLocalPosition({0, GroupLength * float(i) + OffsetSpace, 0});
    }
}

void ComNumberScroll::InitNumber(int n)
{
    if (GroupRoot)
        GroupRoot->transform().SetLocalPosition({0, NumberUiLength * float(n), 0});
}

void ComNumberScroll::SetFinalNumber(int n, float time)
{
    TargetNumber = n;
    if (!GroupRoot)
        return;
    const float start = GroupRoot->transform().LocalPosition().y;
    // The end height is absolute: with digits 100 high, strips 1000 long and 2 rounds, n = 3 ends
    // at 2300, so from a start of 700 the distance is 1600.
    const float distance = NumberUiLength * float(n) + GroupLength * float(CircleAmount) - start;
    // A roll still running would otherwise keep setting the same position.
    engine::tween::Kill(*this);
    engine::tween::Value(*this, 0.0f, 1.0f, time, [this, start, distance](float f) {
        // The root may be destroyed while the tween is still running.
        if (!GroupRoot)
            return;
        GroupRoot->transform().SetLocalPosition({0, start + distance * AnimCurve.Evaluate(f), 0});
        WrapStrips();
    });
}

void ComNumberScroll::WrapStrips()
{
    engine::Object* parent = GroupRoot->Parent();
    for (auto& ref : NumberGroups) {
        engine::Object* strip = ref.Get();
        if (!strip)
            continue;
        const glm::vec3 world = strip->transform().Position();
        // Measured in the space of the root's parent, because a strip's own local position does
        // not change as the root moves.
        const float y = parent ? parent->transform().InverseTransformPoint(world).y : world.y;
        glm::vec3 local = strip->transform().LocalPosition();
        // Two lengths keep a pair of strips adjacent: with length 1000, strips at 1600 and 600
        // become -400 and 600.
        if (y < -WrapReach * GroupLength)
            local.y += 2 * GroupLength;
        else if (y > WrapReach * GroupLength)
            local.y -= 2 * GroupLength;
        else
            continue;
        strip->transform().SetLocalPosition(local);
    }
}

} // namespace VukFramework
