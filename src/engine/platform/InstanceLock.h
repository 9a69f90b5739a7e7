#pragma once
// Keeps a second copy of the game off the same data folder: the first copy holds an exclusive lock on a file in
// the folder for as long as it runs, and the system drops it when the process ends, however it ends.

#include <filesystem>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* FileName = "dunmere.lock";

    // Tries to take the folder's lock; Held() tells whether it was, Busy() whether another copy holds it. In a
    // folder that takes no writes, where no lock file can be made, it is neither: no copy can hold it there.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool Held() const { return fd_ >= 0; }
    bool Busy() const { return fd_ < 0 && !unmade_; }

private:
    int fd_ = -1;
    bool unmade_ = false;
};

} // namespace engine
