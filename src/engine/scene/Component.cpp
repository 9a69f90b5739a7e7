/*
 * Passes a component's lookups and change marks to its owner, and its enabling, disabling and
 * destruction to the world.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const
{
    return owner_->transform();
}

const std::string& Component::Name() const
{
    return owner_->Name();
}

bool Component::ActiveAndEnabled() const
{
    // The owner is tested before it is used, so a component not yet added counts as inactive.
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && !destroying_;
}

void Component::MarkLayoutChanged() const
{
    if (owner_)
        owner_->MarkLayoutChanged();
}

void Component::MarkDrawChanged() const
{
    if (owner_)
        owner_->MarkDrawChanged();
}

void Component::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    ++Object::structureStamp_;
    MarkLayoutChanged();
    // Before creation or under an inactive object only the flag changes, and the world isn't told.
    if (!created_ || !owner_->ActiveInHierarchy())
        return;
    if (enabled)
        World::Activated(*this);
    else
        World::Deactivated(*this);
}

void Component::Destroy()
{
    if (destroying_)
        return;
    destroying_ = true;
    if (owner_) {
        owner_->ComponentsChanged();
        owner_->MarkLayoutChanged();
    }
    World::QueueDestroy(*this);
}

} // namespace engine
