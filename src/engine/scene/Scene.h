#pragma once
// Scenes are built by registered builder functions. A load, single or on top of what is loaded, always takes effect
// in a later frame than the request. Objects created without a parent go to the active scene; objects kept across
// loads live in a scene of their own that is never unloaded.

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
public:
    const std::string& Name() const { return name_; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    bool Loaded() const { return loaded_; }

private:
    friend class Object;
    friend class World;
    friend class Scenes;
    explicit Scene(std::string name) : name_(std::move(name)) {}

    std::string name_;
    std::vector<std::unique_ptr<Object>> roots_;
    bool loaded_ = false;
};

enum class LoadMode { Single, Additive };

class Scenes {
public:
    using Builder = std::function<void(Scene&)>;

    static void Register(std::string_view name, Builder builder);
    static bool Exists(std::string_view name);

    // Both take effect at the start of a later frame, in the order requested.
    static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static void Unload(std::string_view name);

    static Scene* Active();
    static void SetActive(Scene& scene);
    static Scene* Find(std::string_view name);
    static std::vector<Scene*> All();
    // Moves a root object into the scene that survives every load.
    static void KeepAcrossLoads(Object& object);
    static Scene& Persistent();

    // Raised once a scene has been built and its objects created (before any of them starts).
    static inline Event<Scene&> loaded;
    // Raised before a scene's objects are destroyed.
    static inline Event<Scene&> unloading;

private:
    friend class World;
    static void ProcessRequests();
    static void DestroyAll();
};

} // namespace engine
