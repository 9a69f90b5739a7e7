// The data-folder half of tools/soak.sh: damages a folder the way disks, editors and bad clocks do, and checks
// what the game left there.
//
//     save-soak check DIR          each of the four files is a JSON object; prints "KEY VALUE" for the level and
//                                  every unlock in the save store, as `expect-saved` lines take them
//     save-soak damage SEED DIR    damages one or two of the four files; prints "damaged FILE HOW" for each,
//                                  "unreadable FILE" for each that the game must keep aside byte for byte (no
//                                  longer a JSON object, nested too deep, or a member of the store of the wrong
//                                  type), "keeps KEY VALUE" for a saved value that must survive the damage, or
//                                  puts something else in a file's place: "replaced FILE" for a folder or a pipe,
//                                  which the game must move aside, and "forbidden FILE" for one it cannot read,
//                                  where it must stop and say so, leaving every file as it was
//     save-soak sane DIR           every amount, level, count and timer of the save store and the slot file is
//                                  neither negative (a sell countdown past zero by less than its step aside) nor
//                                  overflowing; prints those that are
//
// Exits 1 when a check fails.

#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::array<const char*, 4> Files = {"PlayerDatas.data", "carrecf.rec", "itemrecf.rec", "slotrecf.rec"};
constexpr const char* Store = "PlayerDatas.data";
// Save-store keys that hold what the player has reached and unlocked.
constexpr std::array<const char*, 6> UnlockPrefixes = {"BdAreaLv_", "BdAreaStar_",       "BdLv_",
                                                       "CarLock_",  "ParkingSlotState_", "PlayerLevel"};
constexpr const char* LevelKey = "ComCurrencyAm_Level_1";
// Beyond this a stored amount has overflowed somewhere on its way (the currencies top out near 3.4e38).
constexpr double Overflowed = 1e30;

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The game's own reading: text nested deeper than it reads is damage.
bool IsObject(const std::string& bytes)
{
    return engine::ParseJson(bytes).is_object();
}

// Whether the save store's text has a member that is no table where one belongs; the game keeps such a file aside.
bool HasWrongMember(const std::string& bytes)
{
    const Json json = Json::parse(bytes, nullptr, false);
    if (!json.is_object())
        return false;
    for (const char* member : {"AllIntDatas", "AllFloatDatas", "AllStringDatas"})
        if (auto it = json.find(member); it != json.end() && !it->is_null() && !it->is_object())
            return true;
    return false;
}

bool StartsWith(const std::string& s, const char* prefix)
{
    return s.rfind(prefix, 0) == 0;
}

int Check(const fs::path& dir)
{
    int failed = 0;
    for (const char* name : Files)
        if (!fs::exists(dir / name) || !IsObject(ReadAll(dir / name))) {
            std::printf("unreadable %s\n", name);
            failed = 1;
        }
    if (failed)
        return 1;
    const Json store = Json::parse(ReadAll(dir / Store));
    if (auto floats = store.find("AllFloatDatas"); floats != store.end() && floats->contains(LevelKey))
        std::printf("%s %s\n", LevelKey, (*floats)[LevelKey].dump().c_str());
    if (auto ints = store.find("AllIntDatas"); ints != store.end())
        for (auto& [key, value] : ints->items())
            for (const char* prefix : UnlockPrefixes)
                if (StartsWith(key, prefix))
                    std::printf("%s %s\n", key.c_str(), value.dump().c_str());
    return 0;
}

// Every node of a document, with a way to replace it.
void Nodes(Json& json, std::vector<Json*>& out)
{
    out.push_back(&json);
    if (json.is_structured())
        for (auto& child : json)
            Nodes(child, out);
}

