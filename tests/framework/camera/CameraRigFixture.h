/*
 * Builds the scene that the camera tests share and feeds it simulated mouse events. SetUp puts a
 * ground and a rig under one offset parent, with the camera as the rig's child, so a pan of the
 * rig carries the camera along. A test injects events with Mouse or DragMouse, the stepped frames
 * let the rig act on them, and GroundUnder or RigPos reads the result. The component pointers
 * refer to objects of the world and hold only from SetUp to TearDown.
 */
#pragma once
// A camera rig over a ground, stepped at 60 frames a second, driven by the mouse as the platform delivers it.

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/camera/GameCameraDrag.h"
#include "framework/camera/GameCameraPinch.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <optional>

namespace VukFramework::testing {

class CameraRigTest : public ::testing::Test {
protected:
    static constexpr float Dt = 1.0f / 60;
    // The ground reaches this far ahead of the rig (in the map's space); beyond, the rays find nothing.
    static constexpr float GroundFarEdge = 10;

    void SetUp() override
    {
        engine::World::Reset();
        engine::Input::Clear();
        engine::Screen::Set(720, 1280, 1);
        engine::Input::SetWindowMapping({720, 1280}, 1, {0, 0});
        // This switch is static and a test may turn it off, so each set-up turns it on again.
        engine::ui::EventSystem::SetEnabled(true);

        auto& map = engine::Object::Create("Map");
        map.transform().SetPosition({5, 0, -3}); // the rig's parent is not at the origin
        auto& ground = engine::Object::Create("Ground", &map);
        ground.SetLayer(GameCameraDrag::GroundLayer);
        // The box is 200 long and centred at z = -90, so it ends at -90 + 100 = 10; its top lies
        // at y = -0.5 + 0.5 = 0.
        ground.transform().SetLocalPosition({0, -0.5f, GroundFarEdge - 100});
        ground.Add<engine::BoxCollider>(glm::vec3(0), glm::vec3(400, 1, 200));

        auto& rig = engine::Object::Create("Rig", &map);
        drag = &rig.Add<GameCameraDrag>();
        pinch = &rig.Add<GameCameraPinch>();
        auto& eye = engine::Object::Create("Eye", &rig);
        // From 30 up, a view tilted down by 55 degrees meets the ground about 21 units ahead (30 /
        // tan 55), close to the rig's own position.
        eye.transform().SetLocalPosition({0, 30, -22});
        eye.transform().SetLocalEuler({55, 0, 0});
        camera = &eye.Add<engine::Camera>();
        pinch->SetCamera(camera);
        Frame();
        drag->EnableTouch = true;
    }
    void TearDown() override
    {
        engine::Input::Clear();
        engine::World::Reset();
    }

    static void Frame()
    {
        engine::World::Step(Dt);
        engine::World::EndFrame();
    }
    static void Mouse(Uint32 type, glm::vec2 at)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(at.x);
            e.motion.y = int(at.y);
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
        }
        engine::Input::Inject(e);
    }
    // Presses at `from`, moves to `to` in `steps` frames and lets go there.
    static void DragMouse(glm::vec2 from, glm::vec2 to, int steps = 10)
    {
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        Frame();
        // The last step, i == steps, lands on `to` itself, so the release adds no movement.
        for (int i = 1; i <= steps; ++i) {
            Mouse(SDL_MOUSEMOTION, glm::mix(from, to, float(i) / float(steps)));
            Frame();
        }
        Mouse(SDL_MOUSEBUTTONUP, to);
        Frame();
    }
    std::optional<glm::vec3> GroundUnder(glm::vec2 screen) const
    {
        const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screen), 1000,
                                                  engine::Physics::Layer(GameCameraDrag::GroundLayer));
        return hit ? std::optional(hit->point) : std::nullopt;
    }
    // Relative to the map, so it starts at zero although the rig stands at (5, 0, -3) in the
    // world.
    glm::vec3 RigPos() const { return drag->transform().LocalPosition(); }

    GameCameraDrag* drag = nullptr;
    GameCameraPinch* pinch = nullptr;
    engine::Camera* camera = nullptr;
};

} // namespace VukFramework::testing
