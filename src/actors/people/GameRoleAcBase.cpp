/*
 * Carries what people on foot share: body and shadow, state, route building and walking. A walk is
 * set up in two calls, ProcessNavPath to fill the corner list and CreatePath to hand it to the
 * path data, after which WalkStep is called once per update until it returns false. Each person
 * enters itself in a common list for as long as it exists, and that list supplies the positions
 * used for sidestepping and for choosing places to stand.
 */
#include "actors/people/GameRoleAcBase.h"

#include "actors/MapClock.h"
#include "actors/path/GamePathNode.h"
#include "actors/people/CrowdSpacing.h"
#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"

#include <algorithm>

namespace {
// Normalised, or zero for a vector of length 1e-5 or less.
glm::vec3 Unit(glm::vec3 v)
{
    float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0);
}
} // namespace

GameRoleAcBase::GameRoleAcBase()
{
    // The list holds plain pointers, so the destructor must take this one out again. Hidden people
    // stay in it and are filtered out when it is read.
    people_.push_back(this);
}

GameRoleAcBase::~GameRoleAcBase()
{
    std::erase(people_, this);
}

std::span<const glm::vec3> GameRoleAcBase::OthersOnShow(bool withPlaces) const
{
    // One buffer serves all people: the returned span holds only until the next call, so use it up
    // at once and do not store it.
    static std::vector<glm::vec3> points;
    points.clear();
    for (const GameRoleAcBase* other : people_) {
        if (other == this)
            continue;
        if (other->object().ActiveInHierarchy())
            points.push_back(other->transform().Position());
        // A kept place counts even while its person is hidden, so a buyer who has not appeared yet
        // still has its spot reserved.
        if (withPlaces && other->StandAt)
            points.push_back(*other->StandAt);
    }
    return points;
}

glm::vec3 GameRoleAcBase::OwnPlace(glm::vec3 spot)
{
    // The person's own earlier place is left out of the points, so it cannot block the new choice.
    StandAt = crowd::FreePlace(spot, OthersOnShow(true));
    return *StandAt;
}

bool GameRoleAcBase::Straight(glm::vec3 from, glm::vec3 to) const
{
    // ActiveNavMesh is used unchecked here, so the caller tests it first. Two corners are just the
    // start and the end, which means the route has no bend.
    engine::NavPath path = ActiveNavMesh->FindPath(from, to);
    return path.Reaches() && path.corners.size() <= 2;
}

void GameRoleAcBase::OnCreate()
{
    SelfPathData = GamePathData();
    LoadShadowModel();
}

void GameRoleAcBase::LoadShadowModel()
{
    if (engine::Object* shadow = engine::Resources::Instantiate("_Prefab/ComRoleShadow", &object()))
        ShadowModel = shadow;
}

void GameRoleAcBase::LoadAnimModel(const std::string& templatePath, bool useShadow)
{
    // Everything under the person goes, including a shadow loaded earlier, which is why a new
    // shadow is made below on request.
    object().DestroyChildren();
    engine::Object* model = engine::Resources::Instantiate(templatePath, &object());
    if (!model)
        return;
    if (auto* animator = model->GetInChildren<engine::Animator>(true)) {
        SelfAnim = animator;
        animator->object().transform().SetLocalScale(1);
        SkinRoot = animator->object().Find("Bip001/Bip001 Pelvis");
        animator->SetFloat("WalkBlend", float(WalkType));
    }
    if (useShadow)
        if (engine::Object* shadow = engine::Resources::Instantiate("_Role/ComRoleShadow", &object()))
            ShadowModel = shadow;
}

void GameRoleAcBase::SetState(RoleState state)
{
    // Just one step of history is kept: setting the same state twice makes PreState equal to
    // CurState.
    PreState = CurState;
    CurState = state;
}

void GameRoleAcBase::InitRole(RoleType type)
{
    SelfType = type;
    // These four kinds take the animator from a body already among their children; for other kinds
    // SelfAnim is left as it is.
    if (type == RoleType::Customer || type == RoleType::ShowCustomer || type == RoleType::SpecialWroker ||
        type == RoleType::SpecialWroker2)
        if (auto* animator = object().GetInChildren<engine::Animator>(true))
            SelfAnim = animator;
}

void GameRoleAcBase::ProcessUpdate()
{
    // The shadow follows the pelvis sideways but keeps its own height, so it stays on the ground
    // when an animation carries the body away from the root.
    if (SkinRoot && ShadowModel) {
        glm::vec3 pelvis = SkinRoot->transform().Position();
        auto& shadow = ShadowModel->transform();
        shadow.SetPosition({pelvis.x, shadow.Position().y, pelvis.z});
    }
    if (PrizeUi)
        PrizeUi->transform().SetPosition(transform().Position());
}

void GameRoleAcBase::ProcessNavPath(glm::vec3 start, glm::vec3 end)
{
    // Without a mesh the route stays empty, and ProcessNodePath turns that into a straight line.
    engine::NavPath route;
    if (ActiveNavMesh)
        route = ActiveNavMesh->FindPath(start, end);
    ProcessNodePath(start, end, route);
}

