#pragma once
// A clean world with a 1080 x 1920 screen, so that one canvas unit is one pixel, and helpers to build interface
// trees and to play fingers.

#include "scene/WorldFixture.h"

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/LayoutPass.h"

#include <ostream>
#include <string>
#include <vector>

namespace engine::ui {
// Readable rectangles in failure messages.
inline void PrintTo(const Rect& r, std::ostream* out)
{
    *out << "{(" << r.min.x << ", " << r.min.y << ") " << r.size.x << " x " << r.size.y << "}";
}
} // namespace engine::ui

namespace engine::testing {

class UiTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Screen::Set(1080, 1920, 1);
        ui::EventSystem::Reset();
    }

    static ui::Canvas& MakeCanvas(std::string name = "Canvas", int sortingOrder = 0)
    {
        Object& o = Object::Create(std::move(name));
        auto& canvas = o.Add<ui::Canvas>();
        canvas.sortingOrder = sortingOrder;
        ui::Canvas::UpdateRoots();
        return canvas;
    }

    // A rectangle of `size` whose centre is `centre` pixels from the parent's centre (y up).
    static ui::RectTransform& Box(Object& parent, std::string name, glm::vec2 centre, glm::vec2 size)
    {
        auto& rt = ui::RectTransform::Create(std::move(name), parent);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(centre);
        return rt;
    }
    static ui::Image& Picture(Object& parent, std::string name, glm::vec2 centre, glm::vec2 size)
    {
        return Box(parent, std::move(name), centre, size).object().Add<ui::Image>();
    }

    // Screen points are pixels from the top left; the canvas centre is (540, 960).
    static glm::vec2 ScreenAt(glm::vec2 fromCentre) { return {540 + fromCentre.x, 960 - fromCentre.y}; }

    static Finger Down(glm::vec2 p, int id = 0)
    {
        Finger f;
        f.id = id;
        f.position = f.previous = f.start = p;
        f.began = true;
        return f;
    }
    static Finger Moved(const Finger& last, glm::vec2 p)
    {
        Finger f = last;
        f.began = false;
        f.previous = last.position;
        f.position = p;
        f.travel += glm::length(p - last.position);
        return f;
    }
    static Finger Up(const Finger& last)
    {
        Finger f = Moved(last, last.position);
        f.ended = true;
        return f;
    }
    // A tap: down in one frame, up in the next.
    static void Tap(glm::vec2 p)
    {
        const Finger d = Down(p);
        ui::EventSystem::Process({d});
        ui::EventSystem::Process({Up(d)});
    }
};

} // namespace engine::testing
