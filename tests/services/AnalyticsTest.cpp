/*
 * Sends events through the publisher class, the analytics service and the paid-revenue event, then
 * reads them back as JSON lines from the local log. The fixture points the data folder at a
 * temporary one, registers the analytics template and only then starts the service. Each test
 * sends first and calls Lines() afterwards, so the order of the lines is the order of sending.
 */
#include "framework/analytics/GameYaveloEvent.h"
#include "framework/analytics/VukAnalysisManager.h"
#include "services/analytics/GameAnalysisInitControl.h"
#include "services/analytics/LocalEventLog.h"

#include "TempFolder.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "framework/VukEvents.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace VukFramework {
namespace {

class Analytics : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::World::Reset();
        engine::DataFolder::Use(folder.Path());
        engine::Resources::RegisterTemplate("DefaultAnalysisPrefab",
                                            [](engine::Object& root) { root.Add<GameAnalysisInitControl>(); });
        engine::Object& services = engine::Object::Create("Services");
        services.Add<VukAnalysisManager>().InitService();
    }
    void TearDown() override
    {
        engine::World::Reset();
        // The log and the flag below are static and outlive the world, so they are put back by
        // hand. The log is closed while the folder it was written to is still a live member of the
        // fixture.
        LocalEventLog::Close();
        GameAnalysisInitControl::Inited = false;
    }
    std::vector<nlohmann::ordered_json> Lines()
    {
        std::vector<nlohmann::ordered_json> out;
        // A log that cannot be read counts as empty, so a test sees zero lines and fails on its
        // size check.
        std::istringstream in(engine::Files::Read(folder / LocalEventLog::FileName).value_or(""));
        for (std::string line; std::getline(in, line);)
            out.push_back(nlohmann::ordered_json::parse(line));
        return out;
    }
    TempFolder folder;
};

TEST_F(Analytics, PublisherEventsLoseTheirPrefixAndKeepTheirOrder)
{
    GameYaveloEvent::SendEvent("yavelo_game_init");
    GameYaveloEvent::SendEvent("game_page_show", {{"rit_id", "P1"}});
    // Six pairs become four params: the empty key is dropped, and the second moneytype overwrites
    // the value but keeps the first one's place.
    GameYaveloEvent::SendEvent("yavelo_game_moneyflow", {{"moneytype", "Cash"},
                                                         {"", "dropped"},
                                                         {"mchange", -500},
                                                         {"ratio", 0.5f},
                                                         {"reason", nullptr},
                                                         {"moneytype", "Gem"}});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"service":"analytics","name":"game_init","params":{}})");
    EXPECT_EQ(lines[1]["name"], "game_page_show");
    // Comparing the dump checks the order of the keys as well, and that -500, 0.5f and null are
    // all written as text.
    EXPECT_EQ(lines[2]["params"].dump(), R"({"moneytype":"Gem","mchange":"-500","ratio":"0.5","reason":"null"})");
}

TEST_F(Analytics, TheServiceFansOutAndAdImpressionsAreReported)
{
    VukAnalysisManager::SendEventByDic("RV_show_fail", {{"place", "Shop"}});
    AdsRevenueInfo info;
    info.AdSource = "local";
    info.AdFormat = "REWARDED";
    info.PaidValue = 0.012;
    info.PaidCurrency = "USD";
    // Raised directly, with no advert shown: the listener alone must turn it into the second line.
    VukEvents::AdsPaidRevenueAc.Raise(info);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["params"]["place"], "Shop");
    EXPECT_EQ(lines[1]["name"], "ad_impression");
    EXPECT_EQ(lines[1]["params"]["value"], "0.012");
    EXPECT_EQ(GameAnalysisInitControl::RemoteValue("iv_cd"), "120");
}

} // namespace
} // namespace VukFramework
