#pragma once
// Doors that open while people walk or cars drive through a trigger zone, and close behind the last of them; other
// objects do not count.

#include "engine/physics/TriggerListener.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <glm/glm.hpp>
#include <vector>

struct DoorData {
    engine::Ref<engine::Object> DoorModel;
    float AnimTime = 0.15f;
    bool EnableMove = true;
    glm::vec3 OpenPos{0}, ClosePos{0};
    bool EnableScale = true;
    glm::vec3 OpenScale{1}, CloseScale{1};
    bool EnableRotate = true;
    glm::vec3 OpenEulr{0}, CloseEulr{0};

    void Open() const;
    void Close() const;
};

class GameDoorControl : public engine::Component, public engine::ITriggerListener {
public:
    std::vector<DoorData> DoorArray;
    int CurTrigerCount = 0;

    // The zone's trigger callbacks; only people actors and cars count.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:
    void OnStart() override;

private:
    void OpenAll() const;
    void CloseAll() const;

    // The colliders counted in, so that each is counted out once, whatever it has become by then.
    std::vector<const engine::Collider*> inside_;
};
