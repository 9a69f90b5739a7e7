/*
 * Queues scene loads and unloads and carries them out in ProcessRequests, the one place where a
 * registered scene builder runs. One State owns the loaded scenes and, apart from them, the
 * persistent one; the active pointer owns nothing. A loaded scene leaves through DestroyScene,
 * which raises the event, destroys the objects and then settles which scene is active.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

#include <map>

namespace engine {
namespace {

struct Request {
    enum Kind { Load, Unload } kind;
    std::string name;
    LoadMode mode;
};

struct State {
    std::map<std::string, Scenes::Builder> builders;
    std::vector<std::unique_ptr<Scene>> loaded; // in load order; the persistent scene is kept apart
    std::unique_ptr<Scene> persistent;
    Scene* active = nullptr;
    std::vector<Request> requests;
};

State& S()
{
    static State s;
    return s;
}

} // namespace

void Scenes::Register(std::string_view name, Builder builder)
{
    S().builders[Resources::Key(name)] = std::move(builder);
}

bool Scenes::Exists(std::string_view name)
{
    return S().builders.count(Resources::Key(name)) != 0;
}

void Scenes::Load(std::string_view name, LoadMode mode)
{
    S().requests.push_back({Request::Load, std::string(name), mode});
}

void Scenes::Unload(std::string_view name)
{
    S().requests.push_back({Request::Unload, std::string(name), {}});
}

Scene& Scenes::Persistent()
{
    if (!S().persistent) {
        S().persistent.reset(new Scene("KeptAcrossLoads"));
        S().persistent->loaded_ = true;
    }
    return *S().persistent;
}

Scene* Scenes::Active()
{
    if (!S().active) {
        // Objects made before any scene loads (at boot, in tests) need somewhere to live.
        S().loaded.push_back(std::unique_ptr<Scene>(new Scene("Boot")));
        // It sits in the loaded list like any other scene, so the next single load destroys it.
        S().loaded.back()->loaded_ = true;
        S().active = S().loaded.back().get();
    }
    return S().active;
}

void Scenes::SetActive(Scene& scene)
{
    S().active = &scene;
}

Scene* Scenes::Find(std::string_view name)
{
    for (auto& s : S().loaded)
        if (s->name_ == name)
            return s.get();
    return nullptr;
}

std::vector<Scene*> Scenes::All()
{
    std::vector<Scene*> out;
    if (S().persistent)
        out.push_back(S().persistent.get());
    for (auto& s : S().loaded)
        out.push_back(s.get());
    return out;
}

// Moves the whole tree that holds the object, even when called with a child. Only the owning
// pointer changes hands, so pointers and Refs to the objects stay valid.
void Scenes::KeepAcrossLoads(Object& object)
{
    Object& root = object.Root();
    Scene& target = Persistent();
    if (root.scene_ == &target)
        return;
    auto& from = root.scene_->roots_;
    auto it = std::find_if(from.begin(), from.end(), [&root](auto& p) { return p.get() == &root; });
    if (it == from.end())
        return;
    std::unique_ptr<Object> owned = std::move(*it);
    from.erase(it);
    // Each object carries its own scene pointer, so the whole subtree has to be visited, here with
    // an explicit stack instead of recursion.
    std::vector<Object*> stack{&root};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->scene_ = &target;
        for (auto& c : o->children_)
            stack.push_back(c.get());
    }
    target.roots_.push_back(std::move(owned));
}

namespace {

void DestroyScene(Scene& scene, std::vector<std::unique_ptr<Scene>>& list)
{
    Scenes::unloading.Raise(scene);
    // Roots are destroyed newest first, each taking its subtree.
    while (!scene.Roots().empty())
        scene.Roots().back()->DestroyNow();
    auto it = std::find_if(list.begin(), list.end(), [&scene](auto& p) { return p.get() == &scene; });
    // Cleared before the erase, which frees the scene. The last scene in the list then takes over:
    // with A, B and C loaded and C active, unloading C makes B active, while unloading A changes
    // nothing.
    if (S().active == &scene)
        S().active = nullptr;
    if (it != list.end())
        list.erase(it);
    if (!S().active && !list.empty())
        S().active = list.back().get();
}

} // namespace

void Scenes::ProcessRequests()
{
    // The queue is taken whole first, so a request made by a builder or an event handler waits for
    // the next call instead of growing the list being walked.
    std::vector<Request> requests = std::move(S().requests);
    S().requests.clear();
    for (const Request& r : requests) {
        if (r.kind == Request::Unload) {
            if (Scene* s = Find(r.name))
                DestroyScene(*s, S().loaded);
            continue;
        }
        // Looked up before anything is unloaded, so an unknown name leaves the loaded scenes in
        // place.
        auto builder = S().builders.find(Resources::Key(r.name));
        if (builder == S().builders.end()) {
            log::Error("no scene named \"{}\"", r.name);
            Resources::NoteMissing("scene", r.name);
            continue;
        }
        if (r.mode == LoadMode::Single)
            while (!S().loaded.empty())
                DestroyScene(*S().loaded.back(), S().loaded);
        S().loaded.push_back(std::unique_ptr<Scene>(new Scene(r.name)));
        Scene& scene = *S().loaded.back();
        Scene* previous = S().active;
        // While building, parentless objects go to the new scene; an additive load leaves the active scene alone.
        S().active = &scene;
        World::BeginBuild();
        builder->second(scene);
        World::EndBuild();
        scene.loaded_ = true;
        // When nothing was active beforehand, an additive load leaves the new scene active, as a
        // single load does.
        if (r.mode == LoadMode::Additive && previous)
            S().active = previous;
        loaded.Raise(scene);
    }
}

void Scenes::DestroyAll()
{
    S().requests.clear();
    while (!S().loaded.empty())
        DestroyScene(*S().loaded.back(), S().loaded);
    // The persistent scene loses its roots without an unloading event but is itself kept, so
    // references from Persistent() stay valid.
    if (S().persistent) {
        auto& roots = S().persistent->roots_;
        while (!roots.empty())
            roots.back()->DestroyNow();
    }
    S().active = nullptr;
}

} // namespace engine
