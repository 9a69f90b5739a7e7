#include "engine/scene/Object.h"

#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace engine {

namespace {
// The number of the layout pass under way, or of the last one; marks carry it.
uint64_t layoutPass = 1;
} // namespace

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object()
{
    MarkDead();
    // Children first, then components, each in reverse order of creation.
    while (!children_.empty())
        children_.pop_back();
    // A component's destructor may still look up the others, never the ones already gone.
    while (!components_.empty()) {
        ComponentsChanged();
        components_.pop_back();
    }
    ComponentsChanged();
}

Object& Object::Create(std::string name, Object* parent)
{
    std::unique_ptr<Object> owned(new Object(std::move(name)));
    Object& o = *owned;
    if (parent) {
        o.parent_ = parent;
        o.scene_ = parent->scene_;
        o.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(owned));
        parent->MarkLayoutChanged();
    } else {
        Scene& scene = *Scenes::Active();
        o.scene_ = &scene;
        scene.roots_.push_back(std::move(owned));
    }
    return o;
}

void Object::SetLayerRecursive(int layer)
{
    layer_ = layer;
    for (auto& c : children_)
        c->SetLayerRecursive(layer);
}

void Object::SetActive(bool active)
{
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    MarkLayoutChanged();
    UpdateActiveInHierarchy();
}

void Object::UpdateActiveInHierarchy()
{
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    // Walk by index: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (now)
            World::Activated(c);
        else
            World::Deactivated(c);
        if (activeInHierarchy_ != now)
            return; // a hook flipped us back; that call has done the rest
    }
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->UpdateActiveInHierarchy();
}

void Object::SetParent(Object* parent, bool keepWorldPosition)
{
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this)))
        return;
    const glm::vec3 position = transform_.Position();
    const glm::quat rotation = transform_.Rotation();
    const glm::vec3 scale = transform_.LossyScale();

    if (parent_)
        parent_->MarkLayoutChanged();
    // Take ownership out of the old container.
    auto& from = parent_ ? parent_->children_ : scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);

    parent_ = parent;
    ++structureStamp_;
    transform_.ChangedLocally();
    Scene* scene = parent ? parent->scene_ : scene_;
    if (parent)
        parent->children_.push_back(std::move(owned));
    else
        scene->roots_.push_back(std::move(owned));
    if (scene != scene_) {
        std::vector<Object*> stack{this};
        while (!stack.empty()) {
            Object* o = stack.back();
            stack.pop_back();
            o->scene_ = scene;
            for (auto& c : o->children_)
                stack.push_back(c.get());
        }
    }

    if (keepWorldPosition) {
        const glm::vec3 parentScale = parent ? parent->transform().LossyScale() : glm::vec3(1);
        transform_.SetPosition(position);
        transform_.SetRotation(rotation);
        transform_.SetLocalScale(glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                           parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                           parentScale.z != 0 ? scale.z / parentScale.z : scale.z));
    }
    // Below another parent the world place is worked out anew, even where the local values come out as they were
    // and the setters above left them.
    transform_.dirty_ = false;
    transform_.Invalidate();
    // From the new parent: this object may carry the current stamp already, and a mark stops at the first that does.
    if (parent)
        parent->MarkLayoutChanged();
    UpdateActiveInHierarchy();
}

int Object::SiblingIndex() const
{
    const auto& list = parent_ ? parent_->children_ : scene_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this)
            return int(i);
    return -1;
}

void Object::SetSiblingIndex(int index)
{
    auto& list = parent_ ? parent_->children_ : scene_->roots_;
    const int from = SiblingIndex();
    if (from < 0)
        return;
    const int last = int(list.size()) - 1;
    const int to = index < 0 || index > last ? last : index;
    if (to == from)
        return;
    std::unique_ptr<Object> owned = std::move(list[size_t(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(owned));
    MarkLayoutChanged();
}

bool Object::IsChildOf(const Object& ancestor) const
{
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor)
            return true;
    return false;
}

Object& Object::Root()
{
    Object* o = this;
    while (o->parent_)
        o = o->parent_;
    return *o;
}

Object* Object::Find(std::string_view path) const
{
    const Object* o = this;
    while (!path.empty() && o) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Object* next = nullptr;
        for (auto& c : o->children_)
            if (c->name_ == name && !c->destroying_) {
                next = c.get();
                break;
            }
        o = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Object*>(o);
}

Object* Object::FindDeep(std::string_view name, bool includeInactive) const
{
    for (auto& c : children_) {
        if (!includeInactive && !c->activeInHierarchy_)
            continue;
        if (c->name_ == name && !c->destroying_)
            return c.get();
        if (Object* found = c->FindDeep(name, includeInactive))
            return found;
    }
    return nullptr;
}

std::string Object::Path() const
{
    std::string path = name_;
    for (const Object* o = parent_; o; o = o->parent_)
        path.insert(0, o->name_ + '/');
    return path;
}

void Object::AddComponent(std::unique_ptr<Component> c, bool wantsUpdate, bool wantsLateUpdate)
{
    Component& ref = *c;
    ref.owner_ = this;
    ref.wantsUpdate_ = wantsUpdate;
    ref.wantsLateUpdate_ = wantsLateUpdate;
    components_.push_back(std::move(c));
    ComponentsChanged();
    MarkLayoutChanged();
    World::Created(ref);
}

void Object::Destroy()
{
    if (destroying_)
        return;
    destroying_ = true;
    MarkLayoutChanged();
    World::QueueDestroy(*this);
}

void Object::DestroyNow()
{
    if (Token()->alive)
        MarkLayoutChanged();
    World::DestroyObjectNow(*this);
}

void Object::DestroyChildren()
{
    MarkLayoutChanged();
    std::vector<std::unique_ptr<Object>> children = std::move(children_);
    children_.clear();
    ++structureStamp_;
    for (auto& c : children) {
        c->destroying_ = true;
        c->parent_ = nullptr;
        c->scene_ = nullptr; // detached: its scene may go before it does
        World::Park(std::move(c));
    }
}

void Object::MarkLayoutChanged()
{
    // Whatever carries the current stamp has every object above it stamped too, so the climb may stop there.
    for (Object* o = this; o && o->layoutStamp_ != layoutPass; o = o->parent_)
        o->layoutStamp_ = layoutPass;
}

uint64_t Object::BeginLayoutPass()
{
    return ++layoutPass;
}

uint64_t Object::CurrentLayoutPass()
{
    return layoutPass;
}

uint64_t Object::DrawStamp() const
{
    return std::max(layoutStamp_, drawStamp_);
}

void Object::MarkDrawChanged()
{
    // As for the layout's marks, whatever carries the current stamp has every object above it stamped too.
    for (Object* o = this; o && o->drawStamp_ != layoutPass; o = o->parent_)
        o->drawStamp_ = layoutPass;
}

} // namespace engine