void GameRoleAcBase::ProcessNodePath(glm::vec3 start, glm::vec3 end, const engine::NavPath& route)
{
    auto& p = SelfPathData.CurPathVecs;
    p.clear();
    if (route.corners.size() <= 1) {
        // No route: walk straight.
        p = {start, end};
        return;
    }
    p = route.corners;
    // Thins out crowded corners: d·d is a squared length, so a point nearer than about 0.32 to the
    // one before it is dropped. With x at 0, 2, 2.2 and 5, the gap of 0.2 gives 0.04 and 2.2 goes;
    // 2 is then compared with 5 and both stay. The index moves on only when nothing was erased.
    for (size_t i = 1; i + 1 < p.size();) {
        glm::vec3 d = p[i + 1] - p[i];
        if (glm::dot(d, d) < 0.1f)
            p.erase(p.begin() + long(i) + 1);
        else
            ++i;
    }
    // Outward directions on the thinned corners, all taken before any corner moves.
    std::vector<glm::vec3> outward(p.size(), glm::vec3(0));
    // For corners (0,0,0), (1,0,0), (1,0,1), t is (0.71,0,0.71) and n is (0,-1,0), so the result
    // is (0.71,0,-0.71), away from the inside of the turn. On a straight stretch n is zero,
    // leaving only the random jitter.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        glm::vec3 next = Unit(p[i + 1] - p[i]);
        glm::vec3 prev = Unit(p[i - 1] - p[i]);
        glm::vec3 t = Unit(next - prev);
        glm::vec3 n = Unit(glm::cross(p[i] - p[i - 1], p[i + 1] - p[i]));
        outward[i] = glm::cross(t, n);
    }
    // The offsets are drawn once per corner, so a smaller share shortens the same push. The corner
    // before has already moved and the one after has not; that next stretch is tested again when
    // its far corner moves. If no share passes, the corner stays where it is.
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        float rx = engine::Random::Float(RandomOffsetX.x, RandomOffsetX.y);
        float rz = engine::Random::Float(RandomOffsetZ.x, RandomOffsetZ.y);
        float rd = engine::Random::Float(RandomOffsetDir.x, RandomOffsetDir.y);
        glm::vec3 o = outward[i];
        // Pushed round a building's corner the walker could cut through its wall: the push shrinks until both
        // straight stretches to the neighbouring corners stay on the walkable ground.
        for (float share : {1.0f, 0.5f, 0.0f}) {
            glm::vec3 pushed = p[i] + glm::vec3(rx + rd * o.x, rd * o.y, rz + rd * o.z) * share;
            if (!ActiveNavMesh || (Straight(p[i - 1], pushed) && Straight(pushed, p[i + 1]))) {
                p[i] = pushed;
                break;
            }
        }
    }
}

void GameRoleAcBase::CreatePath()
{
    // The points are moved out first, so Init does not receive a vector that lives inside the
    // object it is filling.
    auto points = std::move(SelfPathData.CurPathVecs);
    SelfPathData.Init(std::move(points));
    Sidestep = glm::vec3(0);
}

void GameRoleAcBase::MoveToPos(glm::vec3 position)
{
    // The direction has to be taken before the position changes, or it would be zero. Flattening
    // it keeps the person upright on slopes.
    glm::vec3 step = Unit(position - transform().Position());
    step.y = 0;
    transform().SetPosition(position);
    // Standing still keeps the facing.
    if (glm::length(step) > 1e-5f)
        transform().SetForward(step);
}

bool GameRoleAcBase::WalkStep(float scale)
{
    // The step that reaches the end still returns true; arrival is reported by the following call,
    // where callers do their arrival work.
    if (SelfPathData.IsArriveEnd())
        return false;
    if (KeepsApart) {
        glm::vec3 wanted = crowd::SidestepFor(transform().Position(), transform().Forward(), OthersOnShow(false));
        Sidestep = crowd::Toward(Sidestep, wanted, crowd::SideSpeed * MapClock::Delta());
    }
    glm::vec3 onPath = SelfPathData.MoveBySpeed(WalkSpeed * MapClock::Delta() * scale);
    // Taken after the advance, from the length still to go: 1 while at least FadeOver remains, 0.5
    // at half of it and 0 at the end, so the walker finishes exactly on its path.
    float fade = std::clamp((SelfPathData.PathLength - SelfPathData.CurLength) / crowd::FadeOver, 0.f, 1.f);
    MoveToPos(onPath + Sidestep * fade);
    return true;
}

void GameRoleAcBase::PlayAnim(const std::string& state)
{
    if (SelfAnim)
        SelfAnim->Play(state);
}

void GameRoleAcBase::FaceToward(glm::vec3 target)
{
    glm::vec3 d = Unit(target - transform().Position());
    d.y = 0;
    if (glm::length(d) > 1e-5f)
        transform().SetForward(glm::normalize(d));
}

glm::vec3 GameRoleAcBase::GetGeneratePoint(const std::string&)
{
    return SelfPathNode ? SelfPathNode->GetRandomQueWorldPos() : transform().Position();
}
