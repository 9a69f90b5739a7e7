/*
 * Keeps a stock of walking customers going. Each update runs a countdown; when it is spent, an
 * idle customer is restarted or, below a configured maximum, a new one is built, and then every
 * customer in the list is stepped. Timed spawns and the rebuilding of a saved car's buyer share
 * one builder, and both set the state before they add the person to the list. The list's size
 * steers the names, the starting state and the pace, while the pause between later arrivals comes
 * from the level data and is read again on a level upgrade.
 */
#include "actors/people/GameMapRoleCreater.h"

#include "actors/MapClock.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameRoleAcCustomer.h"
#include "data/car/CarData.h"
#include "data/car/CarDealerLever.h"
#include "data/config/GameConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "flow/GameExpControl.h"
#include "map/areas/GameBdAreaSell.h"

void GameMapRoleCreater::OnStart()
{
    RoleList.clear();
    if (!PathNode)
        if (auto* node = object().GetInChildren<GamePathNode>(true))
            PathNode = node;
    GameExpControl::LevelUpgradeAc.Add(this, &GameMapRoleCreater::OnLevelUpgrade);
    subscribed_ = true;
    // This may load the countdown with the full interval, so Time is zeroed after it and the first
    // customer can come on the first update.
    RefreshIntervalTime();
    Time = 0;
}

void GameMapRoleCreater::OnDestroy()
{
    // The flag pairs this removal with the subscription in OnStart, so an object destroyed before
    // it started removes nothing.
    if (subscribed_)
        GameExpControl::LevelUpgradeAc.Remove(this, &GameMapRoleCreater::OnLevelUpgrade);
    subscribed_ = false;
}

GameRoleAcBase* GameMapRoleCreater::MakeCustomer(int templateIndex, const std::string& name)
{
    // The index must lie inside the template list; callers draw it from the list's size or reset
    // it to 0. The person comes back with state None and not yet listed, so the caller has to do
    // both.
    engine::Object* made = engine::Resources::Instantiate("_Role/" + CreatedRoleList[templateIndex], &object());
    if (!made)
        return nullptr;
    made->SetName(name);
    auto& customer = made->Add<GameRoleAcCustomer>();
    customer.SelfIndex = templateIndex;
    customer.SelfPathNode = PathNode;
    customer.EndPathNode = EndPathNode;
    customer.WalkSpeed = 4;
    customer.InitRole(Type);
    // A trigger body: it opens doors as it walks through them, and lets tap rays pass.
    if (!made->Get<engine::BoxCollider>()) {
        auto& box = made->Add<engine::BoxCollider>(glm::vec3(0, 0.9f, 0), glm::vec3(0.6f, 1.8f, 0.6f));
        box.isTrigger = true;
    }
    return &customer;
}

void GameMapRoleCreater::ProcessUpdate()
{
    Time -= MapClock::Delta();
    int n = int(RoleList.size());
    // None is the state a customer ends in after walking off, which makes it the sign that it can
    // be used again.
    auto idle = [&]() -> GameRoleAcBase* {
        for (auto& role : RoleList)
            if (role && role->CurState == RoleState::None)
                return role.Get();
        return nullptr;
    };
    const GameConfig& config = *GameConfig::Instance();
    if (Type == RoleType::Customer && Time <= 0 && GameBdAreaSell::Instance) {
        // An idle customer goes first, so the maximum limits how many are built and does not hold
        // back reuse.
        if (GameRoleAcBase* reuse = idle()) {
            reuse->SetState(RoleState::CreateAtStart);
        } else if (n < config.CreatedCustomerMaxNum) {
            int pick = engine::Random::Index(int(CreatedRoleList.size()));
            if (auto* made = MakeCustomer(pick, engine::Format("SellCustomer_{0:D3}", n + 1))) {
                made->SetState(n < 6 ? RoleState::CreateAtScene : RoleState::CreateAtStart);
                RoleList.push_back(made);
            }
        }
        // n is the count before this spawn. With n from 0 to 5 the next try comes after 0.1, which
        // fills the map with six people quickly; from n = 6 on the wait is IntervalTime plus or
        // minus 0.5. The timer is reset even when nobody was spawned.
        Time = n > 5 ? IntervalTime + (engine::Random::Value() >= 0.5f ? 0.5f : -0.5f) : 0.1f;
    } else if (Type == RoleType::ShowCustomer && Time <= 0) {
        if (GameRoleAcBase* reuse = idle()) {
            reuse->SetState(RoleState::CreateAtStart);
        } else if (n < config.CreatedShowCustomerMaxNum) {
            int pick = engine::Random::Index(int(CreatedRoleList.size()));
            if (auto* made = MakeCustomer(pick, engine::Format("ShowCustomer_{0:D3}", n + 1))) {
                if (PathNode)
                    made->transform().SetPosition(PathNode->transform().Position());
                made->transform().SetLocalScale(1.5f);
                made->SetState(RoleState::CreateAtStart);
                RoleList.push_back(made);
            }
        }
        Time = n < 6 ? 0.1f : IntervalTime;
    }
    // After an erase the next entry slides into slot i, so i moves on only past a live one.
    for (size_t i = 0; i < RoleList.size();) {
        if (!RoleList[i]) {
            RoleList.erase(RoleList.begin() + long(i));
            continue;
        }
        RoleList[i]->ProcessUpdate();
        ++i;
    }
}

void GameMapRoleCreater::CreateWaitRole(const std::shared_ptr<CarData>& record, RoleState state)
{
    if (!record)
        return;
    // A saved index outside the twelve looks takes the first.
    int index = record->CustomerIndex;
    if (index < 0 || index >= int(CreatedRoleList.size()))
        index = 0;
    if (auto* made = MakeCustomer(index, engine::Format("SellCustomer_{0:D3}", int(RoleList.size()) + 1))) {
        if (auto* customer = dynamic_cast<GameRoleAcCustomer*>(made))
            customer->TargetCarIndex = record->LicenseIndex;
        made->SetState(state);
        RoleList.push_back(made);
    }
}

void GameMapRoleCreater::RefreshIntervalTime()
{
    if (AreaId.empty())
        return;
    float t = GameExpControl::GetLevelGld(0).CustomerTime;
    // A changed interval restarts the countdown at its full length; an unchanged one leaves the
    // running countdown alone.
    if (IntervalTime != t) {
        Time = t;
        IntervalTime = t;
    }
}

void GameMapRoleCreater::OnLevelUpgrade(int, int)
{
    RefreshIntervalTime();
}
