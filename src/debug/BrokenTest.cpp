/*
 * Runs a test stage on which a chosen car is built and one defect at a time is shown. Choosing a
 * group refills the defect list; loading a car and showing a defect are sequences that spread over
 * several frames, so they check their references again after waiting. A car has to finish loading
 * before a defect can appear on it. Presses and drags only record motion and turn the orbit, while
 * LateUpdate adds the coasting and the automatic turn and then sets the field of view from the
 * resulting yaw.
 */
#include "debug/BrokenTest.h"

#include "car/CarOrbit.h"
#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"
#include "car/GameSideCarItem.h"
#include "car/ShowCarItem.h"
#include "data/GameData.h"
#include "data/car/CarData.h"
#include "data/car/OpeData.h"
#include "data/car/OpeType.h"
#include "data/config/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/events/PointerEvent.h"
#include "flow/GameManager.h"
#include "framework/input/GameOperationControl.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using namespace engine;

namespace {

constexpr glm::vec3 StagePosition{-0.2f, -181.5f, -0.15f};
constexpr float FarPlane = 300, FieldOfView = 72;
constexpr uint32_t StageMask = 513;
constexpr int UiCameraDepth = 81, CarCameraDepth = 80;
constexpr float MinPitch = 0, MaxPitch = 20, StartYaw = 135;
constexpr int TextureSize = 2048;
constexpr glm::vec2 AutoTurn{2, 0};
constexpr const char* NoDefect = "None";

// The kinds whose position the typed index may set, with the positions it may take.
struct IndexRange {
    // Kinds are held as plain numbers; first and last are both inclusive.
    std::vector<int> kinds;
    int first, last;
};
const IndexRange IndexRanges[] = {
    {{1101, 1102}, 0, 1}, {{1501, 1502, 1505, 1507}, 0, 3}, {{1503}, 4, 7}, {{1504, 1506}, 8, 11}, {{1706, 1806}, 1, 2},
};

// A part's name: the start that the member names of its kinds share.
std::string GroupName(OpePart group)
{
    // Left_SheetMetal gives "Left". A name without an underscore is kept whole, and a part without
    // kinds gives "None".
    const auto kinds = BrokenTest::KindsOf(group);
    const std::string_view first = kinds.empty() ? NoDefect : OpeTypeName(kinds.front());
    return std::string(first.substr(0, first.find('_')));
}

bool IsDent(OpeType kind)
{
    return kind == OpeType::Left_SheetMetal || kind == OpeType::Right_SheetMetal;
}

} // namespace

const std::string& TestChoice::Current() const
{
    // An index outside the list yields this shared empty string, which lives for the whole
    // program, so returning a reference to it is valid.
    static const std::string none;
    return value >= 0 && value < int(options.size()) ? options[size_t(value)] : none;
}

void TestChoice::Step(int by)
{
    const int n = int(options.size());
    // The remainder of a negative number is negative in C++, hence the added n: from 0 a step of
    // -1 in a list of 5 gives -1, then 4. An empty list resets the index to 0.
    value = n > 0 ? ((value + by) % n + n) % n : 0;
}

std::vector<OpePart> BrokenTest::Groups()
{
    // The group list shows these in the same order, and OnGroupChange uses the chosen position as
    // an index into this result, so the order must not vary between calls.
    return {OpePart::Head, OpePart::Cover, OpePart::Glass,  OpePart::RearGlass,   OpePart::Wheel, OpePart::Back,
            OpePart::Left, OpePart::Right, OpePart::Engine, OpePart::Certificate, OpePart::Ground};
}

std::vector<OpeType> BrokenTest::KindsOf(OpePart group)
{
    std::vector<OpeType> kinds;
    for (int n = 1; n < 100; ++n) {
        // A kind's number is its part's number times 100 plus a running number, so part 15 tries
        // 1501 to 1599. Numbers that name no kind come back as "None" and are skipped.
        const auto kind = OpeType(int(group) * 100 + n);
        if (std::string_view(OpeTypeName(kind)) != NoDefect)
            kinds.push_back(kind);
    }
    return kinds;
}

int BrokenTest::IndexFor(OpeType kind, int typed)
{
    // For kind 1503 a typed 5 is accepted, while a typed 2 lies outside 4 to 7 and gives -1. Kinds
    // in no row have no position to choose.
    for (const IndexRange& range : IndexRanges)
        if (std::ranges::find(range.kinds, int(kind)) != range.kinds.end())
            return typed >= range.first && typed <= range.last ? typed : -1;
    return -1;
}

void BrokenTest::LoadTables()
{
    // The tables load once a process: a game that runs already has them.
    if (GameData::Instance().AllCarConfigDic.empty())
        GameData::Instance().InitGame();
}

