#include "progression/gacha/GachaDraws.h"

#include "../framework/data/DataFixture.h"
#include "data/GameData.h"
#include "data/building/SpecialEmployee.h"
#include "data/meta/GachaData.h"
#include "framework/save/VukPlayerPrefs.h"

#include <algorithm>

using gacha::Rarity;
using VukFramework::VukPlayerPrefs;

namespace {

// Four rare employees, three epic and two legends, and the two boxes.
class GachaDraws : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        const std::pair<const char*, RarityType> staff[] = {
            {"10000", RarityType::Rare},   {"10001", RarityType::Rare}, {"10002", RarityType::Epic},
            {"10003", RarityType::Rare},   {"10004", RarityType::Epic}, {"10005", RarityType::Rare},
            {"10006", RarityType::Legend}, {"10007", RarityType::Epic}, {"10008", RarityType::Legend},
        };
        for (auto [id, type] : staff) {
            auto employee = std::make_shared<SpecialEmployee>();
            employee->Id = id;
            employee->Type = type;
            GameData::Instance().AllSpecialEmployeeDic[id] = employee;
        }
        free = Box("10000", 0.8f, 0.2f, 0, 10, 0);
        expert = Box("10100", 0.7f, 0.25f, 0.05f, 5, 20);
    }
    static GachaData& Box(const char* id, float rare, float epic, float legend, int epicMin, int legendMin)
    {
        auto box = std::make_shared<GachaData>();
        box->id = id;
        box->consume = 100;
        box->count = 2;
        box->rareOdds = rare;
        box->epicOdds = epic;
        box->taleOdds = legend;
        box->epicMinimum = epicMin;
        box->taleMinimum = legendMin;
        GameData::Instance().AllGachaData[id] = box;
        return *box;
    }
    static RarityType TypeOf(const std::string& id) { return GameData::Instance().AllSpecialEmployeeDic.at(id)->Type; }
    // The longest run of ids whose rarity is below `type`.
    static int LongestRunBelow(const std::vector<std::string>& ids, RarityType type)
    {
        int run = 0, longest = 0;
        for (const auto& id : ids) {
            run = int(TypeOf(id)) < int(type) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        return longest;
    }

    GachaData free, expert;
};

// Over ten lists by seed, the pity holds across list boundaries: never as many draws as the limit without an epic
// (or better), never as many expert draws as the legend limit without a legend; the free box gives no legend and
// leaves no empty entry even when its odds let one through.
TEST_F(GachaDraws, PityHoldsOverManyListsBySeed)
{
    struct Case {
        uint64_t seed;
        float rare, epic, legend;
    };
    const Case cases[] = {
        {1, 0.7f, 0.25f, 0.05f}, {7, 0.7f, 0.25f, 0.05f}, {42, 0.95f, 0.05f, 0}, {99, 1, 0, 0}, {5, 0.6f, 0.3f, 0.1f}};
    for (const Case& c : cases) {
        engine::Random::Seed(c.seed);
        VukPlayerPrefs::DeleteAll();
        const GachaData& box = Box("10100", c.rare, c.epic, c.legend, 5, 20);
        const GachaData& freeOne = Box("10000", c.rare, c.epic, c.legend, 10, 0);
        std::vector<std::string> expertIds, freeIds;
        for (int list = 0; list < 10; ++list) {
            for (auto& id : gacha::RollList(box, 100))
                expertIds.push_back(id);
            for (auto& id : gacha::RollList(freeOne, 100))
                freeIds.push_back(id);
        }
        ASSERT_EQ(expertIds.size(), 1000u);
        EXPECT_LT(LongestRunBelow(expertIds, RarityType::Epic), 5) << c.seed;
        EXPECT_LT(LongestRunBelow(expertIds, RarityType::Legend), 20) << c.seed;
        EXPECT_LT(LongestRunBelow(freeIds, RarityType::Epic), 10) << c.seed;
        EXPECT_TRUE(std::none_of(freeIds.begin(), freeIds.end(), [](const std::string& id) {
            return id.empty() || TypeOf(id) == RarityType::Legend;
        })) << c.seed;
    }
}

