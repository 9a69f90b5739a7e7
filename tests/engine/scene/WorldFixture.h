#pragma once
// A clean world for each test, stepped at 60 frames a second.

#include "engine/scene/Object.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace engine::testing {

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override { World::Reset(); }
    void TearDown() override { World::Reset(); }
    static void Frame(float dt = 1.0f / 60)
    {
        World::Step(dt);
        World::EndFrame();
    }
    static void Frames(int n, float dt = 1.0f / 60)
    {
        for (int i = 0; i < n; ++i)
            Frame(dt);
    }
};

} // namespace engine::testing
