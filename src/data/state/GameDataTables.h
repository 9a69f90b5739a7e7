#pragma once
// The fixed tables that belong to the code rather than to the sheets: how car problems are grouped and which
// exclude each other, the paints a new car may get, and which task conditions keep a saved running total.

#include "data/car/OpeType.h"
#include "data/tasks/TaskCondition.h"

#include <string>
#include <tsl/ordered_map.h>
#include <vector>

class GameDataTables {
public:
    // The problem codes by the part of the car they concern; the group draw walks them in this order.
    static const tsl::ordered_map<int, std::vector<OpeType>>& OpeGroupDic();
    // Lists of codes of which a car gets at most one.
    static const std::vector<std::vector<OpeType>>& RepelOpeGroups();
    // The paint part ids a new car without a paint draws from.
    static inline const std::vector<std::string> ColorPartIds = {"30000", "30001", "30002", "30004", "30005", "30006",
                                                                 "30010", "30012", "30013", "30025", "30038", "30051"};
    // The conditions whose progress is a saved running total.
    static const std::vector<TaskCondition>& CumulativeCondition();

    // Read by the debug tools.
    static inline const bool OpenAbtest = true;
    static inline const bool OpenCustomAbtest = false;

    // The rear-glass and engine groups, which some models lack, and the engine and papers groups, which the draw
    // never drops.
    static constexpr int RearGlassGroup = 3;
    static constexpr int EngineGroup = 8;
    static constexpr int CertificateGroup = 9;
};
