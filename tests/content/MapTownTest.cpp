// The town's built plots stand still: every piece of a plot, built or a building site, is static and so merged and
// its shadow kept, save the roller doors' shutters and the sites' lock markers; and the showroom's car, a car of the
// game on its turntable, takes no tap, so that a tap there selects the showroom.

#include "content/map/MapTown.h"
#include "MapRun.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "map/slots/GameParkingLock.h"

#include <string>
#include <vector>

namespace {

// The roller doors' shutters roll, and a site's lock marker shows its arrow and frames by the player's purse.
bool MovesOnPurpose(const engine::Object& o)
{
    for (const engine::Object* p = &o; p; p = p->Parent())
        if (p->Name().rfind("Door_", 0) == 0 || p->Get<GameParkingLock>())
            return true;
    return false;
}

// The built plots and building sites under `o`.
void Plots(engine::Object& o, std::vector<engine::Object*>& out)
{
    if (o.Name() == content::map::UnlockedRoot || o.Name() == content::map::LockedRoot) {
        out.push_back(&o);
        return;
    }
    for (size_t i = 0; i < o.ChildCount(); ++i)
        Plots(o.Child(i), out);
}

} // namespace

TEST_F(MapRun, ThePlotsStandStillAndTheShowroomCarTakesNoTap)
{
    LoadMap();
    engine::Object* areas = GameMapSceneManager::Instance->AreaRoot.Get();
    ASSERT_NE(areas, nullptr);
    std::vector<engine::Object*> plots;
    Plots(*areas, plots);
    int pieces = 0;
    std::vector<std::string> moving;
    for (engine::Object* plot : plots)
        for (engine::MeshRenderer* r : plot->GetAllInChildren<engine::MeshRenderer>(true)) {
            ++pieces;
            if (!r->isStatic && !MovesOnPurpose(r->object()))
                moving.push_back(plot->Parent()->Name() + "/" + r->object().Name());
        }
    EXPECT_GT(pieces, 1000);
    EXPECT_TRUE(moving.empty()) << moving.size() << " pieces move, the first " << moving.front();

    engine::Object* show = areas->FindDeep("Area_110000");
    ASSERT_NE(show, nullptr);
    engine::Object* built = show->Find(content::map::UnlockedRoot);
    ASSERT_NE(built, nullptr);
    EXPECT_NE(built->FindDeep("CarTapCollider"), nullptr) << "the showroom has no car of the game";
    for (engine::BoxCollider* box : built->GetAllInChildren<engine::BoxCollider>(true))
        EXPECT_FALSE(box->object().ActiveSelf()) << box->object().Name() << " would take the showroom's taps";
}
