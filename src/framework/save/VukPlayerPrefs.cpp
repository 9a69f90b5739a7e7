/*
 * Keeps the saved game as one in-memory document of whole numbers, reals and texts, and converts
 * it to and from a JSON file. The first access loads it through Data(); setters change the maps
 * and raise IsSave, while Save, DeleteKey and DeleteAll write at once. Getters fall back to
 * engine::Preferences and copy what they find there into the document. A damaged file is kept
 * aside and what could be read is written anew. ClearSavedRecord, at the end, stops saving and
 * deletes the files.
 */
#include "framework/save/VukPlayerPrefs.h"

#include "engine/core/Parse.h"

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/VukEvents.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace VukFramework {
namespace {

using Json = nlohmann::ordered_json;

std::filesystem::path SavePath()
{
    return engine::DataFolder::File(VukPlayerPrefs::DatasSaveFile);
}

std::string Key(std::string_view key)
{
    return std::string(key);
}

// Deletes a file of the game's own in the data folder; a folder or anything else in its place stays.
bool RemoveFile(const std::filesystem::path& path)
{
    // symlink_status does not follow links, so a link is not a regular file here and stays too.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)))
        return false;
    return std::filesystem::remove(path, ec);
}

} // namespace

VukPlayerPrefs::Document& VukPlayerPrefs::Data()
{
    if (!doc_)
        Load();
    return *doc_;
}

// Drops changes not yet written; the next access loads from the file again.
void VukPlayerPrefs::Unload()
{
    doc_.reset();
}

// Sets doc_ before each Write, because Write reads doc_ directly and does not load.
void VukPlayerPrefs::Load()
{
    const auto path = SavePath();
    std::optional<std::string> text = engine::Files::Read(path);
    if (!text) {
        doc_ = Document{};
        Write(true);
        return;
    }
    Parsed parsed = Parse(*text);
    if (parsed.doc && !parsed.damaged) {
        doc_ = std::move(*parsed.doc);
        return;
    }
    if (!parsed.doc)
        engine::log::Error("数据已损坏，存档丢失，Json Content: {}", *text);
    // Comes before the Write below, which replaces the file at this path.
    if (auto aside = engine::Files::KeepAside(path))
        engine::log::Error("the damaged save was kept as {}", aside->string());
    doc_ = parsed.doc ? std::move(*parsed.doc) : Document{};
    Write(true);
}

// Cuts towards zero: 3.9 gives 3, -3.9 gives -3, and 1e12 gives 2147483647. The clamp comes before
// the cast because converting a double outside int's range is undefined.
int VukPlayerPrefs::ToInt(double value)
{
    if (std::isnan(value))
        return 0;
    // Both bounds are exact as doubles, and so is every whole number between them.
    constexpr double lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
    return int(std::clamp(std::trunc(value), lowest, highest));
}

// Gives no doc when the text is not a JSON object. Otherwise doc holds what could be read, and
// damaged tells that something was dropped or altered, which makes Load keep the old file.
VukPlayerPrefs::Parsed VukPlayerPrefs::Parse(std::string_view text)
{
    const Json json = engine::ParseJson(text);
    if (json.is_discarded() || !json.is_object())
        return {};
    Parsed out;
    out.doc.emplace();
    Document& doc = *out.doc;
    // A missing or null member reads as empty. One of another type loses what it held, and so does an entry of
    // the wrong type; both are logged, and the file is kept aside. A number beyond what its map holds is brought
    // to the nearest it can.
    auto lost = [&out](std::string_view what, std::string_view key, const Json& v) {
        engine::log::Error("save: {} {} is {}, which it cannot hold; dropped", what, key,
                           v.dump(-1, ' ', false, Json::error_handler_t::replace));
        out.damaged = true;
    };
    auto members = [&](const char* name) -> const Json* {
        auto it = json.find(name);
        if (it == json.end() || it->is_null())
            return nullptr;
        if (it->is_object())
            return &*it;
        lost("member", name, *it);
        return nullptr;
    };
    // The adjusted value is kept, yet the document still counts as damaged.
    auto brought = [&out](std::string_view key, const Json& v, auto to) {
        engine::log::Error("save: {} is {}, beyond its range; read as {}", key, v.dump(), to);
        out.damaged = true;
        return to;
    };
    if (const Json* ints = members("AllIntDatas"))
        for (auto& [k, v] : ints->items()) {
            if (!v.is_number()) {
                lost("int", k, v);
                continue;
            }
            constexpr int lowest = std::numeric_limits<int>::min(), highest = std::numeric_limits<int>::max();
            int whole;
            bool exact;
            // Tested first because is_number_integer is true for unsigned values too, and one
            // above the int64_t range would turn negative there. 2147483648 takes this branch, is
            // not exact and is read as 2147483647.
            if (v.is_number_unsigned()) {
                exact = v.get<uint64_t>() <= uint64_t(highest);
                whole = exact ? int(v.get<uint64_t>()) : highest;
            } else if (v.is_number_integer()) {
                whole = int(std::clamp<int64_t>(v.get<int64_t>(), lowest, highest));
                exact = whole == v.get<int64_t>();
            } else {
                // A real with no fraction passes as exact: 3.0 is read as 3, while 3.5 also gives
                // 3 but marks the damage.
                whole = ToInt(v.get<double>());
                exact = whole == v.get<double>();
            }
            doc.ints[k] = exact ? whole : brought(k, v, whole);
        }
    if (const Json* floats = members("AllFloatDatas"))
        for (auto& [k, v] : floats->items()) {
            // Reals are read back as floats: one beyond their range would turn into infinity.
            constexpr double highest = std::numeric_limits<float>::max();
            if (!v.is_number())
                lost("real", k, v);
            else if (std::abs(v.get<double>()) <= highest)
                doc.floats[k] = v.get<double>();
            else
                doc.floats[k] = brought(k, v, std::copysign(highest, v.get<double>()));
        }
    if (const Json* strings = members("AllStringDatas"))
        for (auto& [k, v] : strings->items()) {
            if (v.is_string())
                doc.strings[k] = v.get<std::string>();
            else
                lost("text", k, v);
        }
    return out;
}

Json VukPlayerPrefs::ToJson(const Document& doc)
{
    Json json = Json::object();
    Json ints = Json::object(), floats = Json::object(), strings = Json::object();
    for (auto& [k, v] : doc.ints)
        ints[k] = v;
    // JSON has no infinity or NaN, so such a value is written as 0.
    for (auto& [k, v] : doc.floats)
        floats[k] = std::isfinite(v) ? v : 0.0;
    for (auto& [k, v] : doc.strings)
        strings[k] = v;
    json["AllIntDatas"] = std::move(ints);
    json["AllFloatDatas"] = std::move(floats);
    json["AllStringDatas"] = std::move(strings);
    return json;
}

// Serializes the document and either replaces the file before returning (wait) or queues it for
// the background writer. On a failure seen here IsSave is raised, so the change remains marked.
bool VukPlayerPrefs::Write(bool wait)
{
    Document& doc = *doc_;
    doc.strings[UpdateTimeKey] = engine::Clock::Now().ToString();
    std::string text;
    // dump throws on text that is not valid UTF-8, which SetString does not check.
    try {
        text = ToJson(doc).dump();
    } catch (const std::exception& e) {
        engine::log::Error("save: could not write the document: {}", e.what());
        IsSave = true;
        return false;
    }
    if (wait) {
        if (!engine::Files::Replace(SavePath(), text)) {
            IsSave = true; // tried again on the next frame
            return false;
        }
    } else {
        engine::Files::SaveAsync(SavePath(), text); // the writer keeps and retries what fails
    }
    // On the queued path this means handed over, not yet on disk.
    IsSave = false;
    VukEvents::SaveDataAc.Raise(DatasSaveFile, text, nullptr);
    return true;
}

// Looks only in the whole numbers: a key the document holds as a real or text is not found there.
// The fallback is returned but not stored.
int VukPlayerPrefs::GetInt(std::string_view key, int fallback)
{
    auto& map = Data().ints;
    if (auto it = map.find(key); it != map.end())
        return it->second;
    if (engine::Preferences::HasKey(key)) {
        const int v = engine::Preferences::GetInt(key);
        SetInt(key, v);
        return v;
    }
    return fallback;
}

float VukPlayerPrefs::GetFloat(std::string_view key, float fallback)
{
    auto& map = Data().floats;
    if (auto it = map.find(key); it != map.end())
        return float(it->second);
    if (engine::Preferences::HasKey(key)) {
        const float v = engine::Preferences::GetFloat(key);
        SetFloat(key, v);
        return v;
    }
    return fallback;
}

std::string VukPlayerPrefs::GetString(std::string_view key, std::string_view fallback)
{
    auto& map = Data().strings;
    if (auto it = map.find(key); it != map.end())
        return it->second;
    if (engine::Preferences::HasKey(key)) {
        std::string v = engine::Preferences::GetString(key);
        SetString(key, v);
        return v;
    }
    return std::string(fallback);
}

// Asks the document alone; a key still held only by engine::Preferences counts once a getter has
// copied it.
bool VukPlayerPrefs::HasKey(std::string_view key)
{
    const Document& d = Data();
    return d.ints.count(key) || d.floats.count(key) || d.strings.count(key);
}

std::optional<std::string> VukPlayerPrefs::Describe(std::string_view key)
{
    const Document& d = Data();
    if (auto it = d.ints.find(key); it != d.ints.end())
        return std::to_string(it->second);
    if (auto it = d.floats.find(key); it != d.floats.end())
        return engine::ShortestDouble(it->second);
    if (auto it = d.strings.find(key); it != d.strings.end())
        return it->second;
    return std::nullopt;
}

// An existing key keeps its type, and text that does not parse as that type returns false with
// nothing changed. A new key becomes a whole number, else a real, else text. So "12" given to a
// key held as text stays text.
bool VukPlayerPrefs::SetFromText(std::string_view key, const std::string& text)
{
    const Document& d = Data();
    const auto whole = engine::ParseInt(text);
    const auto real = engine::ParseFloat(text);
    if (d.ints.contains(key) || (!d.floats.contains(key) && !d.strings.contains(key) && whole)) {
        if (!whole)
            return false;
        SetInt(key, *whole);
    } else if (d.floats.contains(key) || (!d.strings.contains(key) && real)) {
        if (!real)
            return false;
        SetFloat(key, *real);
    } else {
        SetString(key, text);
    }
    return true;
}

// Leaves the other two maps alone, so one key can exist under several types.
void VukPlayerPrefs::SetInt(std::string_view key, int value)
{
    Data().ints[Key(key)] = value;
    IsSave = true;
}

void VukPlayerPrefs::SetFloat(std::string_view key, float value)
{
    if (!std::isfinite(value)) {
        engine::log::Error("save: {} was given {}, stored as 0", key, value);
        value = 0;
    }
    Data().floats[Key(key)] = double(value);
    IsSave = true;
}

void VukPlayerPrefs::SetString(std::string_view key, std::string_view value)
{
    Data().strings[Key(key)] = std::string(value);
    IsSave = true;
}

// Returns copies, so the caller may delete keys while walking them. A key held in two maps appears
// twice, and an empty prefix matches every key.
std::vector<std::string> VukPlayerPrefs::KeysWithPrefix(std::string_view prefix)
{
    const Document& d = Data();
    std::vector<std::string> keys;
    auto collect = [&](const auto& map) {
        for (const auto& [key, value] : map)
            if (std::string_view(key).starts_with(prefix))
                keys.push_back(key);
    };
    collect(d.ints);
    collect(d.floats);
    collect(d.strings);
    return keys;
}

void VukPlayerPrefs::DeleteKey(std::string_view key)
{
    Document& d = Data();
    const std::string k = Key(key);
    d.ints.erase(k);
    d.floats.erase(k);
    d.strings.erase(k);
    // Otherwise the next getter would find the old value there and copy it back.
    if (engine::Preferences::HasKey(key))
        engine::Preferences::DeleteKey(key);
    Save();
}

void VukPlayerPrefs::DeleteAll()
{
    Data() = Document{};
    engine::Preferences::DeleteAll();
    Save();
}

void VukPlayerPrefs::Save()
{
    SaveDatas(true);
}

void VukPlayerPrefs::SaveDatas(bool wait)
{
    // Nothing loaded means nothing to write, and Write needs doc_.
    if (!doc_)
        return;
    Write(wait);
}

std::string VukPlayerPrefs::GetContentJson()
{
    return ToJson(Data()).dump();
}

void VukPlayerPrefs::ForceInit(std::string_view json)
{
    if (json.empty())
        return;
    // Entries that cannot be read are dropped without refusing the rest; a text that does not
    // parse leaves the present document in place.
    if (auto parsed = Parse(json); parsed.doc)
        doc_ = std::move(*parsed.doc);
    else
        engine::log::Error("数据已损坏，存档丢失，Json Content: {}", json);
}

void VukUtility::ClearSavedRecord(const std::vector<std::string>& recordFiles)
{
    namespace fs = std::filesystem;
    // First, so that neither a save waiting on the background writer nor the quit's save writes the old game back;
    // then a round of the writer, so that a write already under way has reached the disk before its file goes.
    engine::Files::StopSaving();
    engine::Files::Flush();
    // Empties the document in memory too, so later reads do not bring back old values.
    VukPlayerPrefs::DeleteAll();
    std::vector<std::string> ours = recordFiles;
    ours.push_back(VukPlayerPrefs::DatasSaveFile);
    ours.push_back(engine::Preferences::FileName);
    // Reported by the patterns the record files are made under.
    for (const char* ending : {".rec", ".gif", ".set", ".png"}) {
        int count = 0;
        // A file with an ending outside this list is not counted, but the last loop deletes it
        // too.
        for (const std::string& name : recordFiles)
            if (fs::path(name).extension() == ending && RemoveFile(engine::DataFolder::File(name)))
                ++count;
        engine::log::Error("File [*{}] count {}", ending, count);
    }
    for (const std::string& name : ours)
        RemoveFile(engine::DataFolder::File(name));
}

} // namespace VukFramework
