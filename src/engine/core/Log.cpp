/*
 * Sends each message to two places: a short in-memory list that TakeRecent empties, and an spdlog
 * logger that exists between Open and Close. Messages written outside that span reach the list
 * only. The debug switch is kept apart from the logger, so it may be set before or after Open.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <mutex>

namespace engine::log {
namespace {

std::shared_ptr<spdlog::logger> logger;
std::mutex recentMutex;
std::deque<std::string> recent;
// Beyond this many messages the oldest are dropped.
constexpr size_t RecentLimit = 512;
bool showDebug = false;

spdlog::level::level_enum Lowest()
{
    return showDebug ? spdlog::level::debug : spdlog::level::info;
}

spdlog::level::level_enum ToSpd(Level level)
{
    switch (level) {
    case Level::Debug: return spdlog::level::debug;
    case Level::Info: return spdlog::level::info;
    case Level::Warn: return spdlog::level::warn;
    case Level::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

} // namespace

void Write(Level level, std::string_view message)
{
    {
        // The lock ends before the logger is called, so file output does not hold it. Debug
        // messages enter the list whatever the switch says.
        std::lock_guard lock(recentMutex);
        recent.emplace_back(message);
        if (recent.size() > RecentLimit)
            recent.pop_front();
    }
    // The message is passed as an argument, so braces in it are not read as a format.
    if (logger)
        logger->log(ToSpd(level), "{}", message);
}

void Open(const std::string& path, size_t maxBytes, bool echo)
{
    std::vector<spdlog::sink_ptr> sinks;
    bool noFile = false;
    if (!path.empty()) {
        // A data folder that takes no new files is no reason to stop: the lines go to the terminal instead.
        try {
            // The last argument keeps one rotated file beside the current one.
            sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1));
        } catch (const spdlog::spdlog_ex&) {
            // Setting echo here makes the step below add the terminal sink.
            noFile = echo = true;
        }
    }
    if (echo)
        sinks.push_back(std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger = std::make_shared<spdlog::logger>("game", sinks.begin(), sinks.end());
    logger->set_level(Lowest());
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    // Warnings and errors are flushed at once; lower levels may wait in the buffer until then or
    // until Close.
    logger->flush_on(spdlog::level::warn);
    if (noFile)
        logger->warn("the log file {} cannot be opened; logging here instead", path);
}

void Close()
{
    if (logger)
        logger->flush();
    logger.reset();
}

void ShowDebug(bool show)
{
    showDebug = show;
    if (logger)
        logger->set_level(Lowest());
}

std::vector<std::string> TakeRecent()
{
    std::lock_guard lock(recentMutex);
    std::vector<std::string> out(recent.begin(), recent.end());
    recent.clear();
    return out;
}

} // namespace engine::log
