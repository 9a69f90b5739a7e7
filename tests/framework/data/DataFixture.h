#pragma once
// A fresh game for one test: an empty data folder and save store, no data model yet, the hooks at their defaults,
// the device clock at a fixed time, and the publisher's events recorded.

#include "TempFolder.h"
#include "data/DataHooks.h"
#include "data/GameData.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Resources.h"
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/VukPlayerPrefs.h"

#include "SourcePaths.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Keeps every event sent to it.
class EventRecorder : public VukFramework::VukAnalysisBase {
public:
    struct Sent {
        std::string name;
        VukFramework::EventParams params;
    };
    std::vector<Sent> sent;

    void InitAnalysis() override {}
    void SendEvent(const std::string& key, bool) override { sent.push_back({key, {}}); }
    void SendEventByValue(const std::string& key, const std::string&, bool) override { sent.push_back({key, {}}); }
    void SendEventByDic(const std::string& key, const VukFramework::EventParams& values, bool) override
    {
        sent.push_back({key, values});
    }
    void EndAnalysis() override {}
    void PageBegin(const std::string&, bool) override {}
    void PageEnd(const std::string&, bool) override {}

    std::vector<Sent> Named(const std::string& name) const
    {
        std::vector<Sent> found;
        for (auto& s : sent)
            if (s.name == name)
                found.push_back(s);
        return found;
    }
};

class DataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::DataFolder::Use(folder.Path());
        engine::Preferences::Reload();
        VukFramework::VukPlayerPrefs::Unload();
        GameData::Reset();
        DataHooks::Reset();
        // No texts loaded: a key reads as itself, whatever the shipped language files hold.
        VukFramework::GameLocalization::Reset();
        VukFramework::GameLocalization::Inited = true;
        VukFramework::GameLocalization::CurLanguage = VukFramework::GameLanguage::English;
        engine::Clock::Set(*engine::DateTime::From(2026, 6, 15, 10, 0, 0));
        engine::Random::Seed(1);
        VukFramework::GameYaveloEvent::MobileAnalytics = &events;
    }
    void TearDown() override
    {
        engine::Files::Flush();
        VukFramework::GameYaveloEvent::MobileAnalytics = nullptr;
        GameData::Reset();
        DataHooks::Reset();
        VukFramework::VukPlayerPrefs::Unload();
        engine::Clock::UseDevice();
    }

    TempFolder folder;
    EventRecorder events;
};

// The same, with the small sheets of fixtures/ as the only resources; a test can put a sheet of its own in their
// place.
class SheetFixture : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        root = engine::Resources::Root();
        engine::Resources::SetRoot(Fixtures());
        engine::Resources::SetOverlay(overlay.Path());
        // The game manager's highest dealer level.
        DataHooks::GameMaxLv = [] { return 2; };
    }
    void TearDown() override
    {
        engine::Resources::SetOverlay({});
        engine::Resources::SetRoot(root);
        DataFixture::TearDown();
    }
    // Puts `text` in the place of the sheet of that name.
    void ReplaceSheet(const std::string& name, const std::string& text)
    {
        const auto folder = overlay.Path() / "_GLD";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::string("Dunmere_used_car_GLD_TW - ") + name + ".csv"), std::ios::binary) << text;
        engine::Resources::SetOverlay(overlay.Path());
    }
    // The small sheets these tests read in the place of the shipped ones.
    static std::filesystem::path Fixtures() { return testing_paths::TestsDir() / "framework" / "data" / "fixtures"; }
    // The fixture sheet's text, to change a cell of it.
    static std::string FixtureSheet(const std::string& name)
    {
        std::ifstream in(Fixtures() / "_GLD" / (std::string("Dunmere_used_car_GLD_TW - ") + name + ".csv"),
                         std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root;
    TempFolder overlay;
};
