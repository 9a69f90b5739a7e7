#pragma once
// The visual of one problem of a 3D car, on a child object of the car's model root. By the problem's code it paints
// a sticker, mud, rust or a scratch into a paint surface, dents a mesh, switches a headlight off, steers or tilts a
// wheel, fits an odd part, changes the engine bay or puts something on the ground; it places a tap box at the
// problem's spot, paints the red check mark of the identification game, and reverts the car when the problem is
// mended. Every revert may run again without further change.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>

class GameCarHandler;
class OpeData;
enum class OpeType : int;

namespace engine {
class MeshRenderer;
class Object;
} // namespace engine

class GameCarBrokenBase : public engine::Component {
public:
    // The car record's own problem: the record co-owns it, so it stays valid while the visual lives.
    std::shared_ptr<OpeData> SelfOpe;
    engine::Ref<GameCarHandler> CarHandler;
    std::string ChildName;                   // the code's name up to its first "_": "Head", "Cover", "Wheel", ...
    engine::Ref<engine::Object> PaintHolder; // the anchor last used
    engine::Ref<engine::Object> Effect;      // a highlight the identification popup or the tutorial attaches
    bool TestBroken = false;                 // set by the test tool: keeps the painted radius for the check mark
    int MatIndex = 0;                        // the material slot whose paint texture is marked

    // A new object "Broken_{code name}" under `parent` with the visual class for the code.
    static GameCarBrokenBase* CreatedCarBroken(OpeType code, engine::Object& parent);

    virtual void Init(std::shared_ptr<OpeData> problem, GameCarHandler& car);
    // Puts the car back as it is without this problem.
    virtual void ProcessFinish();
    // The red check mark at this problem's spot: full strength for one frame when enabled, dimmed for good when not.
    virtual void SetCheckCircleState(bool enable);

    // The layer problem visuals sit on, away from the paint rays.
    static constexpr int Layer = 10;
    // How far an anchor's ray reaches.
    static constexpr float RayLength = 50;

protected:
    OpeType Code() const;
    int Index() const;
    int DecalIndex() const;
    // The anchor of this problem in the paint set or the dent set, made on first use; null when the car or the set
    // lacks it, which the caller logs.
    engine::Object* PaintAnchor();
    engine::Object* DentAnchor();
    // Takes the dent anchor's place and trigger box; false when the anchor or its box is missing.
    bool SetBanJinCollider(bool withWeight);
    void InitCheckCollider(glm::vec3 size);
    // Paints the mark picture at the paint anchor's ray hit and moves there; false on a miss.
    bool ProcessPaint(const std::string& markPath);
    void PaintCheckMark(engine::Object& anchor, bool enable);
    void LogFailure(const std::string& what, const std::string& extra = "") const;

private:
    engine::Object* Anchor(bool dent);
    void SetDentWeight(float weight);
    void Steer(bool on);
    void Tilt(float degrees);
    // The blend shape a dent of this problem bends, as its renderer and shape index; null renderer when none.
    std::pair<engine::MeshRenderer*, int> DentShape() const;
    float DentWeight() const;
    float paintedRadius_ = 0;
};

// Problems of the engine bay: shown in the inspection view of fuel models only.
class GameCarBrokenEngine : public GameCarBrokenBase {
public:
    void Init(std::shared_ptr<OpeData> problem, GameCarHandler& car) override;
    void ProcessFinish() override;
    void SetCheckCircleState(bool enable) override;

private:
    bool Shown() const;
};

// Something under the car: a puddle of water or oil, or a fallen part, with a red ring while it is asked about.
class GameCarBrokenGround : public GameCarBrokenBase {
public:
    engine::Ref<engine::Object> AdditionalModel;
    engine::Ref<engine::MeshRenderer> RedRenderer;
    enum : int { Hidden = 0, ShownThisFrame = 1, ShownDimmed = 2 };
    int ShowState = Hidden; // the red ring: ShownDimmed stays for good

    void Init(std::shared_ptr<OpeData> problem, GameCarHandler& car) override;
    void ProcessFinish() override;
    void SetCheckCircleState(bool enable) override;
    void Update() override;
};

// An odd hood part or spoiler fitted to the car.
class GameCarBrokenPart : public GameCarBrokenBase {
public:
    void Init(std::shared_ptr<OpeData> problem, GameCarHandler& car) override;
    void ProcessFinish() override;
    void SetCheckCircleState(bool enable) override;

private:
    engine::Object* Root() const;
};
