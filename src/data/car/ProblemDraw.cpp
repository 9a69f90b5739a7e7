/*
 * Chooses a new car's problems and the price effect of each. Draw takes the groups that GroupsFor
 * allows, trims them to eight and fixes how many rises, keeps and falls it may hand out. It then
 * visits the groups in random order, rolls an effect for each code that Excluded lets through, and
 * picks from the lists this gives. The results map is also an input to later groups, because a
 * chosen code bars the codes that share an exclusion list with it.
 */
#include "data/car/ProblemDraw.h"

#include "data/car/CarProblemConfig.h"
#include "data/state/GameDataTables.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <algorithm>

namespace {

// The numbers are both the effect values returned to the caller and the indexes into the rolled
// and capable arrays in Draw, so they must stay 0 to 2.
enum Effect { Keep = 0, Rise = 1, Fall = 2 };

// Codes an electric car cannot have: the side decals by the fuel cap, and oil on the ground.
bool FuelOnly(OpeType code)
{
    return code == OpeType::Left_Decal2 || code == OpeType::Right_Decal2 || code == OpeType::Ground_Oil;
}

// The papers' name codes, which a challenge level brings its own.
bool NamePaper(OpeType code)
{
    return code == OpeType::Certificate_Name || code == OpeType::Certificate_Name2;
}

OpeType PickFrom(const std::vector<OpeType>& list)
{
    // The list must not be empty; each caller checks that first.
    return list[size_t(engine::Random::Index(int(list.size())))];
}

void Assign(tsl::ordered_map<OpeType, int>& results, OpeType code, int effect)
{
    // A code chosen again keeps its place and takes the new effect.
    results[code] = effect;
}

} // namespace

std::vector<int> ProblemDraw::GroupsFor(const Car& car)
{
    std::vector<int> groups;
    for (auto& [group, codes] : GameDataTables::OpeGroupDic()) {
        if (group == GameDataTables::RearGlassGroup && !car.hasRearGlass)
            continue;
        if (group == GameDataTables::EngineGroup && car.electric)
            continue;
        groups.push_back(group);
    }
    return groups;
}

bool ProblemDraw::Excluded(OpeType code, const tsl::ordered_map<OpeType, int>& results, const Car& car)
{
    // With A and B on one list, B is barred as soon as A is in the results. The group being drawn
    // has nothing in the results yet, so its own codes do not bar each other here.
    for (auto& list : GameDataTables::RepelOpeGroups())
        if (std::find(list.begin(), list.end(), code) != list.end())
            for (OpeType other : list)
                if (results.count(other))
                    return true;
    return (car.electric && FuelOnly(code)) || (car.challenge && NamePaper(code));
}

tsl::ordered_map<OpeType, int> ProblemDraw::Draw(const Car& car, const Lookup& problemOf)
{
    std::vector<int> groups = GroupsFor(car);
    // Drop random groups down to eight, never the engine or the papers.
    while (int(groups.size()) > MaxGroups) {
        // A protected group leaves the size unchanged and the loop draws again. It ends because at
        // most two groups are protected while nine or more remain.
        const size_t at = size_t(engine::Random::Index(int(groups.size())));
        if (groups[at] != GameDataTables::EngineGroup && groups[at] != GameDataTables::CertificateGroup)
            groups.erase(groups.begin() + long(at));
    }
    Counters left;
    left.down = engine::Random::Int(4, 5);
    left.keep = engine::Random::Int(0, 2);
    // The three counters add up to MaxProblems: 2 keeps and 5 falls leave 1 rise, 0 keeps and 4
    // falls leave 4. Each assignment below takes one off, so no more than eight codes are ever
    // assigned.
    left.up = MaxProblems - left.keep - left.down;

    tsl::ordered_map<OpeType, int> results;
    while (!groups.empty()) {
        // Each group is taken out as it is visited, so it gets one turn. Early groups have the
        // full counters to choose from, later ones what is left.
        const size_t at = size_t(engine::Random::Index(int(groups.size())));
        const int group = groups[at];
        groups.erase(groups.begin() + long(at));

        // Each code goes into at most one rolled list, the effect its dice gave, but into a
        // capable list for every effect it allows. The second set is the fallback when no rolled
        // list fits the counters.
        std::vector<OpeType> rolled[3], capable[3];
        for (OpeType code : GameDataTables::OpeGroupDic().at(group)) {
            if (Excluded(code, results, car))
                continue;
            const CarProblemConfig* problem = problemOf(code);
            if (!problem)
                continue;
            // One roll decides between the effects. With a rise ratio of 0.25 and a fall ratio of
            // 0.5, 1 to 25 rises, 26 to 75 falls and 76 to 100 keeps. A code that cannot rise but
            // can fall also falls on 1 to 25, and one that cannot keep its price is in no rolled
            // list above 75.
            const int v = engine::Random::Int(1, 100);
            // Single precision, as the sheet's ratios are.
            if (problem->CanRise() && problem->RiseRatio * 100.0f >= float(v))
                rolled[Rise].push_back(code);
            else if (problem->CanFall() && (problem->RiseRatio + problem->FallRatio) * 100.0f >= float(v))
                rolled[Fall].push_back(code);
            else if (problem->CanParity())
                rolled[Keep].push_back(code);
            if (problem->CanRise())
                capable[Rise].push_back(code);
            if (problem->CanFall())
                capable[Fall].push_back(code);
            if (problem->CanParity())
                capable[Keep].push_back(code);
        }

        // The order of the branches is the priority: a rolled rise first, then a keep, then a
        // fall, each only while its counter lasts. Only after these is a rise forced on a code
        // that did not roll it.
        if (left.up >= 1 && !rolled[Rise].empty()) {
            Assign(results, PickFrom(rolled[Rise]), Rise);
            --left.up;
        } else if (left.keep >= 1 && !rolled[Keep].empty()) {
            Assign(results, PickFrom(rolled[Keep]), Keep);
            --left.keep;
        } else if (left.down >= 1 && !rolled[Fall].empty()) {
            Assign(results, PickFrom(rolled[Fall]), Fall);
            --left.down;
        } else if (left.up >= 1 && !capable[Rise].empty()) {
            engine::log::Error("Group: {}, Force 1", group);
            Assign(results, PickFrom(capable[Rise]), Rise);
            --left.up;
        } else {
            // The two checks are independent, so one group can use up both a keep and a fall here.
            // If neither applies, the group adds no problem.
            if (left.keep >= 1 && !capable[Keep].empty()) {
                engine::log::Error("Group: {}, Force 0", group);
                Assign(results, PickFrom(capable[Keep]), Keep);
                --left.keep;
            }
            if (left.down >= 1 && !capable[Fall].empty()) {
                engine::log::Error("Group: {}, Force 2", group);
                Assign(results, PickFrom(capable[Fall]), Fall);
                --left.down;
            }
            engine::log::Error("Group: {}, UpNum: {}, KeepNum: {}, DownNum: {}", group, left.up, left.keep, left.down);
        }
    }
    return results;
}
