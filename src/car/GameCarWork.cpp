// The car's side of the workers' steps: the hood, the foam and water film, the body rocking under the hammer, and
// the reverts at the end of a step.

#include "car/CarHooks.h"
#include "car/GameCarBrokenBase.h"
#include "car/GameCarHandler.h"
#include "car/GameOpeEngineHandler.h"

#include "data/GameData.h"
#include "data/car/CarData.h"
#include "data/car/CarProblemConfig.h"
#include "data/car/OpeData.h"
#include "data/config/GameConfig.h"

#include "engine/core/Ease.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"

#include "framework/sound/VukSoundManager.h"

#include <cmath>

using engine::Object;

namespace {

// Foam and water share this one material and differ only in the alpha that the steps set on each
// renderer's clone.
constexpr const char* FilmPath = "_Car/_Paint/PaintMat_Bubble_001";
// The roll about local z at the start of a hammer blow; the swing eases from here back to 0.
constexpr float RockDegrees = 10;
// A hood further than this from shut makes a sound as it closes.
constexpr float ClosingSoundAngle = 45;
// How far hoods open about their local x axis: front and rear hoods turn opposite ways, and one model's front hood
// opens further.
constexpr float FrontHoodOpenDegrees = -65, RearHoodOpenDegrees = 70, SteepHoodOpenDegrees = -75;
// Compared as text with the record's Id, so it must match character for character.
constexpr const char* SteepHoodModel = "10104";

VukFramework::VukSoundManager* Sound()
{
    return VukFramework::VukSoundManager::Instance;
}

} // namespace

// The engine position is tested before the model, so a rear-engine car opens to 70 whatever its
// id. Otherwise model "10104" opens to -75 and other models to -65.
float GameCarHandler::HoodOpenAngle(const std::string& carId, bool rearEngine)
{
    if (rearEngine)
        return RearHoodOpenDegrees;
    return carId == SteepHoodModel ? SteepHoodOpenDegrees : FrontHoodOpenDegrees;
}

bool GameCarHandler::CameraSees() const
{
    return CarHooks::MapSees(transform().Position());
}

// Visibility is tested once, when the loop would start. A call made while the camera does not see
// the car starts nothing and leaves nothing pending.
void GameCarHandler::PlayLoop(const char* sound)
{
    if (CameraSees())
        if (auto* s = Sound())
            s->PlayOnTarget(object(), sound, VukFramework::SoundLayer::Main, true, 1);
}

// Unlike PlayLoop this does not ask for visibility, because the car may have left the view since
// its loop began and the sound must still end.
void GameCarHandler::StopLoop()
{
    if (auto* s = Sound())
        s->StopOnTarget(object());
}

void GameCarHandler::OnWorkStartStep(InfoType kind)
{
    switch (kind) {
    case InfoType::Replace:
        InitEngine();
        SetCoverOpen(true);
        break;
    case InfoType::Wheel: PlayLoop("_Sounds/Wheel"); break;
    case InfoType::Water:
        // Washing starts from a full film and fades it, while foaming starts from alpha 0 and
        // builds it up.
        InitRenderersMat(1);
        PlayLoop("_Sounds/Water");
        break;
    case InfoType::Bubble:
        InitRenderersMat(0);
        PlayLoop("_Sounds/Bubble");
        break;
    default: break;
    }
}

// For foam and water, value is the share of the step still to go, falling from 1 to 0. At 0.25 the
// foam has alpha 0.75 and the water film 0.25, which agrees with the alphas set at the start and
// end of each step.
void GameCarHandler::OnProcessStep(InfoType kind, float value)
{
    switch (kind) {
    case InfoType::Bubble: UpdateRenderersMat(1 - value, false); break;
    case InfoType::Water: UpdateRenderersMat(value, false); break;
    // Here value is not a fraction but the length of one swing, handed to the tween as its
    // duration.
    case InfoType::SheetMetal: {
        if (!CameraSees() || !CarBodyRoot)
            break;
        if (auto* s = Sound())
            s->PlaySound("_Sounds/SheetMetal", VukFramework::SoundLayer::Main, false, nullptr, 1);
        // Only x and y of these angles are used. The roll comes from v alone, 10 degrees at v = 1
        // and 5 at v = 0.5, so a blow landing during another swing does not add to its roll.
        const glm::vec3 start = CarBodyRoot->transform().LocalEuler();
        // The tween can outlive the body, so the callback holds a weak handle and tests it before
        // each write.
        engine::Ref<Object> body = CarBodyRoot;
        engine::tween::Value(*CarBodyRoot, 1.0f, 0.0f, value, [body, start](float v) {
            if (body)
                body->transform().SetLocalEuler({start.x, start.y, RockDegrees * v});
        }).SetEase(engine::Ease::InOutBack);
        break;
    }
    default: break;
    }
}

