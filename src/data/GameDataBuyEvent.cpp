// The buy scene's publisher event.

#include "data/GameData.h"
#include "data/car/CarData.h"
#include "engine/core/Parse.h"
#include "framework/analytics/GameYaveloEvent.h"

namespace {

// The tutorial's levels run up to this step.
constexpr int LastTutorialStep = 80009;
constexpr int ChallengeList = 1;

// The second "_"-separated part of a level id as a number, when there is one.
std::optional<int> Chapter(const std::string& levelId)
{
    const size_t split = levelId.find('_');
    if (split == std::string::npos)
        return std::nullopt;
    const size_t next = levelId.find('_', split + 1);
    return engine::ParseInt(levelId.substr(split + 1, next == std::string::npos ? next : next - split - 1));
}

} // namespace

// The state decides which of the three values are sent and under which key; a state without a case
// sends only the common fields.
void GameData::SendBuyCarEvent(int state, const std::string& carId, int value, int value2, int value3,
                               const std::shared_ptr<CarData>& car) const
{
    const bool challenge = CarRandomListType.Get() == ChallengeList;
    VukFramework::YaveloValues values;
    // The tutorial is tested first, so up to and including step 80009 even a challenge list is
    // reported as a tutorial level.
    values.emplace_back("battletype", CurFtueStep.Get() <= LastTutorialStep ? "新手关卡"
                                      : challenge                           ? "挑战关卡"
                                                                            : "普通关卡");
    // A buy level id with an underscore wins even for a challenge list; the challenge level is
    // read only without one. A chapter that does not parse is sent as 0.
    int chapter = 0;
    if (BuyCarLevelId.Get().find('_') != std::string::npos)
        chapter = Chapter(BuyCarLevelId.Get()).value_or(0);
    else if (challenge)
        chapter = Chapter(ChallengeLevel.Get()).value_or(0);
    values.emplace_back("mapchapter", chapter);
    values.emplace_back("mapid", EnterBuyCarNum.Get());
    // An empty id leaves the field out, while an id that is no number sends 0.
    if (!carId.empty())
        values.emplace_back("submapid", engine::ParseInt(carId).value_or(0));
    values.emplace_back("battleresult", state);
    switch (state) {
    case 0: values.emplace_back("skiptime", value); break;
    case 1: values.emplace_back("interceptresult", value2); break;
    case 3: {
        values.emplace_back("identifyresult", value);
        values.emplace_back("identifysuccess", value2);
        values.emplace_back("identifychoose", value3);
        // Each operation becomes type name, identify type and identify state joined by slashes,
        // with a bar between operations, as in "X/1/2|Y/0/1". Without a car the field is missing;
        // a car with no operations sends it empty.
        if (car) {
            std::string points;
            for (auto& ope : car->AllOpeList) {
                if (!points.empty())
                    points += "|";
                points += std::string(OpeTypeName(ope->Type)) + "/" + std::to_string(ope->IdentifyType) + "/" +
                          std::to_string(ope->IdentifyState);
            }
            values.emplace_back("identifypoints", points);
        }
        break;
    }
    case 4: values.emplace_back("costtime", value3); break;
    default: break;
    }
    VukFramework::GameYaveloEvent::SendEvent("yavelo_game_battlemap", values);
}
