#pragma once
// Resources by path. Object templates, meshes, sounds and pictures are made by builder functions registered under a
// path ("_Popup/GameSettingPopup"); files (sheets, texts, shaders, SVG) are found under the resource folder beside
// the executable. Every lookup ignores case. A path that is asked for and not found is remembered, so that a test
// can list what is missing.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;

class Resources {
public:
    using TemplateBuilder = std::function<void(Object& root)>;

    // Object templates: the builder fills a fresh root object named after the path's last segment.
    static void RegisterTemplate(std::string_view path, TemplateBuilder builder);
    static bool HasTemplate(std::string_view path);
    // Builds the template, runs the creation hooks of what it made, then parents it (keeping its local placement).
    // Null, and remembered as missing, when there is no such template.
    static Object* Instantiate(std::string_view path, Object* parent = nullptr);

    // The resource folder: "resources" beside the executable, or the source tree's when run from the build folder.
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // Files placed here take the place of those under Root (tests and tools).
    static void SetOverlay(std::filesystem::path overlay);
    static std::optional<std::filesystem::path> FindFile(std::string_view relativePath);
    // The whole file; a name without an ending also finds it with .txt, .json, .csv or .bytes.
    static std::optional<std::string> ReadText(std::string_view relativePath);
    // Files below a folder, relative paths, sorted.
    static std::vector<std::string> List(std::string_view folder);

    static void NoteMissing(std::string_view kind, std::string_view path);
    // A library's kind as a reader would name it: "Sprite" for engine::ui::Sprite.
    static std::string KindName(const std::type_info& type);
    static const std::vector<std::string>& Missing();
    static void ClearMissing();

    // The case-folded key under which a path is stored.
    static std::string Key(std::string_view path);
};

// A cache of shared assets of one kind, built on first use from registered builders.
template <class T>
class Library {
public:
    using Builder = std::function<std::shared_ptr<T>()>;

    static void Register(std::string_view path, Builder builder)
    {
        Builders()[Resources::Key(path)] = std::move(builder);
    }
    static bool Has(std::string_view path) { return Builders().count(Resources::Key(path)) != 0; }
    static std::shared_ptr<T> Get(std::string_view path)
    {
        const std::string key = Resources::Key(path);
        if (auto it = Cache().find(key); it != Cache().end())
            return it->second;
        auto b = Builders().find(key);
        if (b == Builders().end()) {
            Resources::NoteMissing(Resources::KindName(typeid(T)), path);
            return nullptr;
        }
        auto made = b->second();
        Cache()[key] = made;
        return made;
    }
    // The asset under `path`, made by `make` and kept there the first time it is asked for: for what is built in
    // code on first use rather than registered. Never noted as missing.
    static std::shared_ptr<T> GetOrMake(std::string_view path, const std::function<std::shared_ptr<T>()>& make)
    {
        const std::string key = Resources::Key(path);
        if (auto it = Cache().find(key); it != Cache().end())
            return it->second;
        if (Builders().count(key))
            return Get(path);
        auto made = make();
        Cache()[key] = made;
        return made;
    }
    static void Put(std::string_view path, std::shared_ptr<T> value)
    {
        Cache()[Resources::Key(path)] = std::move(value);
    }
    static void ClearCache() { Cache().clear(); }

private:
    static std::map<std::string, Builder>& Builders()
    {
        static std::map<std::string, Builder> builders;
        return builders;
    }
    static std::map<std::string, std::shared_ptr<T>>& Cache()
    {
        static std::map<std::string, std::shared_ptr<T>> cache;
        return cache;
    }
};

} // namespace engine
