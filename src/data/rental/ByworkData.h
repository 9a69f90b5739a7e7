#pragma once
// One side business beside the road. Its level and banked earning time live in the save store.

#include <string>

class ByworkData {
public:
    std::string id;
    std::string byworkName;
    // The special employee who manages it.
    std::string RoleId;

    // 0 = not yet opened. A write sends the level event first.
    int Lv() const;
    void SetLv(int level) const;
    bool IsLock() const { return Lv() == 0; }
    // Seconds of earning banked and not yet collected.
    float NowEarningsTime() const;
    void SetNowEarningsTime(float seconds) const;
    // The number of its level rows - 1.
    int MaxLv() const;

    std::string ByworkName() const;
    std::string ByworkDes() const;
    std::string ByworkDetailDes() const;
};
