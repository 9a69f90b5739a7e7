// Where the tests find the source tree's files, whatever folder they run in.
#pragma once

#include <filesystem>

namespace testing_paths {

// The tests folder of the source tree.
std::filesystem::path TestsDir();

// The game's own resources.
inline std::filesystem::path SourceResources()
{
    return TestsDir().parent_path() / "resources";
}

} // namespace testing_paths