class Damager {
public:
    explicit Damager(unsigned seed) : rng_(seed) {}

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Returns how it was damaged, or "" when the kind found nothing to damage in this file.
    std::string Damage(std::string& bytes)
    {
        static const std::vector<std::string> kinds = {
            "cut",       "emptied", "flipped",      "wrong-type",  "huge",        "negative",    "unknown-id",
            "bad-date",  "garbage", "wrong-member", "nested-huge", "renamed-key", "nested-deep", "member-of-wrong-type",
            "huge-known"};
        const std::string kind = kinds[size_t(Pick(int(kinds.size())))];
        if (kind == "cut") {
            bytes.resize(bytes.empty() ? 0 : size_t(Pick(int(bytes.size()))));
            return kind;
        }
        if (kind == "emptied") {
            bytes.clear();
            return kind;
        }
        if (kind == "flipped") {
            if (bytes.empty())
                return "";
            const int n = 1 + Pick(8);
            for (int i = 0; i < n; ++i)
                bytes[size_t(Pick(int(bytes.size())))] ^= char(1 << Pick(8));
            return kind + " " + std::to_string(n);
        }
        if (kind == "garbage") {
            bytes = "\x00\xff{\"not json";
            return kind;
        }
        Json json = Json::parse(bytes, nullptr, false);
        if (json.is_discarded())
            return "";
        std::vector<Json*> nodes;
        Nodes(json, nodes);
        std::string how = Edit(kind, json, nodes);
        if (how.empty())
            return "";
        bytes = json.dump();
        if (kind == "nested-deep") {
            // Brackets a hundred thousand deep in place of a value, closed or left open.
            const std::string deep =
                Pick(2) ? std::string(100000, '[') + std::string(100000, ']') : std::string(100000, '[');
            const std::string mark = "\"" + std::string(NestMark) + "\"";
            bytes.replace(bytes.find(mark), mark.size(), deep);
        }
        return how;
    }

private:
    template <class Pred>
    Json* Any(std::vector<Json*>& nodes, Pred pred)
    {
        std::vector<Json*> found;
        for (Json* n : nodes)
            if (pred(*n))
                found.push_back(n);
        return found.empty() ? nullptr : found[size_t(Pick(int(found.size())))];
    }

    static constexpr const char* NestMark = "nested-deep-here";

