/*
 * Checks the save store against real files in a temporary data folder: round trips, damaged or
 * out-of-range content, moving old preferences in, failed writes and erasing the game. The store
 * is static and loads itself on first access, so tests write the file first, call Unload when an
 * earlier load must be forgotten, and then read a value to trigger loading. IsSave is the flag for
 * changes not yet written. A load that loses or alters data keeps a copy of the original file,
 * which KeptAside finds.
 */
#include "framework/save/VukPlayerPrefs.h"

#include "ForeignLocale.h"
#include "TempFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace VukFramework {
namespace {

namespace fs = std::filesystem;

// A fresh data folder with no store loaded.
class SaveStore : public ForeignLocale {
protected:
    void SetUp() override
    {
        ForeignLocale::SetUp();
        // The folder is switched before the two stores are reset, so that their next load reads
        // from the new one.
        engine::DataFolder::Use(folder.Path());
        engine::Preferences::Reload();
        VukPlayerPrefs::Unload();
    }
    void TearDown() override
    {
        // Waits for background writes while the folder still exists, as it is removed with the
        // fixture. Saving is then allowed again, because erasing the game leaves it stopped for
        // whatever runs next.
        engine::Files::Flush();
        engine::Files::StopSaving(false);
        VukPlayerPrefs::Unload();
        ForeignLocale::TearDown();
    }
    // A file that cannot be read gives an empty text, which the JSON parser rejects, so tests that
    // parse it also prove that the file is there.
    std::string FileText() { return engine::Files::Read(folder / VukPlayerPrefs::DatasSaveFile).value_or(""); }
    // What the copy of the save kept aside holds, when there is one.
    std::optional<std::string> KeptAside()
    {
        for (auto& entry : fs::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("PlayerDatas.data.bad"))
                return engine::Files::Read(entry.path());
        return std::nullopt;
    }
    TempFolder folder;
};

TEST_F(SaveStore, FirstUseWritesAnEmptyDocumentWithItsTime)
{
    // A plain read is enough to create the file; the default comes back since the key does not
    // exist.
    EXPECT_EQ(VukPlayerPrefs::GetInt("Anything", 3), 3);
    // An ordered document keeps the members as the file has them, so their order is checked as
    // well.
    const auto json = nlohmann::ordered_json::parse(FileText());
    std::vector<std::string> members;
    for (auto& [k, v] : json.items())
        members.push_back(k);
    EXPECT_EQ(members, (std::vector<std::string>{"AllIntDatas", "AllFloatDatas", "AllStringDatas"}));
    EXPECT_TRUE(json["AllStringDatas"].contains("SaveDataUpdateTime"));
    EXPECT_FALSE(VukPlayerPrefs::IsSave);
}

TEST_F(SaveStore, ValuesSurviveARoundTripUnderAGermanLocale)
{
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    if (CLocale()) {
        EXPECT_STREQ(probe, "1,5"); // the C library really writes German numbers now
    }
    VukPlayerPrefs::SetInt("Level", 14);
    VukPlayerPrefs::SetFloat("Cash", 1234.5f);
    // A float cannot hold 16777217 and the literal already rounds to 16777216. The check is that
    // this value comes back unchanged, not that the odd number survives.
    VukPlayerPrefs::SetFloat("Big", 16777217.0f);
    VukPlayerPrefs::SetString("Name", "Ma \"Speedy\" Lin \\ 车行 老板");
    VukPlayerPrefs::SetFloat("Nan", std::nanf(""));
    VukPlayerPrefs::SetFloat("Inf", INFINITY);
    EXPECT_TRUE(VukPlayerPrefs::IsSave);
    VukPlayerPrefs::Save();
    // JSON has no spelling for these values. The search is case-sensitive, so the keys Nan and Inf
    // do not match.
    EXPECT_EQ(FileText().find("nan"), std::string::npos);
    EXPECT_EQ(FileText().find("inf"), std::string::npos);
    EXPECT_EQ(FileText().find("1234,5"), std::string::npos);

    // Drops the values in memory, so the reads below come from the file.
    VukPlayerPrefs::Unload();
    EXPECT_EQ(VukPlayerPrefs::GetInt("Level"), 14);
    EXPECT_EQ(VukPlayerPrefs::GetFloat("Cash"), 1234.5f);
    EXPECT_EQ(VukPlayerPrefs::GetFloat("Big"), 16777217.0f);
    EXPECT_EQ(VukPlayerPrefs::GetString("Name"), "Ma \"Speedy\" Lin \\ 车行 老板");
    // The result is 0 and not the default 9: the key was saved, with its value replaced.
    EXPECT_EQ(VukPlayerPrefs::GetFloat("Nan", 9), 0);
    // The maps are separate: an int read of a real-only key gives the default, yet the key exists.
    EXPECT_EQ(VukPlayerPrefs::GetInt("Cash", -1), -1);
    EXPECT_TRUE(VukPlayerPrefs::HasKey("Cash"));
}

TEST_F(SaveStore, AnUnreadableSaveIsKeptAsideByteForByteAndTheGameStartsEmpty)
{
    // Cut off before its last two braces. Level is complete in it, yet reads as 0 below: nothing
    // is salvaged from a document that does not parse.
    const std::string cut = R"({"AllIntDatas":{"Level":7},"AllFloatDatas":{"Cash":12)";
    engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile, cut);
    // Empties the log, so the search below sees only what this load writes.
    engine::log::TakeRecent();
    EXPECT_EQ(VukPlayerPrefs::GetInt("Level"), 0);
    bool kept = false;
    for (auto& entry : fs::directory_iterator(folder.Path()))
        if (entry.path().filename().string().starts_with("PlayerDatas.data.bad"))
            kept = engine::Files::Read(entry.path()) == cut;
    EXPECT_TRUE(kept);
    bool logged = false;
    for (auto& line : engine::log::TakeRecent())
        logged |= line.find(cut) != std::string::npos;
    EXPECT_TRUE(logged);
    // The damaged file has been replaced by a valid document, not merely copied.
    EXPECT_NO_THROW(nlohmann::json::parse(FileText()));
}