void BrokenTest::OnStart()
{
    LoadTables();
    // Options that are already there are kept, so they are not added twice.
    if (GroupDropdown.options.empty())
        for (OpePart group : Groups())
            GroupDropdown.options.emplace_back(GroupName(group));
    OnGroupChange();
}

void BrokenTest::OnGroupChange()
{
    BrokenDropdown.options = {NoDefect};
    // The old choice may lie past the end of the new list, so the selection returns to "None".
    BrokenDropdown.value = 0;
    const auto groups = Groups();
    if (GroupDropdown.value < 0 || GroupDropdown.value >= int(groups.size()))
        return;
    for (OpeType kind : KindsOf(groups[size_t(GroupDropdown.value)]))
        BrokenDropdown.options.emplace_back(OpeTypeName(kind));
}

void BrokenTest::LoadCar()
{
    const auto& cars = GameData::Instance().AllCarConfigDic;
    // An id the tables lack leaves the present car standing.
    if (cars.find(CarInput) == cars.end())
        return;
    StartSequence(*this, LoadCarSync(CarInput));
}

void BrokenTest::CreateStage()
{
    ShowCarItem* stage = ShowCarItem::Create(nullptr, false);
    if (!stage)
        return;
    // The stage is kept and reused by later loads, which replace just the car on it.
    ShowCar = stage;
    stage->transform().SetLocalPosition(StagePosition);
    stage->transform().SetLocalEuler(glm::vec3(0));
    if (stage->ItemParent)
        stage->ItemParent->transform().SetLocalPosition(glm::vec3(0));
    if (Camera* camera = stage->ShowCamera.Get()) {
        camera->farClip = FarPlane;
        // This view holds until a car is present; from then on UpdateCameraView overwrites it
        // every frame.
        camera->fieldOfView = FieldOfView * GameManager::CamViewFactor;
        if (!CamPosList.empty())
            camera->transform().SetLocalPosition(CamPosList.front());
        if (!CamRotList.empty())
            camera->transform().SetLocalEuler(CamRotList.front());
        camera->cullingMask = StageMask;
        camera->clear = ClearMode::Sky;
        camera->depth = CarCameraDepth;
    }
    if (stage->UICamera)
        stage->UICamera->depth = UiCameraDepth;
}

// The id is taken by value because the sequence outlives the call that started it.
Sequence BrokenTest::LoadCarSync(std::string carId)
{
    if (!ShowCar)
        CreateStage();
    if (!ShowCar)
        co_return;
    if (CarOrbit* orbit = ShowCar->OrbitPitchYaw.Get()) {
        orbit->minPitch = MinPitch;
        orbit->maxPitch = MaxPitch;
        orbit->SetYaw(StartYaw);
    }
    if (SideCarItem)
        SideCarItem->object().DestroyNow();
    // The defect belonged to the car just removed, so the reference is dropped with it.
    CurBroken.Reset();
    auto record =
        CarData::CreateCarData(carId, "", std::vector<OpeType>{OpeType::Certificate_Name}, std::vector<int>{}, true);
    Object* parent = ShowCar->ItemParent ? ShowCar->ItemParent.Get() : &ShowCar->object();
    SideCarItem = GameSideCarItem::Create(parent, record, true, TextureSize, CarBuildKind::Inspection);
    // The car's handler is set up over time. The wait also ends if the car disappears, which the
    // next check tells apart from success.
    co_await Until([this] { return !SideCarItem || (SideCarItem->CarHandler && SideCarItem->CarHandler->m_Inited); });
    if (!SideCarItem || !SideCarItem->CarHandler)
        co_return;
    GameCarHandler& car = *SideCarItem->CarHandler;
    // Starting again from CameraView keeps the previous car's widening from carrying over.
    DynamicCameraView = CameraView;
    if (car.TapCollider) {
        // Longer cars get a wider view: a collider 5 units long adds (5 - 4.5) * 10, so 80 becomes
        // 85.
        DynamicCameraView = CameraView + (car.TapCollider->Size().z - 4.5f) * 10;
        car.TapCollider->object().SetActive(false);
    }
    co_await NextFrame();
    if (OpeCtrl) {
        OpeCtrl->OnPressEvent = [this](bool down, const ui::PointerEvent& e) { OnPress(down, e); };
        OpeCtrl->OnDragEvent = [this](int phase, const ui::PointerEvent& e) { OnDrag(phase, e); };
    }
    m_AutoRotate = true;
}

void BrokenTest::ShowBroken()
{
    StartSequence(*this, ShowBrokenSync());
}

