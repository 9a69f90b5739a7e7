#pragma once
// The 3D view of one car, inside its template. It builds the car from the record as a sequence of one step a frame
// (part roots and fitted parts, paint surfaces, ace skin, colliders, engine bay, colour, one visual per unfinished
// problem, hood closed), then follows the workers' steps: the hood opens for a replacement, foam and water lie over
// the body as a second pass, the body rocks under the hammer, and the problems of a finished step revert.

#include "car/CarBuildKind.h"

#include "data/building/BuildingTypes.h"

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"

#include <array>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class CarConfig;
class CarData;
class OpeData;
class PartData;
class ComPaintHandler;
class GameCarBrokenBase;
class GameOpeEngineHandler;

namespace engine {
class BoxCollider;
class Material;
class MeshRenderer;
class Object;
class ParticleSystem;
class Transform;
} // namespace engine

class GameCarHandler : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = engine::Object;

    // Set by the template. Roots are held as their objects: a transform is part of its object here.
    Ref<Object> CarModelRoot; // holds "CarTapCollider"; lights, visuals and anchors go under it
    Ref<Object> CarBodyRoot;  // its local height is the ride height
    Ref<Object> CarWheelRoot; // the four wheel places, in wheel order 1 to 4
    Ref<Object> ModBody;
    Ref<Object> ModHood, ModHood_2, ModHood_3; // each may be missing
    Ref<Object> ModWindow, ModShelf, ModBumper, ModBumperInside;
    Ref<engine::ParticleSystem> FinishedParticle; // played by the car actor when a step is done
    glm::vec2 VecBodyHeight{0, 1};                // body root height at setting 0 and at SuspensionScale
    int MatIndex = 0;                             // the material slot the build makes paintable

    // What the build made.
    std::shared_ptr<CarData> SelfData; // co-owned: a car the player has sold may still drive off
    std::shared_ptr<CarConfig> SelfConfig;
    bool UseSmallTex = false;
    int SmallTexSize = 64;
    CarBuildKind InitType = CarBuildKind::Finish;
    bool SkinInit = false;
    bool m_Inited = false;
    std::function<void()> InitFinishedAc; // called once when the build has finished

    Ref<Object> GasParent, CreateRoot_Cover, CreateRoot_Empennage, CreateRoot_Bumper, CreateRoot_Decal,
        CreateRoot_Light;
    std::vector<Ref<Object>> CreateRoot_GasRoots;
    std::array<Ref<Object>, 4> WheelRoteRoot;       // wheel pivots (track width), wheel 1 first
    std::array<Ref<Object>, 4> CreateRoot_WheelHub; // hub roots (camber, steering, tilt)
    std::array<Ref<Object>, 4> WheelTrans;          // the fitted hub models, spun by RotateWheel
    std::array<Ref<Object>, 4> ModWheel;            // the paintable wheel meshes
    Ref<ComPaintHandler> PaintHandlerBody, PaintHandlerHood, PaintHandlerHood_2, PaintHandlerHood_3, PaintHandlerWindow,
        PaintHandlerShelf, PaintHandlerBumper;
    std::array<Ref<ComPaintHandler>, 4> PaintHandlerWheel;
    Ref<engine::BoxCollider> TapCollider;
    Ref<Object> CarLightModel;
    std::shared_ptr<engine::Material> PaintLayerMat; // its "_MainTex" is the clean paint layer
    Ref<Object> EngineRootModel, CreateRoot_Engine, CarEngineModel;
    Ref<GameOpeEngineHandler> EngineHandler;
    std::vector<Ref<GameCarBrokenBase>> BrokenList; // in problem order
    Ref<Object> Anchor_Paint, Anchor_Banjin;        // made on first use
    // How deep a dent shows, as a blend-shape weight, by where it is; entries 2 and 4 are kept for their places in
    // the row, though no dent reads them.
    enum SheetMetalEntry : size_t {
        HeadMetal = 0,
        CoverMetal = 1,
        WheelMetal = 3,
        BackMetal = 5,
        LeftFrontMetal = 6,
        LeftRearMetal = 7,
        RightFrontMetal = 8,
        RightRearMetal = 9,
    };
    std::array<int, 10> SheetMetalLimits{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    glm::vec2 VecWheelWide{-0.1f, 0.1f};
    glm::vec2 VecWheelEulr{-10, 10};
    glm::vec3 DecalPosOffset{0}; // passed to a decal set's offsets
    float DecalEulrOffset = 0, DecalScaleOffset = 0;
    // Which of the map's reflection anchors the paint takes.
    enum Reflection : int { PlainReflection = 0, GoldReflection = 1, ChromeReflection = 2 };
    int ReflectionIndex = PlainReflection;

    // The renderers that carry the foam and water film.
    std::vector<Ref<engine::MeshRenderer>> m_RendererList1, m_RendererList2;

    static constexpr const char* MatTextureNames[] = {"_PaintTex", "_BumpMap", "_MetallicGlossMap", "_MainTex"};
    static constexpr const char* BrokenTextureNames[] = {"_MainTex", "_BumpMap", "_MetallicGlossMap"};

    // Build.
    void InitCar(std::shared_ptr<CarData> record, bool smallTexture, int textureSize, CarBuildKind kind, bool skinInit);
    // Empties `parent` and puts a new instance of the template there; null when the template is missing.
    Object* AddModel(const std::string& path, Object& parent);
    void InitEngine();
    void CleanEngine();
    void InitCarColor(const PartData* part = nullptr);
    void SetOutlookByData(const std::string& group);
    void SetMapReflection(int index);
    // Puts the car's own hub part back on wheel k (0..3), after an odd one is replaced.
    void RefitWheelHub(size_t k);

    // Suspension, on the 0..SuspensionScale scale; an unmeasured camber starts in the middle.
    static constexpr int SuspensionScale = 1000;
    void SetBodyHeight(int p);
    void SetWheelWide(int p);
    void SetWheelEulr(int p);

    // Driving: spins the wheels about the car's right axis (its left while it faces back along the road).
    void RotateWheel(float degrees);

    // Work steps, called by a worker in this order for each step.
    void OnWorkStartStep(InfoType kind);
    void OnProcessStep(InfoType kind, float value);
    void OnWorkEndStep(InfoType kind);

    // Turns the hood open or shut, then calls `done` (at once for a model without a hood).
    void SetCoverOpen(bool open, std::function<void()> done = nullptr);

    // Marks and decal sets.
    void ResetAllPaint();
    void InitDecals(const PartData* part = nullptr);
    void CleanDecals();
    void SetGasTailEnable(bool on);
    // The paint surfaces that exist, body first.
    std::vector<ComPaintHandler*> PaintSurfaces() const;

    bool IsMapCar() const { return InitType == CarBuildKind::MapCar; }

    // Hood angles about its local x axis.
    static float HoodOpenAngle(const std::string& carId, bool rearEngine);

protected:
    void OnCreate() override;

private:
    engine::Sequence PrepareCar();
    void InitCarPart();
    void InitWheelHubModel(const PartData& part);
    void InitGasParticles(const PartData& part);
    void SetCarSuspension(bool body, bool width, bool camber);
    void InitTrumpSkin();
    void AddColliders();
    void CreateBrokenVisual(const std::shared_ptr<OpeData>& problem);
    void InitRenderersMat(float alpha);
    void UpdateRenderersMat(float value, bool reversed);
    void DropFilm();
    bool CameraSees() const;
    void PlayLoop(const char* sound);
    void StopLoop();
};
