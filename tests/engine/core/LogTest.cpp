#include "engine/core/Log.h"

#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>

TEST(Log, ALogFileThatCannotBeOpenedIsNoReasonToStop)
{
    TempFolder dir;
    std::ofstream(dir.Path() / "file") << "x"; // a folder that is a file: nothing can be made in it
    EXPECT_NO_THROW(engine::log::Open((dir.Path() / "file" / "game.log").string(), 1 << 16, false));
    EXPECT_NO_THROW(engine::log::Error("still logging"));
    engine::log::Close();
}