    std::string Edit(const std::string& kind, Json& root, std::vector<Json*>& nodes)
    {
        if (kind == "nested-deep") {
            Json* n = Any(nodes, [&](const Json& j) { return &j != &root; });
            if (!n)
                return "";
            *n = NestMark;
            return kind;
        }
        if (kind == "huge-known") {
            // The values counted as whole numbers that once overflowed: the dealer level and a sell countdown.
            static const std::array<Json, 4> huge = {Json(2147483648.0), Json(4294967296.0), Json(1e300), Json(3e38)};
            const Json value = huge[size_t(Pick(int(huge.size())))];
            if (auto floats = root.find("AllFloatDatas"); floats != root.end() && floats->contains(LevelKey)) {
                (*floats)[LevelKey] = value;
                return kind + " " + LevelKey + " = " + value.dump();
            }
            if (auto sells = root.find("SellTimeDic"); sells != root.end() && sells->is_object() && !sells->empty()) {
                auto it = sells->begin();
                std::advance(it, Pick(int(sells->size())));
                *it = value;
                return kind + " SellTimeDic " + it.key() + " = " + value.dump();
            }
            return "";
        }
        if (kind == "member-of-wrong-type") {
            // Only the save store has members that hold tables of values.
            std::vector<std::string> members;
            for (const char* m : {"AllIntDatas", "AllFloatDatas"})
                if (root.contains(m))
                    members.push_back(m);
            if (members.empty())
                return "";
            const std::string member = members[size_t(Pick(int(members.size())))];
            static const std::array<Json, 4> others = {Json("x"), Json::array({1, 2}), Json(7), Json(true)};
            root[member] = others[size_t(Pick(int(others.size())))];
            return kind + " " + member + " = " + root[member].dump();
        }
        if (kind == "wrong-type") {
            Json* n = Any(nodes, [&](const Json& j) { return &j != &root; });
            if (!n)
                return "";
            static const std::array<Json, 6> others = {Json("text"),  Json::array({1, 2}), Json::object(),
                                                       Json(nullptr), Json(true),          Json(7)};
            *n = others[size_t(Pick(int(others.size())))];
            return kind + " " + n->dump();
        }
        if (kind == "huge" || kind == "nested-huge") {
            Json* n = Any(nodes, [](const Json& j) { return j.is_number(); });
            if (!n)
                return "";
            static const std::array<Json, 9> huge = {Json(2147483648LL),
                                                     Json(9223372036854775807LL),
                                                     Json(1e300),
                                                     Json(3.5e38),
                                                     Json(18446744073709551615ULL),
                                                     Json(2147483647),
                                                     Json(-9223372036854775807LL - 1),
                                                     Json(-1e308),
                                                     Json(4294967296.5)};
            *n = huge[size_t(Pick(int(huge.size())))];
            return kind + " " + n->dump();
        }
        if (kind == "negative") {
            Json* n = Any(nodes, [](const Json& j) { return j.is_number(); });
            if (!n)
                return "";
            static const std::array<Json, 4> negative = {Json(-1), Json(-2147483648LL), Json(-1e300), Json(-0.5)};
            *n = negative[size_t(Pick(int(negative.size())))];
            return kind + " " + n->dump();
        }
        if (kind == "unknown-id") {
            Json* n = Any(nodes, [](const Json& j) {
                return j.is_string() && !j.get<std::string>().empty() && std::isdigit(j.get<std::string>()[0]);
            });
            if (n) {
                *n = Pick(2) ? "99999" : "10100_x";
                return kind + " " + n->dump();
            }
            return Rename(nodes, "unknown-id");
        }
        if (kind == "renamed-key" || kind == "wrong-member")
            return Rename(nodes, kind);
        if (kind == "bad-date") {
            Json* n = Any(nodes, [](const Json& j) {
                return j.is_string() && j.get<std::string>().size() == 19 && j.get<std::string>()[2] == '/';
            });
            if (!n)
                return "";
            static const std::array<const char*, 7> dates = {"13/45/2026 25:61:61", "",          "01/01/0001 00:00:00",
                                                             "12/31/9999 23:59:59", "yesterday", "02/30/2026 10:00:00",
                                                             "-1/-1/-1 -1:-1:-1"};
            *n = dates[size_t(Pick(int(dates.size())))];
            return kind + " " + n->dump();
        }
        return "";
    }

    // Renames a member of some object to an id nothing knows, keeping its value.
    std::string Rename(std::vector<Json*>& nodes, const std::string& kind)
    {
        Json* n = Any(nodes, [](const Json& j) { return j.is_object() && !j.empty(); });
        if (!n)
            return "";
        Json renamed = Json::object();
        const int which = Pick(int(n->size()));
        int i = 0;
        std::string from;
        for (auto& [key, value] : n->items()) {
            if (i++ == which) {
                from = key;
                renamed[kind == "wrong-member" ? "Unknown" + key : key + "_77777"] = value;
            } else {
                renamed[key] = value;
            }
        }
        *n = std::move(renamed);
        return kind + " " + from;
    }

    std::mt19937 rng_;
};

// Puts something other than a file in the place of `name`: a pipe or a folder, which the game moves aside, or a link
// to itself, which no one can read (the soak runs as root, which reads past any file's permissions).
void Replace(Damager& d, const fs::path& dir, const char* name)
{
    const fs::path path = dir / name;
    fs::remove(path);
    switch (d.Pick(3)) {
    case 0:
        ::mkfifo(path.c_str(), 0644);
        std::printf("damaged %s pipe\nreplaced %s\n", name, name);
        break;
    case 1:
        fs::create_directories(path / "inside");
        std::printf("damaged %s folder\nreplaced %s\n", name, name);
        break;
    default:
        fs::create_symlink(name, path);
        std::printf("damaged %s link-to-itself\nforbidden %s\n", name, name);
        break;
    }
}

