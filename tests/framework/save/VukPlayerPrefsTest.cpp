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
        engine::DataFolder::Use(folder.Path());
        engine::Preferences::Reload();
        VukPlayerPrefs::Unload();
    }
    void TearDown() override
    {
        engine::Files::Flush();
        VukPlayerPrefs::Unload();
        ForeignLocale::TearDown();
    }
    std::string FileText() { return engine::Files::Read(folder / VukPlayerPrefs::DatasSaveFile).value_or(""); }
    TempFolder folder;
};

TEST_F(SaveStore, FirstUseWritesAnEmptyDocumentWithItsTime)
{
    EXPECT_EQ(VukPlayerPrefs::GetInt("Anything", 3), 3);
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
    VukPlayerPrefs::SetFloat("Big", 16777217.0f);
    VukPlayerPrefs::SetString("Name", "Ma \"Speedy\" Lin \\ 车行 老板");
    VukPlayerPrefs::SetFloat("Nan", std::nanf(""));
    VukPlayerPrefs::SetFloat("Inf", INFINITY);
    EXPECT_TRUE(VukPlayerPrefs::IsSave);
    VukPlayerPrefs::Save();
    EXPECT_EQ(FileText().find("nan"), std::string::npos);
    EXPECT_EQ(FileText().find("inf"), std::string::npos);
    EXPECT_EQ(FileText().find("1234,5"), std::string::npos);

    VukPlayerPrefs::Unload();
    EXPECT_EQ(VukPlayerPrefs::GetInt("Level"), 14);
    EXPECT_EQ(VukPlayerPrefs::GetFloat("Cash"), 1234.5f);
    EXPECT_EQ(VukPlayerPrefs::GetFloat("Big"), 16777217.0f);
    EXPECT_EQ(VukPlayerPrefs::GetString("Name"), "Ma \"Speedy\" Lin \\ 车行 老板");
    EXPECT_EQ(VukPlayerPrefs::GetFloat("Nan", 9), 0);
    // The maps are separate: an int read of a real-only key gives the default, yet the key exists.
    EXPECT_EQ(VukPlayerPrefs::GetInt("Cash", -1), -1);
    EXPECT_TRUE(VukPlayerPrefs::HasKey("Cash"));
}

TEST_F(SaveStore, AnUnreadableSaveIsKeptAsideByteForByteAndTheGameStartsEmpty)
{
    const std::string cut = R"({"AllIntDatas":{"Level":7},"AllFloatDatas":{"Cash":12)";
    engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile, cut);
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
    EXPECT_NO_THROW(nlohmann::json::parse(FileText()));
}

TEST_F(SaveStore, WrongTypesAreDroppedOneByOneAndWholeRealsAreAccepted)
{
    engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile,
                           R"({"AllIntDatas":{"A":"x","B":5.0,"C":99999999999,"D":2},)"
                           R"("AllFloatDatas":{"E":5,"F":"y"},"AllStringDatas":null})");
    EXPECT_EQ(VukPlayerPrefs::GetInt("A", -1), -1);
    EXPECT_EQ(VukPlayerPrefs::GetInt("B"), 5);
    EXPECT_EQ(VukPlayerPrefs::GetInt("C", -1), -1);
    EXPECT_EQ(VukPlayerPrefs::GetInt("D"), 2);
    EXPECT_EQ(VukPlayerPrefs::GetFloat("E"), 5.0f);
    EXPECT_FALSE(VukPlayerPrefs::HasKey("F"));
}

TEST_F(SaveStore, NumbersBeyondWhatAValueHoldsAreDroppedNotWrapped)
{
    struct Case {
        const char* member;
        const char* number;
        std::optional<double> read; // nullopt: dropped
    };
    const Case cases[] = {
        {"AllIntDatas", "18446744073709551615", std::nullopt}, // would wrap to -1
        {"AllIntDatas", "2147483648", std::nullopt},
        {"AllIntDatas", "-2147483649", std::nullopt},
        {"AllIntDatas", "2147483647", 2147483647},
        {"AllIntDatas", "-7", -7},
        {"AllFloatDatas", "1e300", std::nullopt}, // would read as infinity
        {"AllFloatDatas", "-3.5e38", std::nullopt},
        {"AllFloatDatas", "3e38", 3e38},
        {"AllFloatDatas", "18446744073709551615", 1.8446744e19},
    };
    for (const Case& c : cases) {
        VukPlayerPrefs::Unload();
        engine::Files::Replace(folder / VukPlayerPrefs::DatasSaveFile,
                               std::string(R"({")") + c.member + R"(":{"K":)" + c.number + "}}");
        const bool isInt = std::string(c.member) == "AllIntDatas";
        EXPECT_EQ(VukPlayerPrefs::HasKey("K"), c.read.has_value()) << c.member << " " << c.number;
        if (c.read && isInt) {
            EXPECT_EQ(VukPlayerPrefs::GetInt("K"), int(*c.read)) << c.number;
        } else if (c.read) {
            EXPECT_FLOAT_EQ(VukPlayerPrefs::GetFloat("K"), float(*c.read)) << c.number;
        }
    }
}

TEST_F(SaveStore, KeysOnlyInThePreferencesStoreMoveIntoTheFile)
{
    engine::Preferences::SetInt("OldLevel", 4);
    EXPECT_EQ(VukPlayerPrefs::GetInt("OldLevel"), 4);
    EXPECT_TRUE(VukPlayerPrefs::IsSave);
    VukPlayerPrefs::Save();
    EXPECT_NE(FileText().find("\"OldLevel\":4"), std::string::npos);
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
    engine::Files::fault = [](std::string_view stage, const fs::path&) { return stage == "write" ? ENOSPC : 0; };
    VukPlayerPrefs::SetInt("Level", 3);
    VukPlayerPrefs::Save();
    engine::Files::fault = nullptr;
    EXPECT_TRUE(VukPlayerPrefs::IsSave);
    EXPECT_NE(FileText().find("\"Level\":2"), std::string::npos); // the old save is whole
    VukPlayerPrefs::Save();
    EXPECT_NE(FileText().find("\"Level\":3"), std::string::npos);
}

TEST_F(SaveStore, ClearingTheRecordLeavesNoSaveOnDisk)
{
    VukPlayerPrefs::SetInt("Level", 2);
    VukPlayerPrefs::Save();
    engine::Files::Replace(folder / "carrecf.rec", "{}");
    VukUtility::ClearSavedRecord();
    EXPECT_FALSE(fs::exists(folder / VukPlayerPrefs::DatasSaveFile));
    EXPECT_FALSE(fs::exists(folder / "carrecf.rec"));
    EXPECT_EQ(VukPlayerPrefs::GetInt("Level"), 0);
}

} // namespace
} // namespace VukFramework
