/*
 * Appends each event to a file kept open between calls, reopening it when the data folder changes
 * and moving it aside once it grows too large. A null file_ means nothing is open, which is how
 * Record knows to open it.
 */
#include "services/analytics/LocalEventLog.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace VukFramework {

void LocalEventLog::Record(const std::string& service, const std::string& name, const EventParams& params)
{
    const std::string path = engine::DataFolder::File(FileName).string();
    if (file_ && path != path_)
        Close();
    if (!file_) {
        file_ = std::fopen(path.c_str(), "ab");
        path_ = path;
        if (!file_) {
            // This event is dropped, but file_ stays null, so the next one tries to open the file
            // again.
            engine::log::Warn("cannot write {}", path);
            return;
        }
    }
    nlohmann::ordered_json line = {{"service", service}, {"name", name}, {"params", nlohmann::ordered_json::object()}};
    for (auto& [k, v] : params)
        line["params"][k] = v;
    const std::string text = line.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fflush(file_);
    // Checked after the write, so the file passes 1,048,576 bytes by at most the line that
    // triggers the move. The rename replaces an earlier .1 file; if it fails, the error is ignored
    // and later events go on in the same file.
    if (std::ftell(file_) > MaxBytes) {
        Close();
        std::error_code ec;
        std::filesystem::rename(path, path + ".1", ec);
    }
}

void LocalEventLog::Close()
{
    if (file_)
        std::fclose(file_);
    file_ = nullptr;
}

} // namespace VukFramework
