/*
 * Holds waiting cars in arrival order and skips entries whose car is gone, so a vanished car
 * neither fills the queue nor holds a place in it.
 */
#include "map/slots/GameQueControl.h"

#include "actors/cars/GameCarAction.h"
#include "actors/path/GamePathNode.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace {
// More than this many waiting cars and a passing road car drives on.
constexpr int HalfCount = 2;
} // namespace

void GameQueControl::Init()
{
    QueNode = object().Get<GamePathNode>();
}

void GameQueControl::DropGone()
{
    std::erase_if(CarList, [](const engine::Ref<GameCarAction>& c) { return !c; });
}

int GameQueControl::Count() const
{
    return int(std::count_if(CarList.begin(), CarList.end(), [](const auto& c) { return bool(c); }));
}

bool GameQueControl::IsQueFull() const
{
    return Count() >= MaxCount;
}

bool GameQueControl::IsQueHalf() const
{
    return Count() > HalfCount;
}

void GameQueControl::CarInQue(GameCarAction& car)
{
    DropGone();
    // A car already queued keeps its place. MaxCount is not enforced here; callers ask IsQueFull
    // for that.
    if (GetQueIndex(car) < 0)
        CarList.emplace_back(&car);
}

void GameQueControl::CarOutQue(GameCarAction& car)
{
    std::erase_if(CarList, [&car](const engine::Ref<GameCarAction>& c) { return !c || c.Get() == &car; });
}

int GameQueControl::GetQueIndex(const GameCarAction& car) const
{
    // Empty entries take no number: in a list of gone, A, B, car B gets 1, not 2.
    int index = 0;
    for (const auto& c : CarList) {
        if (!c)
            continue;
        if (c.Get() == &car)
            return index;
        ++index;
    }
    return -1;
}
