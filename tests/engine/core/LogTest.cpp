#include "engine/core/Log.h"

#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

TEST(Log, ALogFileThatCannotBeOpenedIsNoReasonToStop)
{
    TempFolder dir;
    std::ofstream(dir.Path() / "file") << "x"; // a folder that is a file: nothing can be made in it
    EXPECT_NO_THROW(engine::log::Open((dir.Path() / "file" / "game.log").string(), 1 << 16, false));
    EXPECT_NO_THROW(engine::log::Error("still logging"));
    engine::log::Close();
}

// Debug lines reach the file only in debug mode; the other levels always do.
TEST(Log, DebugLinesAreWrittenOnlyInDebugMode)
{
    TempFolder dir;
    const auto path = dir.Path() / "game.log";
    engine::log::Open(path.string(), 1 << 16, false);
    engine::log::Debug("mesh one");
    engine::log::Info("started");
    engine::log::ShowDebug(true);
    engine::log::Debug("mesh two");
    engine::log::ShowDebug(false);
    engine::log::Debug("mesh three");
    engine::log::Close();
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find("mesh one"), std::string::npos);
    EXPECT_NE(text.find("started"), std::string::npos);
    EXPECT_NE(text.find("mesh two"), std::string::npos);
    EXPECT_EQ(text.find("mesh three"), std::string::npos);
}
