#pragma once
// The rewarded-video offers as the offer sheet gives them: one row per offer and level band, and the running state
// of an offer. Rows are plain records, read once and shared read-only.

#include <limits>
#include <memory>
#include <string>

class GameGldBase;

struct RvEventConfig {
    std::string Id;
    std::string ShowId;
    int MotorsMinLv = 0;
    int MotorsMaxLv = 0;
    std::string RVType;
    float CoolingTimeMin = 0;
    float DurationTimeMin = 0;
    std::string awardType;
    int Size = 0;
    float Time = 0;
    int Count = 0;
    std::string Preposition;
    int PrepositionLv = 0;

    bool Holds(int level) const { return MotorsMinLv <= level && level <= MotorsMaxLv; }
    bool IsRandom() const { return RVType == RandomType; }

    static constexpr const char* RandomType = "随机事件";
    static constexpr const char* SheetName = "随机RV事件";
};

struct RvEventData {
    enum class Type { Await = 0, Cooling = 1, Duration = 2, Usable = 3, Lock = 4 };

    std::shared_ptr<const RvEventConfig> config;
    std::string Id;
    int ContentId = 0;
    Type nowType = Type::Lock;
    float NowTime = std::numeric_limits<float>::max();

    // A change of state re-reads the row in force through `rowOf`; cooling and showing restart their countdowns.
    template <class RowOf>
    void SetType(Type type, RowOf&& rowOf)
    {
        if (type == nowType)
            return;
        if (auto row = rowOf(Id))
            config = std::move(row);
        nowType = type;
        if (!config)
            return;
        if (type == Type::Duration)
            NowTime = config->DurationTimeMin;
        else if (type == Type::Cooling)
            NowTime = config->CoolingTimeMin;
    }
};
