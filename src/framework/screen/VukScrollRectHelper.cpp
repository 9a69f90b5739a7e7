/*
 * Glides the content of a scroll view until a chosen item lies on the view's own position.
 * InitScroll must come first, since it finds the view and its content; until then the other calls
 * move nothing. The end of a drag or MovePos picks an index, CalculatePos turns it into the target
 * curPos, and Update moves the content there while checkSpeed is set. A new drag clears that flag,
 * so the glide never pulls against the finger.
 */
#include "framework/screen/VukScrollRectHelper.h"

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"

#include <algorithm>

namespace VukFramework {

glm::vec3 VukScrollRectHelper::Origin() const
{
    return scrollRect->transform().Position();
}

// Content rectangles place themselves from their anchored position, so a world target becomes a shift of it.
void VukScrollRectHelper::PlaceContent(glm::vec3 world)
{
    engine::Transform& content = gridTrans->transform();
    engine::Object* parent = content.object().Parent();
    const glm::vec3 target = parent ? parent->transform().InverseTransformPoint(world) : world;
    const glm::vec3 shift = target - content.LocalPosition();
    gridTrans->SetAnchoredPosition(gridTrans->AnchoredPosition() + glm::vec2(shift));
}

void VukScrollRectHelper::InitScroll(int index)
{
    scrollRect = object().Get<engine::ui::ScrollRect>();
    if (!scrollRect || !scrollRect->content)
        return;
    gridTrans = scrollRect->content;
    // Counted once here; an empty content gives -1, which MovePos and OnEndDrag both allow for.
    maxIndex = int(gridTrans->object().ChildCount()) - 1;
    curIndex = index;
    CalculatePos();
    PlaceContent(curPos);
}

// Finds where the content must stand for the current item to reach the origin. With the content at
// 100, the item at 40 and the origin at 0, curPos is 60: content and item both move by -40.
// Listeners are told on each successful call, even when the index is the same as before.
void VukScrollRectHelper::CalculatePos()
{
    if (!scrollRect || !gridTrans || curIndex < 0 || curIndex >= int(gridTrans->object().ChildCount()))
        return;
    const glm::vec3 item = gridTrans->object().Child(size_t(curIndex)).transform().Position();
    curPos = gridTrans->transform().Position() + (Origin() - item);
    curItemChangeAc.Raise(curIndex);
}

void VukScrollRectHelper::MovePos(int step)
{
    // The upper bound is kept at 0 or more because std::clamp is undefined when its bounds are
    // reversed.
    curIndex = std::clamp(curIndex + step, 0, std::max(maxIndex, 0));
    CalculatePos();
    checkSpeed = true;
}

void VukScrollRectHelper::Update()
{
    if (!scrollRect || !gridTrans || !checkSpeed)
        return;
    engine::Transform& content = gridTrans->transform();
    // A sixtieth of a second covers about a sixth of the remaining way; frames of a tenth or
    // longer land exactly on the target instead of passing it.
    const float f = std::clamp(engine::Time::Delta() * GlideRate, 0.0f, 1.0f);
    const glm::vec3 now = content.Position() + (curPos - content.Position()) * f;
    const glm::vec3 left = curPos - now;
    // Both sides are squared, so the glide ends within about 0.007 units. Without this cut-off it
    // would only ever come closer.
    if (glm::dot(left, left) < ArriveDistance) {
        PlaceContent(curPos);
        checkSpeed = false;
    } else {
        PlaceContent(now);
    }
}

void VukScrollRectHelper::OnBeginDrag(const engine::ui::PointerEvent& /*e*/)
{
    checkSpeed = false;
}

void VukScrollRectHelper::OnEndDrag(const engine::ui::PointerEvent& /*e*/)
{
    if (!scrollRect || !gridTrans)
        return;
    // The view's own inertia would go on moving the content during the glide.
    scrollRect->inertia = false;
    scrollRect->StopMovement();
    checkSpeed = true;
    int best = -1;
    float bestDistance = SnapReach;
    // Items may have been removed since InitScroll, so the present child count limits the search
    // too.
    const int last = std::min(maxIndex, int(gridTrans->object().ChildCount()) - 1);
    for (int i = 0; i <= last; ++i) {
        const glm::vec3 d = gridTrans->object().Child(size_t(i)).transform().Position() - Origin();
        const float squared = glm::dot(d, d);
        // Strictly nearer only, so a tie keeps the lower index.
        if (squared < bestDistance) {
            bestDistance = squared;
            best = i;
        }
    }
    // With no item within reach, about 31.6 units, the index stays and the content glides back to
    // the earlier curPos.
    if (best >= 0) {
        curIndex = best;
        CalculatePos();
    }
}

} // namespace VukFramework
