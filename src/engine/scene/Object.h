#pragma once
// An object in a scene: a name, a layer, an active flag, a transform, an ordered list of children and its
// components. The scene owns its root objects and every object owns its children and components; everything else
// holds a Ref.

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class Object : public Lifetime {
public:
    // A new object under `parent`, or at the root of the active scene.
    static Object& Create(std::string name = "Object", Object* parent = nullptr);
    ~Object() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Layers are 0..31 and not inherited: a child keeps its own.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    void SetLayerRecursive(int layer);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Activity: an object is active in the hierarchy when it and all its parents are active.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy. Child order is significant and kept.
    Object* Parent() const { return parent_; }
    void SetParent(Object* parent, bool keepWorldPosition = true);
    size_t ChildCount() const { return children_.size(); }
    Object& Child(size_t index) const { return *children_.at(index); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const Object& ancestor) const;
    Object& Root();
    Scene* GetScene() const { return scene_; }
    // "Body/Hood" style path below this object, by child names.
    Object* Find(std::string_view path) const;
    // The first descendant (depth first, in child order) with this name.
    Object* FindDeep(std::string_view name, bool includeInactive = true) const;
    // "Root/Body/Hood": the names from the scene root down to this object.
    std::string Path() const;

    // Components.
    template <class T, class... A>
    T& Add(A&&... args);
    template <class T>
    T* Get() const;
    template <class T>
    std::vector<T*> GetAll() const;
    // Calls `f(T&)` for each of them without gathering them first; components added or removed by `f` are seen
    // as a fresh GetAll would see them at that point.
    template <class T, class F>
    void ForEach(F&& f) const;
    // This object and its descendants, in hierarchy order; inactive ones only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Destruction. Destroy takes effect at the end of the frame; DestroyNow at once. DestroyChildren detaches the
    // children at once (ChildCount reads 0 straight away) and destroys them at the end of the frame.
    void Destroy();
    void DestroyNow();
    void DestroyChildren();
    bool Destroying() const { return destroying_; }

    Ref<Object> ref() { return Ref<Object>(this); }

    // Changes the interface's layout must see. A mark stamps this object and every one above it with the number of
    // the current layout pass, so that the pass lays out again only the trees whose root carries a stamp from its
    // last run over them or later. The hierarchy, the components and their enabling mark themselves, and so does
    // the position of an object whose place the layout writes; the interface's own setters mark what they change.
    void MarkLayoutChanged();
    uint64_t LayoutStamp() const { return layoutStamp_; }
    // Begins a layout pass and returns its number, which the marks made from now on carry.
    static uint64_t BeginLayoutPass();
    static uint64_t CurrentLayoutPass();
    // Rises whenever an object's parent or components change, or a component is enabled or disabled: what is
    // worked out from the shape of the hierarchy alone holds while this stands.
    static uint64_t StructureStamp() { return structureStamp_; }
    // Changes to what the interface draws that its layout does not read (a colour, a fill, a group's alpha, an object
    // turned) mark the same way in a stamp of their own, so that drawing walks again only the trees that carry a
    // stamp from their last walk or later. Every local change of a transform marks its object.
    void MarkDrawChanged();
    // The later of the two stamps: what changes the layout changes the drawing too.
    uint64_t DrawStamp() const;
    // Set by an interface rectangle: the layout writes this object's local position, so moving it is a change.
    void SetPlacedByLayout() { placedByLayout_ = true; }
    bool PlacedByLayout() const { return placedByLayout_; }

private:
    friend class World;
    friend class Scene;
    friend class Scenes;
    friend class Component;
    friend class Resources;
    explicit Object(std::string name);

    void AddComponent(std::unique_ptr<Component> c, bool wantsUpdate, bool wantsLateUpdate);
    // Forgets every remembered lookup: called whenever a component comes, goes or starts to be destroyed.
    void ComponentsChanged() const
    {
        found_.clear();
        ++structureStamp_;
    }
    void UpdateActiveInHierarchy();
    template <class F>
    void Walk(bool includeInactive, F&& f) const;

    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    bool placedByLayout_ = false;
    uint64_t layoutStamp_ = 0;
    uint64_t drawStamp_ = 0;
    Object* parent_ = nullptr;
    Scene* scene_ = nullptr;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // Every live component of each type asked since the components last changed, in order, keyed by the address of
    // that type's TypeKey: a search of the components and a cast at each step cost more than the scene.
    struct Found {
        const void* key;
        std::vector<void*> all; // each a T*
    };
    template <class T>
    const std::vector<void*>& Lookup() const;
    mutable std::vector<Found> found_;
    static inline uint64_t structureStamp_ = 1;

    template <class T>
    static constexpr char TypeKey = 0;
};

template <class T, class... A>
T& Object::Add(A&&... args)
{
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    AddComponent(std::move(c), OverridesUpdate<T>, OverridesLateUpdate<T>);
    return ref;
}

template <class T>
const std::vector<void*>& Object::Lookup() const
{
    const void* key = &TypeKey<T>;
    for (const Found& f : found_)
        if (f.key == key)
            return f.all;
    std::vector<void*> all;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->Destroying())
            all.push_back(t);
    return found_.emplace_back(key, std::move(all)).all;
}

template <class T>
T* Object::Get() const
{
    const std::vector<void*>& all = Lookup<T>();
    return all.empty() ? nullptr : static_cast<T*>(all.front());
}

template <class T>
std::vector<T*> Object::GetAll() const
{
    const std::vector<void*>& all = Lookup<T>();
    std::vector<T*> out;
    out.reserve(all.size());
    for (void* t : all)
        out.push_back(static_cast<T*>(t));
    return out;
}

template <class T, class F>
void Object::ForEach(F&& f) const
{
    // Looked up afresh each time round: `f` may change the components, which forgets the list.
    for (size_t i = 0; i < Lookup<T>().size(); ++i)
        f(*static_cast<T*>(Lookup<T>()[i]));
}

template <class F>
void Object::Walk(bool includeInactive, F&& f) const
{
    if (!includeInactive && !activeInHierarchy_)
        return;
    if (!f(*this))
        return;
    for (auto& child : children_)
        child->Walk(includeInactive, f);
}

template <class T>
T* Object::GetInChildren(bool includeInactive) const
{
    T* found = nullptr;
    Walk(includeInactive, [&](const Object& o) {
        if (!found)
            found = o.Get<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    Walk(includeInactive, [&](const Object& o) {
        o.ForEach<T>([&](T& t) { out.push_back(&t); });
        return true;
    });
    return out;
}

template <class T>
T* Object::GetInParent() const
{
    for (const Object* o = this; o; o = o->parent_)
        if (T* t = o->Get<T>())
            return t;
    return nullptr;
}

} // namespace engine
