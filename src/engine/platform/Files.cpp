/*
 * Replaces and reads whole files so that a save on disk is either the old or the new version,
 * never a mixture. Replace writes a temporary file, syncs it and renames it over the target;
 * SaveAsync reaches the same Replace through the background writer. Reading treats a missing file
 * as normal, sets aside what is not a regular file, and ends the process through Unreadable on
 * other errors. The fault hook can make single stages fail, with errno set as a real failure
 * would.
 */
#include "engine/platform/Files.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Fatal.h"
#include "engine/platform/FileWriter.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

std::atomic<uint64_t> writes{0};
std::atomic<bool> savingStopped{false};

// Built on first use, which also starts its thread; a normal exit destroys it, and its destructor
// flushes.
FileWriter& Writer()
{
    static FileWriter writer;
    return writer;
}

// Runs the test hook for a stage; a non-zero errno from it stands for that stage failing.
bool Faulted(std::string_view stage, const std::filesystem::path& path)
{
    if (!Files::fault)
        return false;
    if (const int e = Files::fault(stage, path)) {
        errno = e;
        return true;
    }
    return false;
}

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing counts as failure, or the loop might never end. A short one
        // goes on with the rest: 4 of 10 bytes taken leaves 6.
        if (n <= 0)
            return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// The rename itself is only durable once the folder that holds the name has reached the disk.
void SyncFolder(const std::filesystem::path& folder)
{
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool Fail(const char* stage, const std::filesystem::path& path, int fd, const std::filesystem::path& tmp)
{
    // The close, unlink and log calls below can change errno, so it is kept for the message and
    // restored for the caller.
    const int e = errno;
    if (fd >= 0)
        ::close(fd);
    ::unlink(tmp.c_str());
    log::Error("Files: could not {} {}: {}", stage, path.string(), std::strerror(e));
    errno = e;
    return false;
}

// A file that is there but may not be read is never written over: the game stops and says which and why.
[[noreturn]] void Unreadable(const std::filesystem::path& path, int error)
{
    Fatal(fmt::format("cannot read {}: {}. The game stops so as not to write over it; start it again once the file "
                      "can be read.",
                      path.string(), std::strerror(error)));
}

} // namespace

bool Files::Replace(const std::filesystem::path& path, std::string_view bytes)
{
    if (savingStopped) {
        log::Info("Files: {} not written, saving has stopped", path.filename().string());
        // Reported as success, because the background writer would keep a failed save and retry
        // it.
        return true;
    }
    // A save waiting on the background writer holds older bytes than these.
    Writer().Supersede(path);
    // Next to the target, since rename cannot cross file systems.
    const std::filesystem::path tmp = path.string() + ".tmp";
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);

    const int fd = Faulted("open", path) ? -1 : ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return Fail("open", path, fd, tmp);
    if (!WriteAll(fd, bytes) || Faulted("write", path))
        return Fail("write", path, fd, tmp);
    // The contents must reach the disk before the rename, or a crash could leave the final name on
    // an incomplete file.
    if (::fsync(fd) != 0 || Faulted("sync", path))
        return Fail("sync", path, fd, tmp);
    // The descriptor is gone even when close fails on Linux, so Fail gets -1 and does not close it
    // again.
    if (::close(fd) != 0)
        return Fail("close", path, -1, tmp);
    if (Faulted("rename", path) || ::rename(tmp.c_str(), path.c_str()) != 0)
        return Fail("rename", path, -1, tmp);
    SyncFolder(path.parent_path());
    ++writes;
    return true;
}

std::optional<std::string> Files::Read(const std::filesystem::path& path)
{
    struct stat info {};
    if (Faulted("stat", path) || ::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return std::nullopt;
        Unreadable(path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        // A folder, a pipe or a device where a file belongs: opening a pipe would wait for a writer for ever.
        log::Error("Files: {} is not a file; starting it anew", path.string());
        if (!KeepAside(path))
            Unreadable(path, errno);
        return std::nullopt;
    }
    // Not blocking, so that a pipe put in its place since the look above cannot hold the start either.
    const int fd = Faulted("read", path) ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        Unreadable(path, errno);
    std::string out;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // Saved because close may overwrite errno.
            const int e = errno;
            ::close(fd);
            Unreadable(path, e);
        }
        if (n == 0)
            break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

void Files::CheckReadable(const std::filesystem::path& path)
{
    struct stat info {};
    if (Faulted("stat", path) || ::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT)
            Unreadable(path, errno);
        return;
    }
    // Left for Read, which moves such an entry aside when the save is loaded.
    if (!S_ISREG(info.st_mode))
        return;
    const int fd = Faulted("read", path) ? -1 : ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        Unreadable(path, errno);
    // Opening can succeed where reading fails, so one byte is tried. An empty file gives 0 and
    // passes.
    char byte;
    ssize_t n;
    do
        n = ::read(fd, &byte, 1);
    while (n < 0 && errno == EINTR);
    const int e = errno;
    ::close(fd);
    if (n < 0)
        Unreadable(path, e);
}

std::optional<std::filesystem::path> Files::KeepAside(const std::filesystem::path& path)
{
    const DateTime now = Clock::Now();
    const std::string stamp = fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                          now.Hour(), now.Minute(), now.Second());
    std::filesystem::path aside = path.string() + ".bad-" + stamp;
    // The stamp is exact to the second, so a second file set aside within it gets the suffix -2,
    // the next -3.
    for (int n = 2; std::filesystem::exists(aside); ++n)
        aside = fmt::format("{}.bad-{}-{}", path.string(), stamp, n);
    if (::rename(path.c_str(), aside.c_str()) != 0)
        return std::nullopt;
    log::Warn("Files: kept unreadable {} aside as {}", path.string(), aside.filename().string());
    return aside;
}

void Files::SaveAsync(const std::filesystem::path& path, std::string bytes)
{
    Writer().Save(path, std::move(bytes));
}

void Files::SaveAsync(const std::filesystem::path& path, std::function<std::string()> make)
{
    Writer().Save(path, std::move(make));
}

bool Files::Flush()
{
    return Writer().Flush();
}

void Files::StopSaving(bool stopped)
{
    // Queued saves stay queued; they are dropped when their round reaches Replace. A Replace
    // already past its check still finishes.
    savingStopped = stopped;
}

bool Files::SavingStopped()
{
    return savingStopped;
}

uint64_t Files::WriteCount()
{
    return writes;
}

} // namespace engine