Sequence BrokenTest::ShowBrokenSync()
{
    if (GameCarBrokenBase* shown = CurBroken.Get()) {
        shown->ProcessFinish();
        co_await Seconds(0.1f);
        // The visual may have gone during the wait, so the reference is tested again before use.
        if (CurBroken)
            CurBroken->object().DestroyNow();
        CurBroken.Reset();
        co_await Seconds(0.1f);
    }
    GameCarHandler* car = SideCarItem && SideCarItem->CarHandler ? SideCarItem->CarHandler.Get() : nullptr;
    const auto kind = OpeTypeFromName(BrokenDropdown.Current());
    // Choosing "None" stops here, after the old defect has been removed, and so just clears the
    // car.
    if (!car || !car->CarModelRoot || !kind || *kind == OpeType::None)
        co_return;
    int typed = -1;
    if (!IndexInput.empty()) {
        // from_chars leaves its target untouched when no number can be read, so "abc" counts as 0,
        // while an empty field stays -1 and matches no range.
        typed = 0;
        std::from_chars(IndexInput.data(), IndexInput.data() + IndexInput.size(), typed);
    }
    auto ope = std::make_shared<OpeData>();
    ope->Type = *kind;
    ope->InitIndex(CarInput);
    // A position the kind cannot take keeps the one InitIndex chose.
    if (const int index = IndexFor(*kind, typed); index >= 0) {
        ope->Index = index;
        // The decal index is fetched again after Index has been replaced, so the order of these
        // two assignments matters.
        if (IsDent(*kind))
            ope->DecalIndex = ope->GetSheetMetalIndex(CarInput);
    }
    ope->IdentifyType = 2;
    GameCarBrokenBase* visual = GameCarBrokenBase::CreatedCarBroken(*kind, *car->CarModelRoot);
    if (!visual)
        co_return;
    // Set ahead of Init, so the flag is already in place while the visual initialises.
    visual->TestBroken = true;
    visual->Init(ope, *car);
    CurBroken = visual;
}

void BrokenTest::Update()
{
    const GameCarBrokenBase* shown = CurBroken.Get();
    if (!shown || !shown->SelfOpe || !ShowCheckCircle)
        return;
    const int kind = int(shown->SelfOpe->Type);
    // These are the hundreds of the engine and papers parts, which get no check circle.
    const bool engine = kind >= 2101 && kind <= 2199, papers = kind >= 2201 && kind <= 2299;
    if (!engine && !papers)
        CurBroken->SetCheckCircleState(true);
}

void BrokenTest::OnPress(bool down, const ui::PointerEvent& e)
{
    if (down) {
        m_LastPoint = e.position;
        m_EnablePress = true;
        // A press ends the automatic turn for good; only loading a car starts it again.
        m_AutoRotate = false;
    } else {
        m_EnablePress = false;
        m_Draged = false;
    }
}

void BrokenTest::OnDrag(int phase, const ui::PointerEvent& e)
{
    // The last delta is left as it is at the end of a drag, so LateUpdate can coast with it.
    if (phase == VukFramework::GameOperationControl::Ended) {
        m_Draged = true;
        return;
    }
    m_DragDelta = e.delta;
    m_DragLerp = true;
    if (ShowCar && ShowCar->OrbitPitchYaw)
        ShowCar->OrbitPitchYaw->Rotate(m_DragDelta);
    UpdateCameraView();
}

void BrokenTest::LateUpdate()
{
    if (!SideCarItem || !ShowCar || !ShowCar->OrbitPitchYaw)
        return;
    CarOrbit& orbit = *ShowCar->OrbitPitchYaw;
    // Coasting waits for the release, since OnDrag already turns the orbit while the finger is
    // down.
    if (!m_EnablePress && m_DragLerp) {
        orbit.Rotate(m_DragDelta);
        // The loss per frame follows the frame time: at 0.02 s a delta of 30 shrinks to 24. The
        // clamp keeps a long frame from reversing the direction, and below a length of 1 the
        // coasting ends.
        m_DragDelta *= 1 - std::clamp(10 * Time::Delta(), 0.0f, 1.0f);
        if (glm::length(m_DragDelta) < 1)
            m_DragLerp = false;
    } else if (m_AutoRotate) {
        orbit.Rotate(AutoTurn);
    }
    UpdateCameraView();
}

void BrokenTest::UpdateCameraView()
{
    Camera* camera = ShowCar ? ShowCar->ShowCamera.Get() : nullptr;
    const CarOrbit* orbit = ShowCar ? ShowCar->OrbitPitchYaw.Get() : nullptr;
    if (!camera || !orbit)
        return;
    // The sign of the yaw is dropped, so 90, -90 and 450 all read the curve at 0.25.
    const float a = std::fmod(std::abs(orbit->yaw), 360.0f);
    const GameConfig* config = GameConfig::Instance();
    const float c = config ? config->DragCamCurve.Evaluate(a / 360) : 0;
    // The curve's share is added to the car's own view before the factor scales both; without a
    // config the car's view stands alone.
    camera->fieldOfView = (DynamicCameraView + c * (config ? config->DragCamMax : 0)) * GameManager::CamViewFactor;
}
