// The scene AuctionCar: the sale room far off to the side of the town with a camera and a sun of its own, the
// camera turning round the lot on its turntable, the interface over it, and the scene's driver with every piece
// handed to it.

#include "acquisition/auction/GameAuctionSceneManager.h"
#include "actors/path/GamePathNode.h"
#include "car/CarOrbit.h"
#include "content/auction/AuctionContent.h"
#include "content/auction/AuctionRoom.h"
#include "content/auction/AuctionScreen.h"
#include "content/auction/GoingClock.h"
#include "content/scenes/StageLayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/SceneId.h"
#include "framework/button/VukCommButtonView.h"

namespace content::auction {
namespace {

using engine::Object;
using VukFramework::SceneId;

// Far from the town and from the cars show's stand.
constexpr glm::vec3 HallPlace{-5000, 0, 4000};
constexpr int CameraDepth = 40;
constexpr float EyeDistance = 15, EyeHeight = 0.9f;
constexpr float FieldOfView = 46;
constexpr float StartPitch = 16, StartYaw = 200, MinPitch = 6, MaxPitch = 32;
constexpr int UiLayer3D = 5;

CarOrbit& Rig(Object& hall)
{
    Object& pivot = Object::Create("CameraPivot", &hall);
    pivot.transform().SetLocalPosition({0, EyeHeight, 0});
    auto& orbit = pivot.Add<CarOrbit>();
    // The scene's driver turns it, by the player's drag and by itself.
    orbit.dragToTurn = false;
    orbit.minPitch = MinPitch;
    orbit.maxPitch = MaxPitch;
    orbit.pitch = StartPitch;
    orbit.SetYaw(StartYaw);
    Object& eye = Object::Create("AuctionCamera", &pivot);
    eye.transform().SetLocalPosition({0, 0, -EyeDistance});
    auto& camera = eye.Add<engine::Camera>();
    camera.depth = CameraDepth;
    camera.clear = engine::ClearMode::Color;
    camera.background = engine::ui::Hex("#3A2A2A");
    camera.fieldOfView = FieldOfView;
    camera.nearClip = 0.5f;
    camera.farClip = 120;
    return orbit;
}

// The places of the bidders when they are people: three seats in the front row and the player's beside them.
GamePathNode& BidderSeats(Object& hall)
{
    Object& o = Object::Create("CustomerNode", &hall);
    auto& node = o.Add<GamePathNode>();
    node.QuePoints = {{-4, 0, -6.5f}, {-1.4f, 0, -7}, {1.4f, 0, -7}, {4, 0, -6.5f}};
    node.Refresh();
    return node;
}

void Manage(Object& root, Object& carParent, CarOrbit& orbit, GamePathNode& seats, Object& ui3d, SaleScreen& s)
{
    auto& m = Object::Create("GameAuctionSceneManager", &root).Add<GameAuctionSceneManager>();
    m.UseModel = false;
    m.CarParent = &carParent;
    m.SelfPitchYaw = &orbit;
    m.CustomerNode = &seats;
    m.UiRoot2D = s.uiRoot2D;
    m.UiRoot3D = &ui3d;
    m.BackBtn = s.backBtn;
    m.BidBtn = s.bidBtn;
    m.DirectBtn = s.directBtn;
    m.AuctionStart = s.start;
    m.Auction = s.auction;
    m.AuctionResult = s.result;
    m.RightRoot = s.rightRoot;
    m.BottomRoot = s.bottomRoot;
    m.RoleRoot = s.roleRoot;
    m.StartRoot = s.startRoot;
    m.AsideRoot = s.asideRoot;
    m.AuctionTitleText = s.auctionTitle;
    m.StartPriceText = s.startPrice;
    m.AuctionTimeText = s.auctionTime;
    m.ResultBtnText = s.resultBtnText;
    m.ResultCarNameText = s.resultCarName;
    m.ResultTransactionPriceText = s.resultPrice;
    m.ResultSellPriceText = s.resultSellPrice;
    m.ResultSellTipText = s.resultTip;
    m.CarNameText = s.carName;
    m.StartText = s.startText;
    m.CurPriceText = s.curPrice;
    m.AsideDialogText = s.asideText;
    m.BidText = s.bidText;
    m.DirectText = s.directText;
    m.ResultImage = s.resultImage;
    m.CarResultImage = s.carResultImage;
    for (auto* role : s.roles)
        m.Roles.emplace_back(role);
    for (size_t i = 0; i < s.roleNames.size(); ++i)
        m.RoleNames[i] = s.roleNames[i];
    m.ResultSpriteKeys = BannerKeys;
    m.CarResultSpriteKeys = CarResultKeys;
    m.VictoryEffect = s.victory;
    m.FailEffect = s.fail;
    // The bid button's pulse: up and back, overshooting a little.
    m.AnimCurves = {engine::Curve({{0, 1, 0, 0}, {0.35f, 1.18f, 0, 0}, {0.7f, 0.96f, 0, 0}, {1, 1, 0, 0}})};
    if (s.goingClock)
        if (auto* clock = s.goingClock->Get<GoingClock>())
            clock->Source = [manager = engine::Ref<GameAuctionSceneManager>(&m)]() -> std::optional<GoingState> {
                if (!manager || manager->CurState != AuctionState::Auction)
                    return std::nullopt;
                const auto& bidding = manager->Bidding();
                return GoingState{bidding.EndNums(), bidding.WaitTime(), bidding.StageLength()};
            };
    // The buttons report their names on the hub, where the driver listens.
}

void Build(engine::Scene&)
{
    // The map puts its own sun out while it is covered; the hall has warm lamps overhead instead.
    Object& root = Object::Create("AuctionCar");
    Object& sun = Object::Create("HallLight", &root);
    sun.transform().SetForward(glm::normalize(glm::vec3(0.25f, -0.9f, 0.35f)));
    auto& light = sun.Add<engine::Light>();
    light.color = {1.0f, 0.93f, 0.8f};
    light.intensity = 0.78f;
    light.shadowDistance = 40;
    Object& hall = Object::Create("Hall", &root);
    hall.transform().SetPosition(HallPlace);
    Object& carParent = BuildRoom(hall);
    CarOrbit& orbit = Rig(hall);
    GamePathNode& seats = BidderSeats(hall);
    hall.SetLayerRecursive(scenes::StageLayer);
    Object& ui3d = Object::Create("UiRoot3D", &root);
    ui3d.SetLayer(UiLayer3D);
    SaleScreen screen = BuildScreen(root);
    Manage(root, carParent, orbit, seats, ui3d, screen);
}

} // namespace

void RegisterScene()
{
    RegisterBubble();
    engine::Scenes::Register(std::string(VukFramework::SceneName(SceneId::AuctionCar)), Build);
}

} // namespace content::auction
