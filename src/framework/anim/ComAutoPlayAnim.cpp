/*
 * Update waits until RefreshTimer has passed, then takes the group at CurIndex and either plays it
 * through PlayGroup or draws a successor. Both paths set RefreshTimer again, and that timer alone
 * paces the sequence: the animators are not asked whether a clip has ended. CurIndex may lie
 * outside the list between changes, as Update wraps it before use.
 */
#include "framework/anim/ComAutoPlayAnim.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace VukFramework {

namespace {
// Handles negative indices too: with a count of 4, -1 gives 3 and 4 gives 0. Count must not be 0.
int Wrap(int index, int count)
{
    return ((index % count) + count) % count;
}
} // namespace

void ComAutoPlayAnim::PlayAnimByIndex(int i)
{
    CurIndex = i;
    RefreshTimer = 0;
}

void ComAutoPlayAnim::Update()
{
    // Without groups there is nothing to play; the settings should not allow it.
    if (GroupList.empty() || engine::Time::Now() < RefreshTimer)
        return;
    const int count = int(GroupList.size());
    CurIndex = Wrap(CurIndex, count);
    const AnimGroup& group = GroupList[size_t(CurIndex)];
    // A group with a RandomArray does not play its own holders; it hands over to the drawn group,
    // whose own RandomTime sets the wait.
    if (!group.RandomArray.empty()) {
        const int drawn = group.RandomArray[size_t(engine::Random::Index(int(group.RandomArray.size())))];
        CurIndex = Wrap(drawn, count);
        const glm::vec2 wait = GroupList[size_t(CurIndex)].RandomTime;
        RefreshTimer = engine::Time::Now() + engine::Random::Float(wait.x, wait.y);
        return;
    }
    PlayGroup(group);
    if (!group.IsLoop)
        ++CurIndex;
}

void ComAutoPlayAnim::PlayGroup(const AnimGroup& group)
{
    float longest = 0;
    for (const AnimHolder& holder : group.HolderList) {
        if (holder.Enable) {
            if (holder.TargetAnim) {
                holder.TargetAnim->object().SetActive(true);
                holder.TargetAnim->transform().SetLocalPosition({0, 0, 0});
                holder.TargetAnim->Play(holder.ClipName, 0);
            }
            if (holder.TargetParticle) {
                holder.TargetParticle->object().SetActive(true);
                holder.TargetParticle->Play();
            }
            // Only enabled holders count: clips of 1.5 and 2 seconds hold the group for 2, and
            // with none enabled the next update already moves on.
            longest = std::max(longest, holder.ClipLength);
        } else {
            if (holder.TargetAnim) {
                holder.TargetAnim->transform().SetLocalPosition({0, 0, 0});
                holder.TargetAnim->object().SetActive(false);
            }
            if (holder.TargetParticle) {
                holder.TargetParticle->Stop();
                holder.TargetParticle->object().SetActive(false);
            }
        }
    }
    RefreshTimer = engine::Time::Now() + longest;
}

} // namespace VukFramework