// The counters: a rolled epic leaves the epic counter at 1, so the next forced epic comes a roll sooner; an epic
// pity that falls due on a legend keeps the legend.
TEST_F(GachaDraws, ForcedAndRolledEpicsCountFromTheirOwnStart)
{
    // One box, whose saved counter every roll shares: rares only, but for one roll of epics only.
    GachaData& box = Box("20000", 1, 0, 0, 10, 0);
    auto firstForced = [&] {
        const auto rolled = gacha::RollRarities(box, 20);
        return int(std::find(rolled.begin(), rolled.end(), Rarity::Epic) - rolled.begin()) + 1;
    };
    EXPECT_EQ(firstForced(), 10) << "from a fresh counter";
    EXPECT_EQ(firstForced(), 10) << "after a forced epic";
    box.rareOdds = 0;
    box.epicOdds = 1;
    gacha::RollRarities(box, 1);
    box.rareOdds = 1;
    box.epicOdds = 0;
    EXPECT_EQ(firstForced(), 9) << "after a rolled epic";

    const GachaData& legends = Box("20001", 0, 0, 1, 1, 3);
    const auto rolled = gacha::RollRarities(legends, 6);
    EXPECT_TRUE(std::all_of(rolled.begin(), rolled.end(), [](Rarity r) { return r == Rarity::Legend; }));
}

// The weights: a pick drops to 1 and the others grow, so an employee just picked is the least likely next; over
// lists of rares alone an immediate repeat comes well below the one in four of a plain roll.
TEST_F(GachaDraws, WeightsKeepRepeatsDown)
{
    gacha::Weights pool{{"a", 1}, {"b", 1}, {"c", 1}};
    float total = 3;
    gacha::Reweigh(pool, "b", total);
    EXPECT_EQ(total, 5);
    EXPECT_EQ(pool.at("a"), 2);
    EXPECT_EQ(pool.at("b"), 1);
    EXPECT_EQ(pool.begin()->first, "a") << "the order stays";
    EXPECT_EQ(gacha::PickId({}, 0), "");

    const GachaData& rares = Box("10100", 1, 0, 0, 0, 0);
    for (uint64_t seed : {1, 2, 3}) {
        engine::Random::Seed(seed);
        int repeats = 0;
        const auto ids = gacha::RollList(rares, 100);
        for (size_t i = 1; i < ids.size(); ++i)
            repeats += ids[i] == ids[i - 1];
        EXPECT_LT(repeats, 18) << seed << " (a plain roll repeats about 25 times)";
        for (const char* id : {"10000", "10001", "10003", "10005"})
            EXPECT_GT(std::count(ids.begin(), ids.end(), id), 15) << seed << " " << id;
    }
}

// Drawing takes the next ids and saves the pointer at once, so a restart draws on from the same place; a ten-draw
// that runs past the end rolls a new list and takes the rest from its start.
TEST_F(GachaDraws, DrawsRunOnAcrossARestartAndIntoANewList)
{
    std::vector<std::string> list = gacha::LoadList(expert);
    ASSERT_EQ(list.size(), 100u);
    const auto first = gacha::Draw(expert, list, 3);
    EXPECT_EQ(first, std::vector<std::string>(list.begin(), list.begin() + 3));
    EXPECT_EQ(VukPlayerPrefs::GetInt("ExpertGachaList_Pointer"), 3);

    std::vector<std::string> reloaded = gacha::LoadList(expert);
    EXPECT_EQ(reloaded, list) << "the saved list comes back";
    EXPECT_EQ(gacha::Draw(expert, reloaded, 1)[0], list[3]);

    VukPlayerPrefs::SetInt("ExpertGachaList_Pointer", 95);
    const std::vector<std::string> old = reloaded;
    const auto ten = gacha::Draw(expert, reloaded, 10);
    EXPECT_EQ(std::vector<std::string>(ten.begin(), ten.begin() + 5),
              std::vector<std::string>(old.begin() + 95, old.end()));
    EXPECT_EQ(std::vector<std::string>(ten.begin() + 5, ten.end()),
              std::vector<std::string>(reloaded.begin(), reloaded.begin() + 5));
    EXPECT_EQ(VukPlayerPrefs::GetInt("ExpertGachaList_Pointer"), 5);
}