TEST_F(SaveStore, WrongTypesAreDroppedOneByOneWholeRealsAcceptedAndTheFileKeptAside)
{
    // A and F have the wrong type and are dropped, so A gives its default. B is a real without a
    // fraction and becomes 5, C is cut to the largest int, and E is a whole number accepted as a
    // real.
    const std::string text = R"({"AllIntDatas":{"A":"x","B":5.0,"C":99999999999,"D":2},)"
                             R"("AllFloatDatas":{"E":5,"F":"y"},"AllStringDatas":null})";
    engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile, text);
    EXPECT_EQ(VukPlayerPrefs::GetInt("A", -1), -1);
    EXPECT_EQ(VukPlayerPrefs::GetInt("B"), 5);
    EXPECT_EQ(VukPlayerPrefs::GetInt("C", -1), 2147483647);
    EXPECT_EQ(VukPlayerPrefs::GetInt("D"), 2);
    EXPECT_EQ(VukPlayerPrefs::GetFloat("E"), 5.0f);
    EXPECT_FALSE(VukPlayerPrefs::HasKey("F"));
    EXPECT_EQ(KeptAside(), text);
}

// A member that is no table loses what it held, and only that: the others stay, the loss is logged as an error
// and the file is kept aside.
TEST_F(SaveStore, AMemberOfTheWrongTypeLosesOnlyItselfAndIsKeptAside)
{
    // These are raw JSON texts, so the first one includes its quotes: a string, an array, a number
    // and a boolean, each put in place of both tables in turn.
    for (const char* wrong : {R"("x")", "[1,2]", "7", "true"})
        for (const char* member : {"AllIntDatas", "AllFloatDatas"}) {
            SCOPED_TRACE(std::string(member) + " = " + wrong);
            VukPlayerPrefs::Unload();
            // Copies from earlier rounds must go, because KeptAside returns the first one it
            // finds.
            for (auto& entry : fs::directory_iterator(folder.Path()))
                fs::remove(entry.path());
            nlohmann::ordered_json json = {{"AllIntDatas", {{"BdLv_1", 4}}},
                                           {"AllFloatDatas", {{"ComCurrencyAm_Level_1", 14.0}}},
                                           {"AllStringDatas", {{"Name", "Ada"}}}};
            std::string text = json.dump();
            const std::string good = json[member].dump();
            // Swaps the table's own text for the wrong value, for example {"BdLv_1":4} for 7, and
            // leaves the rest of the file as it was.
            text.replace(text.find(good), good.size(), wrong);
            engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile, text);
            engine::log::TakeRecent();
            const bool ints = std::string(member) == "AllIntDatas";
            EXPECT_EQ(VukPlayerPrefs::GetInt("BdLv_1", -1), ints ? -1 : 4);
            EXPECT_EQ(VukPlayerPrefs::GetFloat("ComCurrencyAm_Level_1", -1), ints ? 14 : -1);
            EXPECT_EQ(VukPlayerPrefs::GetString("Name"), "Ada");
            bool logged = false;
            for (auto& line : engine::log::TakeRecent())
                logged |= line.find("dropped") != std::string::npos && line.find(member) != std::string::npos;
            EXPECT_TRUE(logged);
            EXPECT_EQ(KeptAside(), text);
        }
}

