// The tests' main: they run without a display or a sound card, whatever the shell they start from.
#include "SourcePaths.h"

#include <cstdlib>
#include <gtest/gtest.h>

// The build names the tests folder for this file alone, so that the other test files stay free of the checkout's
// place and can be shared between checkouts by the compiler cache.
std::filesystem::path testing_paths::TestsDir()
{
    return DUNMERE_TESTS_DIR;
}

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
