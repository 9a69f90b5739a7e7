/*
 * Keeps the preferences as one JSON object in memory, read from disk on first use and written out
 * whole after a change. The getters look a key up through Find and check its kind; the setters go
 * through Put, which changes the object and queues a save. Nothing here locks, so calls must not
 * overlap across threads.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine {
namespace {

std::optional<nlohmann::ordered_json>& Loaded()
{
    static std::optional<nlohmann::ordered_json> values;
    return values;
}

nlohmann::ordered_json& Values()
{
    auto& loaded = Loaded();
    if (loaded)
        return *loaded;
    // Set before the read, so that a missing file, or one that is not a JSON object and is moved
    // aside, leaves an empty store.
    loaded = nlohmann::ordered_json::object();
    const auto path = DataFolder::File(Preferences::FileName);
    if (const auto text = Files::Read(path)) {
        auto parsed = ParseJson(*text);
        if (parsed.is_object())
            loaded = std::move(parsed);
        else
            Files::KeepAside(path);
    }
    return *loaded;
}

void Save()
{
    // The text is made here, on the caller's thread, so the background writer never touches the
    // live object.
    Files::SaveAsync(DataFolder::File(Preferences::FileName), Values().dump(1, '\t'));
}

const nlohmann::ordered_json* Find(std::string_view key)
{
    const auto& values = Values();
    const auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

void Put(std::string_view key, nlohmann::ordered_json value)
{
    Values()[std::string(key)] = std::move(value);
    Save();
}

} // namespace

int Preferences::GetInt(std::string_view key, int fallback)
{
    const auto* v = Find(key);
    // Kinds are strict: a stored 3.0 gives the fallback here, and a stored 3 gives it in GetFloat.
    return v && v->is_number_integer() ? v->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback)
{
    const auto* v = Find(key);
    return v && v->is_number_float() ? v->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback)
{
    const auto* v = Find(key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

bool Preferences::HasKey(std::string_view key)
{
    return Find(key) != nullptr;
}

void Preferences::SetInt(std::string_view key, int value)
{
    Put(key, value);
}

void Preferences::SetFloat(std::string_view key, float value)
{
    if (!std::isfinite(value)) {
        log::Error("Preferences: refused a non-finite value for {}", key);
        return;
    }
    // Stored as its shortest text, so that 0.1 reads 0.1 in the file and back as the same float.
    Put(key, *ParseDouble(ShortestFloat(value)));
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Put(key, std::string(value));
}

void Preferences::DeleteKey(std::string_view key)
{
    if (Values().erase(std::string(key)) != 0)
        Save();
}

void Preferences::DeleteAll()
{
    Values() = nlohmann::ordered_json::object();
    Save();
}

void Preferences::Reload()
{
    // An empty optional makes Values read the file again; an empty object would count as loaded.
    Loaded().reset();
}

} // namespace engine
