#pragma once
// Makes a scroll view settle on one of its items: when a drag ends, the item nearest the view's origin glides
// there. Place it after the scroll view on the same object, so that the view has finished its own end of drag.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "engine/ui/events/PointerHandlers.h"

#include <glm/glm.hpp>

namespace VukFramework {

enum class CheckAxis { Hor = 0, Ver = 1 };

class VukScrollRectHelper : public engine::Component,
                            public engine::ui::IBeginDragHandler,
                            public engine::ui::IEndDragHandler {
public:
    // Squared world distance within which an item is taken as the nearest.
    static constexpr float SnapReach = 1000;
    static constexpr float ArriveDistance = 0.00005f;
    // Share of the remaining way covered per second.
    static constexpr float GlideRate = 10;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> gridTrans;
    glm::vec3 curPos{0};
    int curIndex = 0;
    int maxIndex = 10;
    bool checkSpeed = false;
    // Told the new index.
    engine::Event<int> curItemChangeAc;

    int getCurIndex() const { return curIndex; }
    void InitScroll(int index);
    void MovePos(int step);
    void CalculatePos();

    void OnBeginDrag(const engine::ui::PointerEvent& e) override;
    void OnEndDrag(const engine::ui::PointerEvent& e) override;
    void Update() override;

private:
    glm::vec3 Origin() const;
    void PlaceContent(glm::vec3 world);
};

} // namespace VukFramework