// Finishes every problem on the car whose configured kind matches the step, saves, and only then
// settles the visuals for that kind.
void GameCarHandler::OnWorkEndStep(InfoType kind)
{
    const auto& problems = GameData::Instance().AllCarProblemConfigDic;
    for (auto& visual : BrokenList) {
        if (!visual || !visual->SelfOpe)
            continue;
        auto row = problems.find(OpeTypeName(visual->SelfOpe->Type));
        // A code without a row belongs to no kind of work: it is never finished by a step.
        if (row == problems.end() || !row->second || row->second->HandlerType != kind)
            continue;
        // The flag is set first, so that ProcessFinish runs on a record already marked as
        // finished.
        visual->SelfOpe->IsFinished = true;
        visual->ProcessFinish();
    }
    // Saving after the loop lets one save cover all the problems that this step finished.
    GameData::Instance().SaveCarRecord(false);
    switch (kind) {
    case InfoType::SheetMetal:
        // The body goes back to no rotation at all, not to the angles it had when the last blow
        // began.
        if (CarBodyRoot)
            CarBodyRoot->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
        break;
    case InfoType::Replace: SetCoverOpen(false); break;
    case InfoType::Water:
        DropFilm();
        StopLoop();
        break;
    case InfoType::Bubble:
        // The foam stays on at full alpha and the renderer lists are kept, so a following water
        // step reuses the same overlays and fades them out.
        UpdateRenderersMat(1, false);
        StopLoop();
        break;
    default: break;
    }
}

// Gathers the car's renderers and gives each an overlay, or only sets the alpha when both lists
// are already filled. If either list is empty, both are gathered again.
void GameCarHandler::InitRenderersMat(float alpha)
{
    if (!m_RendererList1.empty() && !m_RendererList2.empty()) {
        UpdateRenderersMat(alpha, false);
        return;
    }
    auto film = engine::Library<engine::Material>::Get(FilmPath);
    // One list may still hold entries when the other is empty; without clearing, those renderers
    // would be listed twice.
    m_RendererList1.clear();
    m_RendererList2.clear();
    // Blend-shaped meshes (body, hood, bumper) first, then the rigid ones and the wheels, as the film lists them.
    std::vector<engine::MeshRenderer*> rigid;
    if (CarBodyRoot)
        for (auto* r : CarBodyRoot->GetAllInChildren<engine::MeshRenderer>(true))
            (r->mesh && !r->mesh->blendShapes.empty() ? m_RendererList1 : m_RendererList2).emplace_back(r);
    if (CarWheelRoot)
        for (auto* r : CarWheelRoot->GetAllInChildren<engine::MeshRenderer>(true))
            m_RendererList2.emplace_back(r);
    for (auto* list : {&m_RendererList1, &m_RendererList2})
        for (auto& r : *list)
            if (r) {
                // Each renderer keeps its own first material, with the film drawn over it.
                if (r->materials.size() > 1)
                    r->materials.resize(1);
                // A clone per renderer keeps alpha changes off the library's shared material. If
                // the film failed to load the overlay is null, and UpdateRenderersMat passes over
                // that renderer.
                r->overlay = film ? film->Clone() : nullptr;
            }
    UpdateRenderersMat(alpha, false);
}

void GameCarHandler::UpdateRenderersMat(float value, bool reversed)
{
    const float a = reversed ? 1 - value : value;
    for (auto* list : {&m_RendererList1, &m_RendererList2})
        for (auto& r : *list)
            if (r && r->overlay)
                r->overlay->SetColor({1, 1, 1, a});
}