// A value the game must still hold after a member of the store's text was lost: one from a member left whole.
void PrintKept(const std::string& before, const std::string& lostMember)
{
    const Json store = Json::parse(before, nullptr, false);
    const char* other = lostMember == "AllIntDatas" ? "AllFloatDatas" : "AllIntDatas";
    if (!store.is_object() || !store.contains(other))
        return;
    for (auto& [key, value] : store[other].items())
        if (key == LevelKey || StartsWith(key, "BdAreaLv_")) {
            std::printf("keeps %s %s\n", key.c_str(), value.dump().c_str());
            return;
        }
}

int DamageFolder(unsigned seed, const fs::path& dir)
{
    Damager d(seed);
    if (d.Pick(6) == 0) {
        Replace(d, dir, Files[size_t(d.Pick(int(Files.size())))]);
        return 0;
    }
    const int count = d.Pick(4) == 0 ? 2 : 1;
    std::vector<int> chosen;
    while (int(chosen.size()) < count) {
        const int f = d.Pick(int(Files.size()));
        if (std::find(chosen.begin(), chosen.end(), f) == chosen.end())
            chosen.push_back(f);
    }
    for (int f : chosen) {
        const fs::path path = dir / Files[size_t(f)];
        const std::string before = ReadAll(path);
        std::string bytes = before;
        std::string how;
        for (int attempt = 0; attempt < 20 && how.empty(); ++attempt) {
            std::string copy = bytes;
            how = d.Damage(copy);
            if (!how.empty())
                bytes = std::move(copy);
        }
        if (how.empty()) {
            bytes.clear();
            how = "emptied";
        }
        WriteAll(path, bytes);
        std::printf("damaged %s %s\n", Files[size_t(f)], how.c_str());
        if (!IsObject(bytes) || (Files[size_t(f)] == std::string(Store) && HasWrongMember(bytes)))
            std::printf("unreadable %s\n", Files[size_t(f)]);
        if (StartsWith(how, "member-of-wrong-type") && count == 1)
            PrintKept(before, how.substr(how.find(' ') + 1, how.find(" =") - how.find(' ') - 1));
    }
    return 0;
}

// Every number of the save store and every sell timer of the slot file is neither below zero nor overflowing.
int Sane(const fs::path& dir)
{
    int bad = 0;
    auto report = [&bad](const std::string& where, const Json& v) {
        std::printf("%s is %s\n", where.c_str(), v.dump().c_str());
        bad = 1;
    };
    const Json store = Json::parse(ReadAll(dir / Store), nullptr, false);
    for (const char* member : {"AllIntDatas", "AllFloatDatas"})
        if (store.is_object() && store.contains(member))
            for (auto& [key, value] : store[member].items()) {
                const double v = value.get<double>();
                if (v < 0 || std::abs(v) > Overflowed || value == Json(INT_MAX))
                    report(key, value);
            }
    const Json slots = Json::parse(ReadAll(dir / "slotrecf.rec"), nullptr, false);
    if (slots.is_object() && slots.contains("SellTimeDic"))
        for (auto& [key, value] : slots["SellTimeDic"].items())
            // A countdown is done at zero and may overshoot it by less than the second it counts by.
            if (!value.is_number() || value.get<double>() <= -1 || value.get<double>() > Overflowed)
                report("SellTimeDic " + key, value);
    return bad;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "check")
        return Check(args[1]);
    if (args.size() == 3 && args[0] == "damage")
        return DamageFolder(unsigned(std::stoul(args[1])), args[2]);
    if (args.size() == 2 && args[0] == "sane")
        return Sane(args[1]);
    std::fputs("usage: save-soak check DIR | damage SEED DIR | sane DIR\n", stderr);
    return 2;
}
