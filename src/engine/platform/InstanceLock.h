#pragma once
// Keeps a second copy of the game off the same data folder: the first copy holds an exclusive lock on a file in
// the folder for as long as it runs, and the system drops it when the process ends, however it ends.

#include <filesystem>

namespace engine {

class InstanceLock {
public:
    // Tries to take the folder's lock; Held() tells whether it was.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace engine
