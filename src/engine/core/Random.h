#pragma once
// The random source: one seeded generator for the whole game, so that the same seed and input give the same game.
// Ranges are inclusive at both ends unless the name says otherwise.

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint64_t seed);
    // lo..hi, both included; hi < lo gives lo.
    static int Int(int lo, int hi);
    // lo..hi, both included.
    static float Float(float lo, float hi);
    // 0..1, both included.
    static float Value();
    // 0..count-1; count <= 0 gives 0.
    static int Index(int count);
    static bool Chance(float probability) { return Value() < probability; }
    static uint64_t Bits();
};

} // namespace engine
