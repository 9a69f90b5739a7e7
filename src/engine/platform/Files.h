#pragma once
// Files that survive. A file is only ever replaced whole: the new bytes go to "name.tmp", reach the disk, and are
// renamed over the old file, so that a kill, a power cut or a full disk at any moment leaves the old version or the
// new one, never a mixture. Saves the game makes while it plays go through a background writer, so that ordinary
// frames never wait for the disk; pausing and quitting call Flush to wait for it.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Files {
public:
    // Replaces `path` by `bytes` now. False (logged) when it failed; the old file is then untouched.
    static bool Replace(const std::filesystem::path& path, std::string_view bytes);
    // The whole file, or nullopt when it is missing. A folder, pipe or device in its place is kept aside and reads
    // as missing. A file that is there but cannot be read ends the game through Fatal, naming the file and the
    // reason, before anything can be written over it.
    static std::optional<std::string> Read(const std::filesystem::path& path);
    // Ends the game in the same way when `path` is there and cannot be read; a missing path or one that is no file
    // passes. Run over the data folder at the start, before the first save is written.
    static void CheckReadable(const std::filesystem::path& path);
    // Moves a file that could not be understood out of the way, as "name.bad-yyyyMMdd-HHmmss", so that it can be
    // looked at later and a fresh one written; the new path, or nullopt when there was nothing to move.
    static std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path);

    // Replaces `path` by `bytes` on the background writer. A later save of the same path replaces one not yet
    // written; a failed write is logged, kept and tried again on the next save or after a short while.
    static void SaveAsync(const std::filesystem::path& path, std::string bytes);
    // The same, with the bytes made on the background writer by `make`, so that turning a large record into text
    // costs the frame nothing. `make` must own all it reads: it runs while the game goes on.
    static void SaveAsync(const std::filesystem::path& path, std::function<std::string()> make);
    // Waits until every save asked for so far has been tried once more; true when none is left pending.
    static bool Flush();
    // From now on every save, asked for before or after, is dropped unwritten and counts as done: the saved game has
    // been erased, and what the running game still holds in memory must not write it back. Tests start saving again.
    static void StopSaving(bool stopped = true);
    static bool SavingStopped();

    // Files replaced since the start, for statistics.
    static uint64_t WriteCount();

    // For tests: called at each stage of a replace ("open", "write", "sync", "rename") and of a read ("stat",
    // "read"); a non-zero errno makes that stage fail as the system would have, e.g. ENOSPC for a full disk.
    static inline std::function<int(std::string_view stage, const std::filesystem::path& path)> fault;
};

} // namespace engine