// The countdown the player sees: a legend sets it back to the limit, any other expert draw takes one off.
TEST_F(GachaDraws, TheLegendCountdownFollowsTheDraws)
{
    std::vector<std::string> list(100, "10000");
    list[2] = "10006";
    VukPlayerPrefs::SetString("ExpertGachaList", [&] {
        std::string text;
        for (size_t i = 0; i < list.size(); ++i)
            text += (i ? "/" : "") + list[i];
        return text;
    }());
    VukPlayerPrefs::SetInt("ExpertGachaList_Pointer", 0);
    std::vector<std::string> loaded = gacha::LoadList(expert);
    ASSERT_EQ(loaded, list);
    EXPECT_EQ(gacha::ShowTaleValue(), 20);
    gacha::Draw(expert, loaded, 2);
    EXPECT_EQ(gacha::ShowTaleValue(), 18);
    gacha::Draw(expert, loaded, 1);
    EXPECT_EQ(gacha::ShowTaleValue(), 20);
    VukPlayerPrefs::SetInt("ShowTaleValue", -4);
    EXPECT_EQ(gacha::ShowTaleValue(), 20) << "out of range reads as the limit";
}

// A saved list that cannot be drawn from is rolled anew with its pointer at 0.
TEST_F(GachaDraws, ASavedListThatPointsNowhereIsRolledAnew)
{
    const std::string good = [] {
        std::string text = "10000";
        for (int i = 1; i < 100; ++i)
            text += "/10001";
        return text;
    }();
    struct Case {
        const char* what;
        std::string list;
        int pointer;
        bool kept;
    };
    const Case cases[] = {
        {"a sound list", good, 7, true},
        {"a pointer past the end", good, 100, false},
        {"a negative pointer", good, -1, false},
        {"too short", "10000/10001", 0, false},
        {"an unknown id", "99999" + good.substr(5), 0, false},
        {"an empty entry", "/" + good.substr(6) + "/10001", 0, false},
        {"a legend in the free box", "10006" + good.substr(5), 0, false},
    };
    for (const Case& c : cases) {
        VukPlayerPrefs::SetString("FreeGachaList", c.list);
        VukPlayerPrefs::SetInt("FreeGachaList_Pointer", c.pointer);
        const auto loaded = gacha::LoadList(free);
        EXPECT_EQ(loaded.size(), 100u) << c.what;
        EXPECT_EQ(VukPlayerPrefs::GetString("FreeGachaList") == c.list, c.kept) << c.what;
        EXPECT_EQ(VukPlayerPrefs::GetInt("FreeGachaList_Pointer"), c.kept ? c.pointer : 0) << c.what;
    }
}

} // namespace

namespace {

// The preview counts openings of four: one that holds an epic resets the counter even while pity is due; one on
// which it falls due turns its first rare card, and one without a rare card keeps it due for the next.
TEST_F(GachaDraws, ThePreviewKeepsItsOwnPity)
{
    const GachaData& rares = Box("10100", 1, 0, 0, 3, 0);
    EXPECT_EQ(gacha::PreviewRarities(rares, 4), std::vector<Rarity>(4, Rarity::Rare));
    EXPECT_EQ(gacha::PreviewRarities(rares, 4), std::vector<Rarity>(4, Rarity::Rare));
    EXPECT_EQ(gacha::PreviewRarities(rares, 4),
              (std::vector<Rarity>{Rarity::Epic, Rarity::Rare, Rarity::Rare, Rarity::Rare}));
    EXPECT_EQ(rares.nowEpicMinimum().Get(), 0);

    rares.nowEpicMinimum().Set(7);
    const GachaData& epics = Box("10100", 0, 1, 0, 3, 0);
    gacha::PreviewRarities(epics, 4);
    EXPECT_EQ(epics.nowEpicMinimum().Get(), 0) << "an opening with an epic resets the counter";

    const GachaData& legendsDue = Box("10100", 0, 1, 0, 0, 2);
    gacha::PreviewRarities(legendsDue, 4);
    EXPECT_EQ(gacha::PreviewRarities(legendsDue, 4), std::vector<Rarity>(4, Rarity::Epic));
    EXPECT_EQ(legendsDue.nowTaleMinimum().Get(), 2) << "no rare to turn: still due";
}

} // namespace
