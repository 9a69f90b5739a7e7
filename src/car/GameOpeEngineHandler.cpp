/*
 * Switches the engine bay's models and particle effects by showing one object of a set and hiding
 * the others. OnStart finds the tool points by name and stops all effects. ChangeEffect and
 * HideAllEffect look an effect up through EffectOf and pass it to PlayTree, which reaches its
 * whole particle tree. Pieces that a template lacks are skipped.
 */
#include "car/GameOpeEngineHandler.h"

#include "data/config/GameConfig.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

namespace {

void Show(const engine::Ref<engine::Object>& o, bool on)
{
    if (o)
        o->SetActive(on);
}

void PlayTree(engine::ParticleSystem* p, bool on)
{
    if (!p)
        return;
    for (auto* s : p->object().GetAllInChildren<engine::ParticleSystem>(true))
        on ? s->Play() : s->Stop();
}

} // namespace

void GameOpeEngineHandler::OnStart()
{
    if (engine::Object* root = OperateRoot.Get()) {
        GlassWaterPos = root->FindDeep("GlassWaterPos");
        AntiFreezePos = root->FindDeep("AntiFreezePos");
        ElectricClip_1 = root->FindDeep("Clip_001");
        ElectricClip_2 = root->FindDeep("Clip_002");
    }
    HideAllEffect();
    for (auto& oil : OilChipModels)
        if (oil) {
            // Only the height is set; x and z stay as the template placed them.
            glm::vec3 at = oil->transform().LocalPosition();
            at.y = 0.12f;
            oil->transform().SetLocalPosition(at);
        }
}

// Exactly one model of the pair is left showing: index 0 for true, index 1 for false.
void GameOpeEngineHandler::InitOilFliter(bool change)
{
    Show(OilChipModels[0], change);
    Show(OilChipModels[1], !change);
}

void GameOpeEngineHandler::InitAirFliter(bool change)
{
    Show(AirChipModels[0], change);
    Show(AirChipModels[1], !change);
}

// Any value other than the two cover constants, NoAirCover included, hides both covers.
void GameOpeEngineHandler::InitAirChip(int t)
{
    Show(AirChipCover, t == GoodAirCover);
    Show(AirChipCoverDamage, t == DamagedAirCover);
}

engine::ParticleSystem* GameOpeEngineHandler::EffectOf(int effect) const
{
    switch (effect) {
    case Sparks: return SparkEffect.Get();
    case Smoke1: return SmokeEffect1.Get();
    case Smoke2: return SmokeEffect2.Get();
    // PlayTree ignores null, so an unknown effect number does nothing.
    default: return nullptr;
    }
}

// Starting one effect does not stop the others; call HideAllEffect first if only one should play.
void GameOpeEngineHandler::ChangeEffect(bool on, int effect)
{
    PlayTree(EffectOf(effect), on);
}

void GameOpeEngineHandler::HideAllEffect()
{
    for (int e : {Sparks, Smoke1, Smoke2})
        PlayTree(EffectOf(e), false);
}

void GameOpeEngineHandler::ForceSetAsGood()
{
    Show(AntiFreezeCover, false);
    for (auto* cover : {&GlassWaterCover, &AirChipCover})
        if (*cover)
            (*cover)->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    InitAirChip(GoodAirCover);
    InitAirFliter(true);
    InitOilFliter(false);
    if (OilChipModels[1])
        OilChipModels[1]->transform().SetLocalPosition({-0.359f, 0.1429f, 0.1838f});
}

void GameOpeEngineHandler::ShowCharge()
{
    if (!ElectricProgress)
        return;
    auto* r = ElectricProgress->Get<engine::MeshRenderer>();
    if (!r)
        return;
    auto mat = r->MaterialInstance(0);
    mat->SetTextureOffset("_MainTex", {0, 0});
    // Without a config the gauge keeps its colour, though its texture offset has already been
    // reset.
    if (const GameConfig* config = GameConfig::Instance())
        mat->SetColor(config->ElectricColorCurve.Evaluate(1));
}
