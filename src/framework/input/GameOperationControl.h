#pragma once
// Reports pointer press, release and drag phases of an interface element (a full-screen drag surface, a
// car-turning area) to code callbacks and to the events bound on the object, and swaps sprites with the press.

#include "engine/core/Event.h"
#include "engine/ui/Forward.h"
#include "engine/ui/events/PointerHandlers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VukFramework {

// The events a template binds: the element's name, then the drag phase or whether the pointer went down.
using OperationDragEvent = engine::Event<std::string, int, engine::ui::PointerEvent>;
using OperationPressEvent = engine::Event<std::string, bool, engine::ui::PointerEvent>;

class GameOperationControl : public engine::Component,
                             public engine::ui::IPointerDownHandler,
                             public engine::ui::IPointerUpHandler,
                             public engine::ui::IBeginDragHandler,
                             public engine::ui::IDragHandler,
                             public engine::ui::IEndDragHandler {
public:
    enum Phase { Began = 0, Dragging = 1, Ended = 2 };

    std::string SelfName;
    std::function<void(bool, const engine::ui::PointerEvent&)> OnPressEvent = [](bool, auto&) {};
    std::function<void(int, const engine::ui::PointerEvent&)> OnDragEvent = [](int, auto&) {};
    OperationDragEvent EventDrag;
    OperationPressEvent EventPress;
    std::vector<engine::Ref<engine::ui::Image>> StateImage;
    std::vector<std::shared_ptr<engine::ui::Sprite>> StateNormal;
    std::vector<std::shared_ptr<engine::ui::Sprite>> StatePress;

    int DragState() const { return m_DragState; }
    bool PressState() const { return m_Press; }

    void OnPointerDown(const engine::ui::PointerEvent& e) override { Press(true, e); }
    void OnPointerUp(const engine::ui::PointerEvent& e) override { Press(false, e); }
    void OnBeginDrag(const engine::ui::PointerEvent& e) override { Drag(Began, e); }
    void OnDrag(const engine::ui::PointerEvent& e) override { Drag(Dragging, e); }
    void OnEndDrag(const engine::ui::PointerEvent& e) override { Drag(Ended, e); }

private:
    void Press(bool down, const engine::ui::PointerEvent& e);
    void Drag(int phase, const engine::ui::PointerEvent& e);
    void ShowSprites(const std::vector<std::shared_ptr<engine::ui::Sprite>>& sprites);

    int m_DragState = -1;
    bool m_Press = false;
};

} // namespace VukFramework
