#pragma once
// Map time: everything the map simulates runs on the frame's time times the map's speed-up factor.

#include "engine/core/Time.h"
#include "map/GameMapSceneManager.h"

struct MapClock {
    static float Delta() { return engine::Time::Delta() * GameMapSceneManager::AccelerateFactor; }
};
