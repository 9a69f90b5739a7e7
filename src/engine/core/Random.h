#pragma once
// The random source: one seeded generator for the whole game, so that the same seed and input give the same game.
// Ranges are inclusive at both ends unless the name says otherwise.

#include <cstdint>
#include <string_view>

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

    // While one lives, every draw comes from a generator of its own name, seeded from the game's seed: for draws
    // that must not move the game's sequence (the names and scores on a board) and still repeat with the seed.
    //
    //     Random::Aside aside("ranking");
    //     const int given = Random::Int(1, 50);
    class Aside {
    public:
        explicit Aside(std::string_view name);
        ~Aside();
        Aside(const Aside&) = delete;
        Aside& operator=(const Aside&) = delete;

    private:
        void* previous_;
    };
};

} // namespace engine
