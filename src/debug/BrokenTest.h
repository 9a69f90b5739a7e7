#pragma once
// A developer's stage for the defect visuals: any car model, turning slowly on its own stage, with any one defect
// shown on it at any of its positions. The scene's controls choose the group, the defect, the car and the position.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class CarConfig;
class GameCarBrokenBase;
class GameSideCarItem;
class ShowCarItem;
enum class OpeType : int;
enum class OpePart : int;
namespace VukFramework {
class GameOperationControl;
}
namespace engine::ui {
struct PointerEvent;
} // namespace engine::ui

class BrokenTest : public engine::Component {
public:
    engine::Ref<ShowCarItem> ShowCar;
    std::shared_ptr<CarConfig> SelfConfig;
    engine::Ref<GameSideCarItem> SideCarItem;
    engine::Ref<engine::ui::Choice> GroupDropdown, BrokenDropdown;
    engine::Ref<engine::ui::InputField> CarInput, IndexInput;
    engine::Ref<VukFramework::GameOperationControl> OpeCtrl;
    std::vector<glm::vec3> CamPosList, CamRotList;
    engine::Ref<GameCarBrokenBase> CurBroken;
    bool ShowCheckCircle = false;
    bool m_Draged = false, m_DragLerp = false, m_AutoRotate = false, m_EnablePress = false;
    glm::vec2 m_DragDelta{0}, m_LastPoint{0}, m_StartPoint{0};
    static inline float CameraView = 80, DynamicCameraView = 80;

    // Every configuration table, unless they are loaded.
    static void LoadTables();
    // The groups of the defect list, one for each part of the car.
    static std::vector<OpePart> Groups();
    // The defect kinds of a group, in number order.
    static std::vector<OpeType> KindsOf(OpePart group);
    // The position a typed index gives a kind: the index where the kind has that position, else none (-1).
    static int IndexFor(OpeType kind, int typed);

    // Fills the defect list with "None" and the kinds of the chosen group.
    void OnGroupChange();
    // Shows the car named by CarInput, when the sheets have it.
    void LoadCar();
    // Shows the chosen defect on the car in place of the one shown.
    void ShowBroken();
    void OnBrokenChange() { ShowBroken(); }

    void Update() override;
    void LateUpdate() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Sequence LoadCarSync(std::string carId);
    std::string CarId() const;
    engine::Sequence ShowBrokenSync();
    void CreateStage();
    void OnPress(bool down, const engine::ui::PointerEvent& e);
    void OnDrag(int phase, const engine::ui::PointerEvent& e);
    void UpdateCameraView();
};
