#include "data/state/GameDataTables.h"

namespace {

std::vector<OpeType> Codes(std::initializer_list<int> codes)
{
    std::vector<OpeType> list;
    for (int code : codes)
        list.push_back(OpeType(code));
    return list;
}

// first..last, skipping the codes that belong to no group.
std::vector<OpeType> Side(int first)
{
    std::vector<OpeType> list;
    for (int code = first + 1; code <= first + 27; ++code)
        if (code != first + 15 && code != first + 18)
            list.push_back(OpeType(code));
    return list;
}

} // namespace

const tsl::ordered_map<int, std::vector<OpeType>>& GameDataTables::OpeGroupDic()
{
    static const tsl::ordered_map<int, std::vector<OpeType>> groups = {
        {0, Codes({1101, 1102, 1103, 1104})},
        {1, Codes({1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213})},
        {2, Codes({1301, 1302, 1305, 1306, 1307, 1308})},
        {3, Codes({1401, 1402, 1403, 1404, 1405, 1406, 1407, 1408, 1409, 1410, 1411, 1412})},
        {4, Codes({1501, 1502, 1503, 1504, 1505, 1506, 1507})},
        {5, Codes({1601, 1602, 1603, 1604, 1605, 1606, 1607, 1608, 1609, 1610})},
        {6, Side(1700)},
        {7, Side(1800)},
        {8, Codes({2101, 2103, 2106, 2107, 2108, 2109, 2110, 2111, 2112, 2113, 2114})},
        {9, Codes({2201, 2207, 2202, 2203, 2204, 2205, 2206})},
        {10, Codes({2301, 2302, 2303, 2304, 2305, 2306})},
    };
    return groups;
}

const std::vector<std::vector<OpeType>>& GameDataTables::RepelOpeGroups()
{
    static const std::vector<std::vector<OpeType>> lists = {
        Codes({1703, 1803}),
        Codes({1201, 1601}),
        Codes({1709, 1809}),
        Codes({1715, 1815}),
        Codes({1718, 1818}),
        Codes({1719, 1819}),
        Codes({1720, 1820}),
        Codes({1721, 1821}),
        Codes({1722, 1822}),
        Codes({1723, 1823}),
        Codes({1409, 1609}),
        Codes({1306, 1404}),
        Codes({1301, 1401}),
        Codes({1302, 1402}),
        Codes({1606, 1702, 1802}),
        Codes({1208, 1714, 1814}),
        Codes({1210, 1724, 1824}),
        Codes({1211, 1725, 1825}),
        Codes({1212, 1726, 1826}),
        Codes({1213, 1727, 1827}),
        Codes({1207, 1605, 1713, 1813}),
        Codes({1707, 1708, 1807, 1808}),
        Codes({1303, 1610, 1716, 1816}),
        Codes({1308, 1410, 1717, 1817}),
    };
    return lists;
}

const std::vector<TaskCondition>& GameDataTables::CumulativeCondition()
{
    using C = TaskCondition;
    static const std::vector<TaskCondition> conditions = {
        C::BuyCarNum,       C::BuyEarnCar,   C::BuyLossCar, C::IdentifyCar, C::Accelerate,  C::Accelerate2,
        C::GetStar,         C::RepairWork,   C::CleanWork,  C::SellWork,    C::LicenseWork, C::Message,
        C::WorkerNum,       C::GetCash,      C::GetGem,     C::CostCash,    C::CostGem,     C::GetSteel,
        C::WatchRv,         C::Auction,      C::AuctionWin, C::RankReward,  C::RefitCar,    C::ByworkIncome,
        C::GetByworkIncome, C::AllAreaLevel, C::CollectProp};
    return conditions;
}