TEST_F(SaveStore, NumbersBeyondWhatAValueHoldsAreBroughtToTheNearestItHoldsNotWrapped)
{
    struct Case {
        const char* member;
        const char* number;
        // A double holds the int limits exactly and the float ones closely enough, so one column
        // serves both kinds of member.
        double read;
        bool inRange;
    };
    const Case cases[] = {
        {"AllIntDatas", "18446744073709551615", 2147483647, false}, // would wrap to -1
        {"AllIntDatas", "2147483648", 2147483647, false},
        {"AllIntDatas", "-2147483649", -2147483648.0, false},
        {"AllIntDatas", "1e300", 2147483647, false},
        {"AllIntDatas", "2147483647", 2147483647, true},
        {"AllIntDatas", "-7", -7, true},
        {"AllFloatDatas", "1e300", 3.4028235e38, false}, // would read as infinity
        {"AllFloatDatas", "-3.5e38", -3.4028235e38, false},
        {"AllFloatDatas", "3e38", 3e38, true},
        {"AllFloatDatas", "18446744073709551615", 1.8446744e19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + c.number);
        VukPlayerPrefs::Unload();
        for (auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove(entry.path());
        // The document has just one member. Rows within range expect no copy to be kept, so absent
        // members do not count as damage.
        engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile,
                               std::string(R"({")") + c.member + R"(":{"K":)" + c.number + "}}");
        if (std::string(c.member) == "AllIntDatas") {
            EXPECT_EQ(VukPlayerPrefs::GetInt("K"), int(c.read));
        } else {
            EXPECT_FLOAT_EQ(VukPlayerPrefs::GetFloat("K"), float(c.read));
        }
        // Bringing a number into range loses what the file said, so the original is kept in
        // exactly those cases.
        EXPECT_EQ(KeptAside().has_value(), !c.inRange);
    }
}

TEST_F(SaveStore, ARealIsCountedAsAWholeNumberWithinIntsRange)
{
    struct Case {
        double real;
        int whole;
    };
    // Reals are cut towards zero, so 14.9 gives 14 and -0.5 gives 0. Values outside the range go
    // to the nearest limit and NaN to 0, as converting them to int directly is undefined in C++.
    const Case cases[] = {{2147483648.0, 2147483647}, {-1e300, -2147483648}, {14.9, 14}, {-0.5, 0},
                          {std::nan(""), 0},          {INFINITY, 2147483647}};
    for (const Case& c : cases)
        EXPECT_EQ(VukPlayerPrefs::ToInt(c.real), c.whole) << c.real;
}

// Brackets nested past any depth the game writes would run out of stack as the document is copied or freed: such
// a file reads as damaged, and a bracket inside a text counts for nothing.
TEST_F(SaveStore, AFileNestedTooDeepIsKeptAsideAndTheGameStartsEmpty)
{
    // Level comes before the brackets and is well formed, but the file is refused as a whole, so
    // it reads as 0.
    const std::string deep = R"({"AllIntDatas":{"Level":7,"X":)" + std::string(100000, '[') + "}}";
    engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile, deep);
    EXPECT_EQ(VukPlayerPrefs::GetInt("Level"), 0);
    EXPECT_EQ(KeptAside(), deep);

    VukPlayerPrefs::Unload();
    // The same character a thousand times, but inside quotes, where it adds no depth.
    const std::string brackets = R"({"AllStringDatas":{"Note":")" + std::string(1000, '[') + R"("}})";
    engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile, brackets);
    EXPECT_EQ(VukPlayerPrefs::GetString("Note"), std::string(1000, '['));
}