// Clearing the lists matters as much as removing the overlays: with filled lists InitRenderersMat
// would return early, find no overlays to colour, and the next foam would not show.
void GameCarHandler::DropFilm()
{
    for (auto* list : {&m_RendererList1, &m_RendererList2}) {
        for (auto& r : *list)
            if (r)
                r->overlay = nullptr;
        list->clear();
    }
}

// Turns the hood pieces open or shut over the configured time and calls done when the main hood
// arrives. A car without a hood calls done at once, before this method returns, and changes
// nothing else.
void GameCarHandler::SetCoverOpen(bool open, std::function<void()> done)
{
    if (!ModHood) {
        if (done)
            done();
        return;
    }
    const bool rear = SelfData && SelfData->RearEngine();
    const float angle = open ? HoodOpenAngle(SelfData ? SelfData->Id : "", rear) : 0;
    // The bay is shown before the hood starts to lift, whereas on closing it is hidden only once
    // the hood is down, so it is never missing under a moving hood.
    if (open) {
        if (EngineRootModel)
            EngineRootModel->SetActive(true);
        if (ModBumperInside)
            ModBumperInside->SetActive(false);
        if (EngineHandler) {
            auto first = [this](OpeType code) -> GameCarBrokenBase* {
                for (auto& v : BrokenList)
                    if (v && v->SelfOpe && v->SelfOpe->Type == code)
                        return v.Get();
                return nullptr;
            };
            // At most one effect is started, in this order of priority: a car with both
            // Engine_Replace5 and Engine_Smoke1 gets sparks only.
            if (first(OpeType::Engine_Replace5))
                EngineHandler->ChangeEffect(true, GameOpeEngineHandler::Sparks);
            else if (first(OpeType::Engine_Smoke1))
                EngineHandler->ChangeEffect(true, GameOpeEngineHandler::Smoke1);
            else if (first(OpeType::Engine_Smoke2))
                EngineHandler->ChangeEffect(true, GameOpeEngineHandler::Smoke2);
        }
    } else if (CarHooks::MapExists() && CameraSees()) {
        // Read back in 0..360, with near-whole turns snapped to 0: a shut hood reads 0, not 359.9999.
        const float now = engine::math::NormalizeAngle(ModHood->transform().LocalEuler().x);
        // The smaller way round gives the distance from shut. A front hood at -65 reads 295, so
        // min(295, 65) = 65 and it sounds; one at 350 is only 10 away and stays silent.
        if (std::min(now, 360 - now) > ClosingSoundAngle)
            if (auto* s = Sound())
                s->PlaySound("_Sounds/Closehood", VukFramework::SoundLayer::Main, false, nullptr, 0.5f);
    }
    const GameConfig* config = GameConfig::Instance();
    const float seconds = config ? config->HoodOpenTime : GameConfig::DefaultHoodOpenTime;
    // Earlier turns are stopped first; otherwise an opening and a closing tween could both write
    // to the same piece.
    for (Ref<Object>* piece : {&ModHood, &ModHood_2, &ModHood_3})
        if (*piece)
            engine::tween::Kill(**piece);
    // The extra pieces follow with the same angle and time but carry no callback, so the main hood
    // alone decides when the move is over.
    for (Ref<Object>* piece : {&ModHood_2, &ModHood_3})
        if (*piece)
            engine::tween::LocalRotate((*piece)->transform(), {angle, 0, 0}, seconds);
    // A weak handle, because the car may be destroyed while the hood is still turning.
    engine::Ref<GameCarHandler> self(this);
    engine::tween::LocalRotate(ModHood->transform(), {angle, 0, 0}, seconds)
        .OnComplete([self, open, done = std::move(done)] {
            // done runs before the handler is tested and before the bay is hidden, so it must not
            // rely on the car still existing or on the engine model being off.
            if (done)
                done();
            if (open || !self)
                return;
            if (self->EngineRootModel)
                self->EngineRootModel->SetActive(false);
            if (self->ModBumperInside)
                self->ModBumperInside->SetActive(true);
            if (self->EngineHandler)
                self->EngineHandler->HideAllEffect();
        });
}
