#pragma once
// The engine bay's moving pieces, in the engine bay template: the filters and covers a replacement swaps, the
// charge gauge, and the sparks and smoke of a failing engine. Index 0 of a model pair is the part to change,
// index 1 the good part.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>

namespace engine {
class Object;
class ParticleSystem;
} // namespace engine

class GameOpeEngineHandler : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;

    Ref<engine::Object> OperateRoot; // the tool points where a worker reaches into the bay
    Ref<engine::Object> AirChipCover, AirChipCoverDamage, GlassWaterCover, AntiFreezeCover, AntiFreezeWater,
        ElectricProgress;
    std::array<Ref<engine::Object>, 2> AirChipModels, OilChipModels;
    Ref<engine::ParticleSystem> SparkEffect, SmokeEffect1, SmokeEffect2;
    Ref<engine::Object> GlassWaterPos, AntiFreezePos, ElectricClip_1, ElectricClip_2;

    enum Effect { Sparks = 0, Smoke1 = 1, Smoke2 = 2 };

    void InitOilFliter(bool change);
    void InitAirFliter(bool change);
    // Which air box cover shows: none, the good one or the damaged one.
    enum AirCover { NoAirCover = 0, GoodAirCover = 1, DamagedAirCover = 2 };
    void InitAirChip(int t);
    void ChangeEffect(bool on, int effect);
    void HideAllEffect();
    void ForceSetAsGood();
    // The charge gauge full, in the colour of a full charge.
    void ShowCharge();

protected:
    void OnStart() override;

private:
    engine::ParticleSystem* EffectOf(int effect) const;
};