TEST_F(SaveStore, KeysOnlyInThePreferencesStoreMoveIntoTheFile)
{
    engine::Preferences::SetInt("OldLevel", 4);
    EXPECT_EQ(VukPlayerPrefs::GetInt("OldLevel"), 4);
    // Reading alone moved the key over and left the store dirty, so the value reaches the file
    // with the next save.
    EXPECT_TRUE(VukPlayerPrefs::IsSave);
    VukPlayerPrefs::Save();
    EXPECT_NE(FileText().find("\"OldLevel\":4"), std::string::npos);
    // Writes the emptied document without a separate Save. The preferences are cleared too,
    // otherwise the next read of OldLevel would bring the 4 back.
    VukPlayerPrefs::DeleteAll();
    const auto json = nlohmann::json::parse(FileText());
    EXPECT_TRUE(json["AllIntDatas"].empty());
    EXPECT_EQ(json["AllStringDatas"].size(), 1u);
    EXPECT_FALSE(engine::Preferences::HasKey("OldLevel"));
}

TEST_F(SaveStore, AFailedWriteIsLoggedAndLeavesTheStoreDirty)
{
    VukPlayerPrefs::SetInt("Level", 2);
    VukPlayerPrefs::Save();
    // Makes the write stage report a full disk and lets the other stages pass.
    engine::Files::fault = [](std::string_view stage, const fs::path&) { return stage == "write" ? ENOSPC : 0; };
    VukPlayerPrefs::SetInt("Level", 3);
    VukPlayerPrefs::Save();
    // The hook is static and would make the retry below fail too, as well as later tests.
    engine::Files::fault = nullptr;
    EXPECT_TRUE(VukPlayerPrefs::IsSave);
    EXPECT_NE(FileText().find("\"Level\":2"), std::string::npos); // the old save is whole
    // No value is set in between: the flag left on by the failure is what makes this save write
    // the 3.
    VukPlayerPrefs::Save();
    EXPECT_NE(FileText().find("\"Level\":3"), std::string::npos);
}

TEST_F(SaveStore, ErasingTheGameRemovesOnlyItsOwnFilesAndWritesNothingAfter)
{
    VukPlayerPrefs::SetInt("Level", 2);
    VukPlayerPrefs::Save();
    engine::Files::Replace(folder / "carrecf.rec", "{}");
    // Files the game did not make stay, whatever their names.
    engine::Files::Replace(folder / "holiday.png", "picture");
    engine::Files::Replace(folder / "notes.rec", "mine");
    // A directory with a listed name, to show that only files are removed.
    fs::create_directory(folder / "slotrecf.rec");
    // A save still waiting for the background writer holds the old game.
    VukPlayerPrefs::SetInt("Level", 3);
    VukPlayerPrefs::SaveDatas();
    // The last name has no file here, which must not disturb the removal of the others.
    VukUtility::ClearSavedRecord({"carrecf.rec", "slotrecf.rec", "itemrecf.rec"});
    // Gives a write that is still queued the chance to land, so that the checks below would see
    // the save come back.
    engine::Files::Flush();
    EXPECT_FALSE(fs::exists(folder / VukPlayerPrefs::DatasSaveFile));
    EXPECT_FALSE(fs::exists(folder / "carrecf.rec"));
    EXPECT_TRUE(fs::exists(folder / "holiday.png"));
    EXPECT_TRUE(fs::exists(folder / "notes.rec"));
    EXPECT_TRUE(fs::is_directory(folder / "slotrecf.rec"));
    // The values in memory are gone as well, including the 3 that was set but not yet on disk.
    EXPECT_EQ(VukPlayerPrefs::GetInt("Level"), 0);
    // What the running game writes afterwards, a quit's forced save among it, reaches no file.
    VukPlayerPrefs::SetInt("Level", 4);
    VukPlayerPrefs::Save();
    // Goes through Files directly, not the store, so the stop has to hold for other writers too.
    engine::Files::Replace(folder / "carrecf.rec", "{\"old\":1}");
    engine::Files::Flush();
    EXPECT_FALSE(fs::exists(folder / VukPlayerPrefs::DatasSaveFile));
    EXPECT_FALSE(fs::exists(folder / "carrecf.rec"));
}

} // namespace
} // namespace VukFramework
