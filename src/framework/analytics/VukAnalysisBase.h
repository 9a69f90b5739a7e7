#pragma once
// What an analytics adapter does: the analytics service fans every event out to all of them.

#include <string>
#include <tsl/ordered_map.h>

namespace VukFramework {

// Event parameters, in the order they were given.
using EventParams = tsl::ordered_map<std::string, std::string>;

class VukAnalysisBase {
public:
    virtual ~VukAnalysisBase() = default;
    virtual void InitAnalysis() = 0;
    virtual void SendEvent(const std::string& key, bool log) = 0;
    virtual void SendEventByValue(const std::string& key, const std::string& value, bool log) = 0;
    virtual void SendEventByDic(const std::string& key, const EventParams& values, bool log) = 0;
    virtual void EndAnalysis() = 0;
    virtual void PageBegin(const std::string& key, bool log) = 0;
    virtual void PageEnd(const std::string& key, bool log) = 0;
};

} // namespace VukFramework
