/*
 * Tracks one collection set through the save store, under keys built from PropId. CheckState
 * compares the pieces with the held props and writes 0 or 1; CanTake refuses until the state is 2,
 * then rolls the bonus and counts each grant. State and count are stored apart, so setting the
 * state leaves the count as it was.
 */
#include "data/props/CollectPropGLD.h"

#include "data/GameData.h"
#include "data/props/PropSaveData.h"
#include "engine/core/Random.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/Saved.h"

#include <algorithm>

using VukFramework::GameLocalization;
using VukFramework::Saved;

namespace {
constexpr int Complete = 1;
constexpr int Activated = 2;
} // namespace

int CollectPropGLD::State() const
{
    return Saved<int>("CollectPropState_" + std::to_string(PropId), 0).Get();
}

void CollectPropGLD::SetState(int state) const
{
    Saved<int>("CollectPropState_" + std::to_string(PropId), 0).Set(state);
}

int CollectPropGLD::TakeNum() const
{
    return Saved<int>("CollectPropTakeNum_" + std::to_string(PropId), 0).Get();
}

void CollectPropGLD::SetTakeNum(int count) const
{
    Saved<int>("CollectPropTakeNum_" + std::to_string(PropId), 0).Set(count);
}

bool CollectPropGLD::CheckState() const
{
    if (State() > 0)
        return true;
    const auto& held = GameData::Instance().HeldProps();
    // An empty piece list counts as complete, since all_of is true for no elements.
    const bool complete = std::all_of(CollectIdList.begin(), CollectIdList.end(), [&held](int piece) {
        return std::any_of(held.begin(), held.end(), [piece](auto& prop) { return prop->PropId == piece; });
    });
    SetState(complete ? Complete : 0);
    return complete;
}

bool CollectPropGLD::CanTake() const
{
    if (State() != Activated)
        return false;
    const float p = engine::Random::Float(0, 1);
    // With Attribute 0.25 and p 0.6 the bonus is refused once TakeNum is 1 or more, but granted
    // while it is 0.
    if (p > Attribute && TakeNum() != 0)
        return false;
    // Ends the sure first grant: from here on TakeNum is not 0.
    SetTakeNum(TakeNum() + 1);
    return true;
}

std::string CollectPropGLD::GetPropName() const
{
    return GameLocalization::Get("txt_collect_prop_name_" + std::to_string(PropId));
}

std::string CollectPropGLD::GetPropDes() const
{
    return GameLocalization::Get("txt_collect_prop_des_" + std::to_string(PropId));
}

std::string CollectPropGLD::GetPropSimpleDes() const
{
    return GameLocalization::Get("txt_collect_prop_simple_des_" + std::to_string(PropId));
}

std::string CollectPropGLD::GetPropAttribute() const
{
    return GameLocalization::Get("txt_collect_prop_attribute_" + std::to_string(PropId));
}
