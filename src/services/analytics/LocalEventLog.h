#pragma once
// Where the analytics, attribution and social adapters send their events: no outside service is reached, so each
// event becomes one JSON line in "events.jsonl" in the data folder (service, name, parameters in their order). The
// file is bounded: past MaxBytes it moves to "events.jsonl.1" and a fresh one begins.

#include "framework/analytics/VukAnalysisBase.h"

#include <cstdio>
#include <string>

namespace VukFramework {

class LocalEventLog {
public:
    static constexpr const char* FileName = "events.jsonl";
    static constexpr long MaxBytes = 1 << 20;

    static void Record(const std::string& service, const std::string& name, const EventParams& params = {});
    // Closes the file (quit, and tests that change the data folder).
    static void Close();

private:
    static inline std::FILE* file_ = nullptr;
    static inline std::string path_;
};

} // namespace VukFramework
