#pragma once
// The store of every small value that survives a restart: currencies, levels, steps, timers, settings and counters,
// as int, real and text values by text key, kept in one JSON document, "PlayerDatas.data" in the data folder.
// A write only changes memory and marks the store dirty; the game manager writes the file on its cadence while it is
// dirty (see SaveCadence), and at pause, resume and quit. A key found only in the platform's preferences store is
// copied in the first time it is read.
//
// The file is only ever replaced whole (see engine::Files), so a kill at any moment leaves the old save or the new.
// An unreadable save is kept aside, byte for byte, before a fresh one is written; so is one that lost a part (a
// member or a value of the wrong type) or held a number out of range, and the rest of it is kept.

#include <cstddef>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tsl/ordered_map.h>
#include <vector>

namespace VukFramework {

class VukPlayerPrefs {
public:
    static constexpr const char* DatasSaveFile = "PlayerDatas.data";
    static constexpr const char* UpdateTimeKey = "SaveDataUpdateTime";

    // True while memory differs from the file. The game manager owns the cadence; the setters raise it.
    static inline bool IsSave = false;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    // Whether any of the three maps holds the key (the preferences store is not asked).
    static bool HasKey(std::string_view key);
    // The value under `key` as text, from the first map that holds it (whole numbers, reals, texts); for tools.
    static std::optional<std::string> Describe(std::string_view key);
    // Stores `text` under `key` in the kind the key already has; a new key is a whole number, a real or a text, as
    // the text reads. False when the text is no value of the key's kind. For tools.
    static bool SetFromText(std::string_view key, const std::string& text);

    static void SetInt(std::string_view key, int value);
    // NaN and infinity are stored as 0: they have no JSON form.
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    // The keys of every kind that start with `prefix`, in the order they were stored.
    static std::vector<std::string> KeysWithPrefix(std::string_view prefix);
    // Both write the file at once.
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file now and waits for the disk; a failure is logged and leaves the store dirty.
    static void Save();
    // The game manager's write: on the background writer unless `wait` (pause, resume, quit).
    static void SaveDatas(bool wait = false);
    static std::string GetContentJson();
    // Replaces the document by one parsed from `json` (unless empty); on failure the current one stays.
    static void ForceInit(std::string_view json);

    // A saved number as a whole number: its whole part brought into int's range, and NaN as 0. Every saved real
    // that the game counts with as a whole number goes through it, since a cast of one out of range is undefined.
    static int ToInt(double value);

    // Forgets the loaded document, so that the next use loads the file again (tests, and the driver's restarts).
    static void Unload();

private:
    // Keys hash as text views, so that a read finds its key without first copying it into a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    template <class T>
    using KeyMap = tsl::ordered_map<std::string, T, KeyHash, std::equal_to<>>;
    struct Document {
        KeyMap<int> ints;
        KeyMap<double> floats;
        KeyMap<std::string> strings;
    };
    static Document& Data();
    static void Load();
    struct Parsed {
        std::optional<Document> doc; // none when the text is no document at all
        bool damaged = false;        // some of it was lost or brought into range
    };
    static Parsed Parse(std::string_view text);
    static nlohmann::ordered_json ToJson(const Document& doc);
    static bool Write(bool wait);

    static inline std::optional<Document> doc_;
};

// Whole-application helpers.
class VukUtility {
public:
    // Erases the saved game: saving stops for the rest of the run, the store and the platform's preferences are
    // emptied, and the files of the game's own making are deleted from the top of the data folder: the save, the
    // preferences, and of the record files (`recordFiles`, by name) those that are there. Nothing else in the folder
    // is touched, whatever its name. The next start is a new game.
    static void ClearSavedRecord(const std::vector<std::string>& recordFiles);
};

} // namespace VukFramework
