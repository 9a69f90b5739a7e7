/*
 * Holds template builders, an index of resource files and a list of failed lookups in one
 * process-wide State reached through S(). Template and file paths pass through Key before they are
 * stored or searched, so different spellings meet at one entry. File queries first make sure the
 * index is built, from the overlay and then the root; changing either folder only marks it stale.
 * Failed requests end in NoteMissing.
 */
#include "engine/scene/Resources.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace fs = std::filesystem;
namespace {

struct State {
    std::map<std::string, Resources::TemplateBuilder> templates;
    fs::path root;
    fs::path overlay;
    // Case-folded relative path -> real file, built on first use.
    std::map<std::string, fs::path> index;
    bool indexed = false;
    std::vector<std::string> missing;
    std::set<std::string> missingSeen;
};

// Built on the first call, so templates can be registered during static initialisation, whatever
// the order of the source files.
State& S()
{
    static State s;
    return s;
}

fs::path ExecutableDir()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

// resources/ beside the executable (an installed game), or the source tree's a few folders above it (build/<preset>/
// for the game and its tools, build/<preset>/tests/ for the tests).
fs::path FindRoot()
{
    // Tests the executable's folder and three above it: from /src/build/rel/tests it tries tests,
    // rel, build and last /src/resources.
    constexpr int Levels = 4;
    fs::path dir = ExecutableDir();
    for (int i = 0; i < Levels && !dir.empty(); ++i, dir = dir.parent_path()) {
        std::error_code ec;
        if (fs::is_directory(dir / "resources", ec))
            return dir / "resources";
        if (dir == dir.parent_path())
            break;
    }
    return {};
}

void IndexFolder(const fs::path& folder)
{
    std::error_code ec;
    if (folder.empty() || !fs::is_directory(folder, ec))
        return;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::string rel = fs::relative(it->path(), folder, ec).generic_string();
        S().index.emplace(Resources::Key(rel), it->path()); // the overlay is indexed first and wins
    }
}

void EnsureIndex()
{
    if (S().indexed)
        return;
    // Entries left from the former folders would win over new ones, because emplace does not
    // replace a key.
    S().index.clear();
    IndexFolder(S().overlay);
    IndexFolder(Resources::Root());
    // Files created after this are not seen until SetRoot or SetOverlay clears the flag.
    S().indexed = true;
}

std::string_view LastSegment(std::string_view path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string Resources::Key(std::string_view path)
{
    std::string key;
    key.reserve(path.size());
    // Backslashes become slashes before the leading parts are cut, so ".\Data\Sheet.CSV" ends as
    // "data/sheet.csv". Only ASCII letters are folded; other bytes pass unchanged.
    for (char c : path)
        key.push_back(c == '\\' ? '/' : (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c);
    while (key.starts_with("./"))
        key.erase(0, 2);
    while (key.starts_with('/'))
        key.erase(0, 1);
    return key;
}

void Resources::RegisterTemplate(std::string_view path, TemplateBuilder builder)
{
    S().templates[Key(path)] = std::move(builder);
}

bool Resources::HasTemplate(std::string_view path)
{
    return S().templates.count(Key(path)) != 0;
}

Object* Resources::Instantiate(std::string_view path, Object* parent)
{
    auto it = S().templates.find(Key(path));
    if (it == S().templates.end()) {
        NoteMissing("template", path);
        return nullptr;
    }
    World::BeginBuild();
    Object& root = Object::Create(std::string(LastSegment(path)));
    // The builder or a creation hook may destroy the root, which the plain reference could not
    // tell; the Ref turns that case into a null result.
    Ref<Object> ref(&root);
    it->second(root);
    World::EndBuild();
    if (!ref)
        return nullptr;
    if (parent)
        root.SetParent(parent, false);
    return &root;
}

const fs::path& Resources::Root()
{
    // A search that finds nothing leaves the path empty, so the next call searches again.
    if (S().root.empty())
        S().root = FindRoot();
    return S().root;
}

void Resources::SetRoot(fs::path root)
{
    S().root = std::move(root);
    S().indexed = false;
}

void Resources::SetOverlay(fs::path overlay)
{
    S().overlay = std::move(overlay);
    S().indexed = false;
}

std::optional<fs::path> Resources::FindFile(std::string_view relativePath)
{
    EnsureIndex();
    auto it = S().index.find(Key(relativePath));
    if (it == S().index.end())
        return std::nullopt;
    return it->second;
}

std::optional<std::string> Resources::ReadText(std::string_view relativePath)
{
    // The name is tried as given, then with each ending until one is found. FindFile records
    // nothing itself, so a failed search leaves one entry, not five.
    auto file = FindFile(relativePath);
    // A text asset may be named without its ending ("language_en" is language_en.txt).
    for (const char* ending : {".txt", ".json", ".csv", ".bytes"}) {
        if (file)
            break;
        file = FindFile(std::string(relativePath) + ending);
    }
    if (!file) {
        NoteMissing("file", relativePath);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    if (!in) {
        log::Error("cannot read {}", file->string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Resources::List(std::string_view folder)
{
    EnsureIndex();
    std::string prefix = Key(folder);
    // The closing slash keeps "ui" from matching "uikit/a.svg". An empty folder gives no prefix
    // and lists the whole index; names come back case-folded.
    if (!prefix.empty() && !prefix.ends_with('/'))
        prefix += '/';
    std::vector<std::string> out;
    for (auto& [key, file] : S().index)
        if (key.starts_with(prefix))
            out.push_back(key.substr(prefix.size()));
    return out;
}

std::string Resources::KindName(const std::type_info& type)
{
    int status = 0;
    char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : type.name();
    std::free(readable);
    const size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

void Resources::NoteMissing(std::string_view kind, std::string_view path)
{
    std::string entry = std::string(kind) + " " + std::string(path);
    // The insert succeeds only for a new entry, so a repeated request is neither logged nor listed
    // again.
    if (S().missingSeen.insert(entry).second) {
        log::Warn("missing {}", entry);
        S().missing.push_back(std::move(entry));
    }
}

const std::vector<std::string>& Resources::Missing()
{
    return S().missing;
}

void Resources::ClearMissing()
{
    // Both are cleared together: an entry left in the set would keep the same path from being
    // listed when it is missed again.
    S().missing.clear();
    S().missingSeen.clear();
}

} // namespace engine
