// The hire yard: a paved lot along x where the cars for hire stand on booths, a block of booths for each star from
// left to right, each block fronted by a footway where customers stroll and backed by the star's sign, with trees,
// lamps and the neighbours' houses round it. The camera looks down on one block at a time and pans along the row.

#include "acquisition/rental/GameCarRentalSceneManager.h"
#include "acquisition/rental/GameCarRental_Booth.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/GameMapRoleCreater.h"
#include "actors/people/GameRoleAcBase.h"
#include "car/GameSideCarItem.h"
#include "content/kit/Piece.h"
#include "content/map/Assembly.h"
#include "content/map/MapRig.h"
#include "content/map/TownPieces.h"
#include "content/rental/HireYard.h"
#include "content/rental/RentalContent.h"
#include "data/GameData.h"
#include "data/car/CarConfig.h"
#include "data/car/CarData.h"
#include "data/rental/CarRentalData.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshKit.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "framework/SceneId.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace content::rental {
namespace {

using namespace engine;
using map::Dresser;
using ui::Hex;

constexpr float Pitch = 50;
constexpr float EyeDistance = 140;
constexpr float FieldOfView = 17;
// The blocks one crowd of customers walks through; fewer crowds than blocks keep the people stepped each frame to
// about as many as the map's.
constexpr size_t BlocksPerCrowd = 4;

const glm::vec4 Paving = Hex("#DDD6C6"), PavingDark = Hex("#CFC6B2"), Asphalt = Hex("#596273"),
                LinePaint = Hex("#FAF6E9"), Grass = Hex("#8CCB5E"), Walls = Hex("#F6EBD5"), Ink = Hex("#24324A");

// The walkable ground for the customers: the lot, with every booth standing on it.
class YardWalkMesh : public Component {
public:
    NavMesh mesh{NavSettings{.agentRadius = 0.35f}};
    NavGeometry ground, walls;

protected:
    void OnCreate() override
    {
        before_ = GameRoleAcBase::ActiveNavMesh;
        mesh.BuildInBackground(std::move(ground), std::move(walls));
        GameRoleAcBase::ActiveNavMesh = &mesh;
    }
    void OnDestroy() override
    {
        // The map beneath keeps its own walk mesh for when it is shown again.
        if (GameRoleAcBase::ActiveNavMesh == &mesh)
            GameRoleAcBase::ActiveNavMesh = before_;
    }

private:
    NavMesh* before_ = nullptr;
};

// A booth: a raised stand in the star's colour with a back wall, on which its car is turned a little toward the
// footway. The booth's own place is the front edge of the stand, where its panel stands.
void Booth(const Dresser& d, Object& environment, const CarRentalData& car, glm::vec3 at, Object& panelSlot,
           NavGeometry& walls)
{
    const glm::vec4 accent = StarColour(car.CarStar);
    const glm::vec3 middle = at + glm::vec3(0, 0, yard::BoothDepth / 2);
    // The inlays on the stand come before it, so that the depth test turns away what of its top they cover before
    // it is shaded.
    map::Assembly stand;
    stand.Box({0, 0.22f, 0}, {yard::BoothWidth - 0.6f, 0.06f, yard::BoothDepth - 0.6f}, Walls, {}, true);
    stand.Box({0, 0.22f, 0}, {yard::BoothWidth - 0.3f, 0.04f, yard::BoothDepth - 0.3f}, LinePaint, {}, true);
    stand.Box({0, 0, 0}, {yard::BoothWidth, 0.22f, yard::BoothDepth}, PavingDark);
    stand.Box({0, 0, -yard::BoothDepth / 2 + 0.15f}, {yard::BoothWidth, 0.32f, 0.3f}, accent);
    stand.Box({0, 0, yard::BoothDepth / 2 - 0.2f}, {yard::BoothWidth, 1.5f, 0.4f}, accent);
    stand.Box({0, 1.5f, yard::BoothDepth / 2 - 0.2f}, {yard::BoothWidth, 0.14f, 0.5f}, LinePaint);
    for (float side : {-1.f, 1.f})
        stand.Box({side * (yard::BoothWidth / 2 - 0.2f), 0, yard::BoothDepth / 2 - 0.2f}, {0.4f, 2.2f, 0.4f}, Walls);
    d.Put("BoothStand", stand.Shape(), middle, std::nullopt);
    walls.AddBox(middle + glm::vec3(0, 1, 0), {yard::BoothWidth, 2, yard::BoothDepth});

    Object& booth = Object::Create("Booth_" + car.CarRentalId, &environment);
    booth.transform().SetPosition(at + glm::vec3(0, yard::PanelHeight, 0));
    // The layout's stand-in, which the booth hides as it starts.
    kit::Piece(booth, "BoxObj", meshkit::BevelBox({1, 1, 1}, 0.1f, 1), {0, 0.5f, 1}, accent);
    auto& component = booth.Add<GameCarRental_Booth>();
    component.carId = car.CarRentalId;
    component.BoxObj = booth.Find("BoxObj");
    component.panelSlot = &panelSlot;

    // The car itself, as the game builds its cars for show: the model with its ace edition's skin.
    auto& configs = GameData::Instance().AllCarConfigDic;
    auto config = configs.find(car.CarId);
    if (config == configs.end() || !config->second)
        return;
    auto record = CarData::CreateCarData(car.CarId, config->second->DefaultColor, std::vector<OpeType>{},
                                         std::vector<int>{}, true);
    if (!record)
        return;
    record->TrumpIndex = car.TypeId > 0 ? car.TypeId : -1;
    Object& slot = Object::Create("CarSlot", &booth);
    slot.transform().SetPosition(middle + glm::vec3(0, 0.28f, -0.3f));
    slot.transform().SetEuler({0, yard::CarYaw, 0});
    GameSideCarItem::CreateNpc(&slot, record);
}

// The sign at the back of a star's block: its stars over a board whose labels the scene's interface fills.
void StarSign(const Dresser& d, int star, glm::vec3 at)
{
    const glm::vec4 accent = StarColour(star);
    map::Assembly sign;
    // Seen from high up, the board is tall enough to hold its labels, which face the camera.
    for (float side : {-1.f, 1.f})
        sign.Box({side * 5.4f, 0, 0}, {0.35f, yard::SignMiddle, 0.35f}, Walls);
    // The face before the board behind it, which it mostly covers: the depth test turns that away unshaded.
    sign.Box({0, yard::SignMiddle - 2.55f, -0.05f}, {11.8f, 5.1f, 0.4f}, Hex("#FFF8EA"));
    sign.Box({0, yard::SignMiddle - 2.7f, 0}, {12.2f, 5.4f, 0.4f}, accent);
    d.Put("StarSign", sign.Shape(), at, std::nullopt);
}

// Customers of a few blocks, who come in at `fromX` along the footway and leave at `toX`; their viewing spots.
GameMapRoleCreater& Crowd(Object& parent, int n, const std::vector<glm::vec3>& spots, float fromX, float toX)
{
    Object& spawner = Object::Create("CustomerCreater_" + std::to_string(n), &parent);
    auto& creater = spawner.Add<GameMapRoleCreater>();
    creater.Type = RoleType::ShowCustomer;
    const glm::vec3 entry{fromX, 0, yard::LotFront - 2.5f};
    Object& node = Object::Create("CustomerNode", &spawner);
    node.transform().SetPosition(entry);
    auto& path = node.Add<GamePathNode>();
    for (const glm::vec3& spot : spots)
        path.QuePoints.push_back(spot - entry);
    path.Refresh();
    creater.PathNode = &path;
    Object& exit = Object::Create("CustomerExit", &spawner);
    exit.transform().SetPosition({toX, 0, yard::LotFront - 2.5f});
    auto& exitNode = exit.Add<GamePathNode>();
    exitNode.QuePoints = {glm::vec3(0), glm::vec3(0)};
    exitNode.Refresh();
    creater.EndPathNode = &exitNode;
    return creater;
}

void Surroundings(const Dresser& d, float left, float right, float back)
{
    // Grass all round, out past where any view reaches.
    d.Flat({(left + right) / 2, -0.02f, back / 2}, {right - left + 200, 260}, Grass);
    // The footway along the front and the street before it.
    d.Flat({(left + right) / 2, 0.01f, yard::LotFront - 2.5f}, {right - left + 40, 5}, LinePaint);
    d.Flat({(left + right) / 2, 0.005f, yard::LotFront - 10}, {right - left + 200, 10}, Asphalt);
    for (float x = left - 80; x < right + 80; x += 6)
        d.Flat({x, 0.012f, yard::LotFront - 10}, {2.6f, 0.25f}, LinePaint);
    // Trees and lamps along the footway, houses across the back fence.
    for (float x = left + 2; x < right; x += 9) {
        map::Lamp(d, {x, 0, yard::LotFront - 0.6f});
        map::Tree(d, {x + 4.5f, 0, back + 3}, 1.2f);
    }
    // Between the blocks, lawns with a few trees.
    for (float x = yard::RowLength / 12; x < yard::RowLength; x += yard::RowLength / 6)
        for (float z = 4; z < back - 2; z += 7)
            map::Tree(d, {x + (int(z) % 3 - 1) * 2.f, 0, z}, 1.0f);
    for (float x = left - 6; x < right + 20; x += 15)
        map::House(d, {x, 0, back + 12}, 180, Walls);
    for (float x = left; x < right; x += 2.4f)
        d.Box({x, 0, back}, {0.12f, 1.1f, 0.12f}, Walls);
    d.Box({(left + right) / 2, 0.8f, back}, {right - left, 0.12f, 0.1f}, Walls);
}

void Build(Scene&)
{
    Object& root = Object::Create("CarRentalRoot");
    map::BuildSun(&root);
    Object& environment = Object::Create("Environment", &root);
    Object& land = Object::Create("Land", &root);
    Object& canvas3D = Object::Create("Canvas3D", &root);
    const Dresser dresser(land);

    auto& walk = root.Add<YardWalkMesh>();
    Object& customers = Object::Create("Customers", &root);
    std::vector<Ref<GameMapRoleCreater>> creaters;

    const auto blocks = yard::Blocks(GameData::Instance().AllCarRentalDataDic);
    float left = 0, right = 0, back = 0;
    for (const yard::Block& block : blocks) {
        left = std::min(left, block.x - yard::BlockHalfWidth);
        right = std::max(right, block.x + yard::BlockHalfWidth);
        back = std::max(back, block.signZ + 4);
    }
    std::vector<glm::vec3> crowdSpots;
    for (const yard::Block& block : blocks) {
        std::vector<glm::vec3> spots;
        Object* row = nullptr;
        for (const yard::Stand& stand : block.stands) {
            if (!row || row->transform().Position().z != stand.at.z)
                row = &PanelRow(canvas3D, {block.x, 0, stand.at.z});
            Booth(dresser, environment, *stand.car, stand.at, PanelSlot(*row, stand.at), walk.walls);
            // Beside the car, in the lane to its right, where the booth's panel does not hide the customer.
            spots.push_back(stand.at + glm::vec3(yard::ColumnPitch / 2, 0, yard::BoothDepth / 2));
        }
        StarSign(dresser, block.star, {block.x, 0, block.signZ});
        dresser.Flat({block.x, 0, (yard::LotFront + block.signZ + 1.5f) / 2},
                     {2 * yard::BlockHalfWidth + 6, block.signZ + 1.5f - yard::LotFront}, Paving);
        // Behind a block shorter than the longest, a lawn with trees fills the lot up to the fence.
        for (float z = block.signZ + 3.5f; z < back - 2; z += 5)
            for (float x = block.x - yard::BlockHalfWidth + 2; x < block.x + yard::BlockHalfWidth; x += 6)
                map::Tree(dresser, {x + (int(z) % 2) * 2.5f, 0, z}, 0.9f);
        crowdSpots.insert(crowdSpots.end(), spots.begin(), spots.end());
        // A crowd walks through a few blocks: it comes along the footway at the left of the first, looks at a car
        // in one of them and goes on to the right of the last.
        const size_t b = size_t(&block - blocks.data());
        if ((b + 1) % BlocksPerCrowd != 0 && b + 1 != blocks.size())
            continue;
        const float first = blocks[b - b % BlocksPerCrowd].x;
        creaters.emplace_back(&Crowd(customers, int(creaters.size()) + 1, crowdSpots, first - yard::BlockHalfWidth - 2,
                                     block.x + yard::BlockHalfWidth + 2));
        crowdSpots.clear();
    }
    Surroundings(dresser, left - 20, right + 20, back);
    walk.ground.AddQuad({(left + right) / 2, 0, (yard::LotFront - 5 + back) / 2},
                        {right - left + 40, back - yard::LotFront + 5});

    Object& rig = Object::Create("CameraRig", &root);
    Object& eye = Object::Create("MainCamera", &rig);
    const float rad = glm::radians(Pitch);
    const float firstX = blocks.empty() ? 0 : blocks.front().x;
    eye.transform().SetLocalPosition({firstX, EyeDistance * std::sin(rad), yard::FocusZ - EyeDistance * std::cos(rad)});
    eye.transform().SetLocalEuler({Pitch, 0, 0});
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    camera.nearClip = 30;
    camera.farClip = 260;

    Object& managerObject = Object::Create("GameCarRentalSceneManager", &root);
    auto& manager = managerObject.Add<GameCarRentalSceneManager>();
    manager.canvas3D = &canvas3D;
    manager.Environment = &environment;
    manager.mainCamera = &eye;
    manager.CustomerCreaters = creaters;
    for (const yard::Block& block : blocks)
        manager.StarPosition.push_back(block.x);
    BuildInterface(root, manager, blocks);
}

} // namespace

void RegisterScene()
{
    Scenes::Register(std::string(VukFramework::SceneName(VukFramework::SceneId::CarRental)), Build);
    RegisterBoothPanel();
}

} // namespace content::rental
