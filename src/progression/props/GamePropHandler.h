#pragma once
// The component on every prop and box model under "_Props/": it knows its item, plays a box's opening (an animator
// state, or children moved and turned to their targets) and tells how long the popup waits for it. It also puts the
// model on a render layer, anchors its reflection probes, makes its meshes paintable, and tells whether another prop
// lies on it.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class BoxCollider;
class MeshRenderer;
class Object;
class Paintable;
class Transform;
} // namespace engine

class ComPaintHandler;
class PropConfigGLD;
class PropData;

class GamePropHandler : public engine::Component {
public:
    struct MeshReflection {
        engine::Ref<engine::MeshRenderer> SelfRenderer;
        std::string ReflectionName;
        std::string LightName;
    };

    std::shared_ptr<PropData> SelfData;
    const PropConfigGLD* SelfConfig = nullptr;

    // Set on the template; only CanLight is read here.
    bool Draged = true;
    bool CanLight = false;
    bool UseGravity = true;
    int OldLayer = 0;
    int MoveLayer = 0;
    engine::Ref<engine::Object> SelfBody;
    engine::Ref<engine::BoxCollider> LocationCollider;

    engine::Ref<engine::Animator> SelfAnim;
    // Child i moves to ChildMovePosList[i] and turns to ChildRotateList[i] (degrees), where that entry exists.
    std::vector<engine::Ref<engine::Object>> ChildAnimList;
    std::vector<glm::vec3> ChildMovePosList;
    std::vector<glm::vec3> ChildRotateList;
    std::vector<MeshReflection> MeshReflectionList;
    std::vector<engine::Ref<GamePropHandler>> AssemblyChildPreviewProps;

    // Keeps the item and looks up its sheet row (null when the sheet has no such id).
    void InitHandler(std::shared_ptr<PropData> data);
    // Starts the box's opening; the seconds the popup waits before it shows the reward (0 for anything not a box).
    float PlayOpenBoxAnim();
    // Plays an animator state (the model's name when empty) from its start; logs a state the animator lacks.
    void PlayAnim(const std::string& state = {}, float speed = 1);
    void PlayOpenBoxAnim1(float duration);
    void SetAnimEnabled(bool enabled);

    void SetLayer(int layer, int lightLayer);
    void SetReflection(engine::Transform& parent);
    engine::Paintable& GetModelPaintable(ComPaintHandler& handler);
    void SetModelAsPaintable(ComPaintHandler& handler, int materialIndex, bool unused);
    void SetModelAsDecalPaint(ComPaintHandler& handler, int materialIndex);
    // True when no other prop of `props` lies on this one; else `blocking` names the one whose column holds it.
    bool OnTryClick(const std::vector<GamePropHandler*>& props, const std::vector<engine::Transform*>& clicked,
                    GamePropHandler*& blocking);
};
