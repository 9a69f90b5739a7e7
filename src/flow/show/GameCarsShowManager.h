#pragma once
// The cars-show scene: one car model in full, with its rental skin when one was chosen, on a stand the player spins
// with a finger; left alone the view turns slowly by itself. Opened over the map by the handbook and the rental
// popup, which store the car and where to return first.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "engine/ui/events/PointerEvent.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>

class CameraOrbit;
class CarData;

class GameCarsShowManager : public engine::Component {
public:
    static inline GameCarsShowManager* Instance = nullptr;
    static constexpr const char* ExitButton = "ExitPerspectiveBtn";
    static constexpr const char* FallbackSkin = "Reflection_Repairscene";
    // Where the exit button returns: CarShowType.
    static constexpr int ReturnToMap = 0, ReturnToRental = 1;
    static constexpr float AutoTurn = 0.1f;
    static constexpr float DragScale = 0.5f;
    static constexpr float CoastRate = 10;

    // The handbook popup: shown again once the player is back on the map, when it is still open underneath.
    // Connected in app/ by the handbook; nothing by default.
    static inline std::function<void()> ShowHandbookAgain = [] {};

    engine::Ref<engine::Object> CarParent;
    engine::Ref<CameraOrbit> CamRotateYaw;
    // The model's name over the stand (optional).
    engine::Ref<engine::ui::Text> CarNameText;

    std::string CarId;
    std::shared_ptr<CarData> m_SelfData;
    bool EnablePress = true;
    glm::vec2 m_DragDelta{0};
    bool m_DragLerp = false;
    bool m_Init = false;

    void ClickBtn(const std::string& buttonName);
    // The turntable: a slow turn by itself, or the coast after a drag; nothing while a finger rests.
    void LateUpdate() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void BuildCar();
    void DressSkin();
    void OnDrag(const std::string& name, int state, const engine::ui::PointerEvent& e);
    void OnPress(const std::string& name, bool pressed, const engine::ui::PointerEvent& e);
};
