/*
 * Gives each test a fresh world with a canvas and drives it at a fixed sixtieth of a second per
 * frame. SetUp registers the templates before it builds the canvas and runs one frame, so a test
 * can launch effects at once, advance them with Run and inspect them through Icons and At.
 */
#pragma once
// An interface with a popup root, and the fly and tip templates in their plainest form.

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/fly/ComFlyIconTool.h"
#include "framework/fly/GameAssetExpendTip.h"
#include "framework/popup/VukDialogManager.h"

#include <gtest/gtest.h>

namespace VukFramework::testing {

class FlyTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60;

    void SetUp() override
    {
        engine::World::Reset();
        // A fixed seed makes random burst sizes and scatter repeat from run to run.
        engine::Random::Seed(7);
        engine::Resources::RegisterTemplate(ComFlyIconTool::TemplatePath, [](engine::Object& o) {
            o.Add<engine::ui::RectTransform>().SetSizeDelta({100, 100});
            auto& icon = engine::ui::RectTransform::Create("Icon", o);
            // The image sits on a child object, so the component has to be pointed at it here.
            o.Add<ComFlyIconTool>().IconImage = &icon.object().Add<engine::ui::Image>();
        });
        engine::Resources::RegisterTemplate(GameAssetExpendTip::TemplatePath, [](engine::Object& o) {
            o.Add<engine::ui::RectTransform>();
            o.Add<engine::ui::CanvasGroup>();
            auto& label = engine::ui::RectTransform::Create("Label", o);
            label.object().Add<engine::ui::Text>();
            o.Add<GameAssetExpendTip>();
        });
        auto& root = engine::Object::Create("Canvas");
        canvas = &root.Add<engine::ui::Canvas>();
        root.Add<VukDialogManager>().uiParent = &root;
        Frame();
    }
    void TearDown() override { engine::World::Reset(); }

    static void Frame()
    {
        engine::World::Step(Dt);
        engine::World::EndFrame();
    }
    static void Run(float seconds)
    {
        // Adding a half rounds to the nearest frame, so 0.25 s is 15 frames even if the division
        // comes out slightly below 15.
        for (int i = 0; i < int(seconds / Dt + 0.5f); ++i)
            Frame();
    }
    std::vector<ComFlyIconTool*> Icons() const { return canvas->object().GetAllInChildren<ComFlyIconTool>(true); }
    // A point of the interface's world, from a fraction of the screen.
    glm::vec3 At(float x, float y) const
    {
        // x runs along the edges from corner 0 to 3 and from 1 to 2, then y blends from the first
        // edge to the second.
        const auto corners = canvas->rect().WorldCorners();
        return glm::mix(glm::mix(corners[0], corners[3], x), glm::mix(corners[1], corners[2], x), y);
    }

    // Set by SetUp and belonging to the world it builds, so it is usable only until TearDown.
    engine::ui::Canvas* canvas = nullptr;
};

} // namespace VukFramework::testing
