#pragma once
// The background writer behind Files::SaveAsync: one thread that makes the bytes of each save and replaces files
// while the game goes on. Saves of one path coalesce (the latest wins, and the bytes of those it replaced are never
// made); a failed save keeps its bytes and is retried on the next save of any path or after RetryDelay, whichever
// comes first.

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class FileWriter {
public:
    static constexpr auto RetryDelay = std::chrono::seconds(2);

    FileWriter();
    // Tries what is pending once more, then stops.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    using Maker = std::function<std::string()>;

    // `make` is called on the writer's thread, once, when the round that writes `path` begins.
    void Save(std::filesystem::path path, Maker make);
    void Save(std::filesystem::path path, std::string bytes);
    // Blocks until a round of writes that began after this call has ended; true when nothing is left pending.
    bool Flush();
    size_t PendingCount() const;
    // Called before `path` is replaced outside the writer: drops its pending bytes and waits for a round in
    // progress, so that older bytes can never land over the newer ones. Does nothing on the writer's own thread.
    void Supersede(const std::filesystem::path& path);

private:
    using Clock = std::chrono::steady_clock;
    void Run();
    bool RoundWanted() const;
    void WriteRound(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable roundEnded_;
    std::map<std::filesystem::path, Maker> pending_;
    Clock::time_point retryAt_{};
    uint64_t roundsBegun_ = 0;
    uint64_t roundsEnded_ = 0;
    uint64_t roundsWanted_ = 0; // Flush asks for rounds by raising this
    bool stop_ = false;
    std::thread thread_;
};

} // namespace engine
