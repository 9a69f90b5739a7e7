/*
 * Queues saves by path and writes them in rounds on one thread of its own. Save fills the pending
 * map and wakes the thread; a round takes the whole map, makes and writes its contents with the
 * mutex released, then puts failures back. Three round counters, guarded by that mutex, let Flush
 * and Supersede wait for the right round to end.
 */
#include "engine/platform/FileWriter.h"

#include "engine/core/BackgroundThread.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

FileWriter::Maker Kept(std::string bytes)
{
    return [bytes = std::move(bytes)] { return bytes; };
}

} // namespace

FileWriter::FileWriter() : thread_([this] { Run(); }) {}

FileWriter::~FileWriter()
{
    Flush();
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        if (!pending_.empty())
            log::Error("Files: {} save(s) could not be written before quitting", pending_.size());
    }
    wake_.notify_all();
    thread_.join();
}

void FileWriter::Save(std::filesystem::path path, Maker make)
{
    {
        std::lock_guard lock(mutex_);
        pending_[std::move(path)] = std::move(make);
        retryAt_ = Clock::now(); // also gives earlier failures their next try
    }
    wake_.notify_all();
}

void FileWriter::Save(std::filesystem::path path, std::string bytes)
{
    Save(std::move(path), Kept(std::move(bytes)));
}

bool FileWriter::Flush()
{
    std::unique_lock lock(mutex_);
    // A round in progress may have missed the latest saves, so it does not count: with round 3
    // running, the target is 4. With nothing pending an empty round still runs.
    const uint64_t target = roundsBegun_ + 1;
    roundsWanted_ = std::max(roundsWanted_, target);
    wake_.notify_all();
    roundEnded_.wait(lock, [&] { return roundsEnded_ >= target || stop_; });
    return pending_.empty();
}

void FileWriter::Supersede(const std::filesystem::path& path)
{
    // WriteRound reaches here through Files::Replace; waiting for its own round to end would hang
    // the thread.
    if (std::this_thread::get_id() == thread_.get_id())
        return;
    std::unique_lock lock(mutex_);
    pending_.erase(path);
    roundEnded_.wait(lock, [&] { return roundsEnded_ >= roundsBegun_ || stop_; });
}

size_t FileWriter::PendingCount() const
{
    std::lock_guard lock(mutex_);
    return pending_.size();
}

bool FileWriter::RoundWanted() const
{
    return roundsBegun_ < roundsWanted_ || (!pending_.empty() && Clock::now() >= retryAt_);
}

void FileWriter::Run()
{
    RunInBackground();
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (RoundWanted())
            WriteRound(lock);
        else if (pending_.empty())
            wake_.wait(lock);
        else
            wake_.wait_until(lock, retryAt_);
    }
}

void FileWriter::WriteRound(std::unique_lock<std::mutex>& lock)
{
    ++roundsBegun_;
    auto batch = std::move(pending_);
    pending_.clear();
    // Makers and disk writes run unlocked, so Save never waits for them.
    lock.unlock();
    std::map<std::filesystem::path, Maker> failed;
    for (auto& [path, make] : batch) {
        std::string bytes = make();
        if (!Files::Replace(path, bytes))
            failed.emplace(path, Kept(std::move(bytes)));
    }
    lock.lock();
    // A failed save waits for its retry unless a newer save of its path arrived meanwhile; saves that arrived
    // during the round are written at once, and the failed ones with them.
    const bool arrived = !pending_.empty();
    // try_emplace leaves a newer save of the same path in place.
    for (auto& [path, make] : failed)
        pending_.try_emplace(path, std::move(make));
    if (!failed.empty()) {
        log::Warn("Files: {} save(s) failed; trying again soon", failed.size());
        // If saves arrived, Save has already set retryAt_ to a time now past, and that must stand.
        if (!arrived)
            retryAt_ = Clock::now() + RetryDelay;
    }
    ++roundsEnded_;
    roundEnded_.notify_all();
}

} // namespace engine
