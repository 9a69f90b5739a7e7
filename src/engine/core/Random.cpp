/*
 * Keeps a main generator and a map of named ones, with a pointer to the one in use. The drawing
 * functions go through that pointer, so an Aside redirects them by swapping it and restores it
 * when destroyed. Draws from a range use Below, which may take more than one step of the
 * generator.
 */
#include "engine/core/Random.h"

#include <map>
#include <string>

namespace engine {
namespace {

// xoshiro256**: small, fast and the same on every platform, unlike the standard distributions.
struct Generator {
    uint64_t s[4];

    static uint64_t SplitMix(uint64_t& x)
    {
        uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void Seed(uint64_t seed)
    {
        // SplitMix advances seed through its reference, so the four words differ and the state
        // cannot be all zeros, from which Next would never leave.
        for (auto& v : s)
            v = SplitMix(seed);
    }
    static uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next()
    {
        const uint64_t result = Rotl(s[1] * 5, 7) * 9;
        const uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = Rotl(s[3], 45);
        return result;
    }
};

struct Generators {
    uint64_t seed = 1;
    Generator main = Seeded(1);
    // Map nodes stay in place when others are added, so pointers to these generators hold until
    // Seed clears them.
    std::map<std::string, Generator, std::less<>> asides;
    Generator* current = &main;

    static Generator Seeded(uint64_t seed)
    {
        Generator g{};
        g.Seed(seed);
        return g;
    }
};

Generators& All()
{
    static Generators all;
    return all;
}

Generator& Gen()
{
    return *All().current;
}

// FNV-1a: the same on every platform.
uint64_t Hash(std::string_view name)
{
    uint64_t h = 0xCBF29CE484222325ull;
    for (const char c : name)
        h = (h ^ uint8_t(c)) * 0x100000001B3ull;
    return h;
}

// Uniform in 0..n-1 without modulo bias.
uint64_t Below(uint64_t n)
{
    // The largest multiple of n that fits. For n = 10 it ends in 610 while UINT64_MAX ends in 615,
    // and draws from there up are taken again. n must not be zero.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t v;
    do
        v = Gen().Next();
    while (v >= limit);
    return v % n;
}

} // namespace

void Random::Seed(uint64_t seed)
{
    Generators& all = All();
    all.seed = seed;
    all.main.Seed(seed);
    // Named generators start afresh from the new seed. Reseed only while no Aside lives, since its
    // saved pointer may lead into this map.
    all.asides.clear();
    all.current = &all.main;
}

Random::Aside::Aside(std::string_view name) : previous_(All().current)
{
    Generators& all = All();
    // A name used before goes on where its last Aside stopped.
    auto it = all.asides.find(name);
    if (it == all.asides.end())
        it = all.asides.emplace(std::string(name), Generators::Seeded(all.seed ^ Hash(name))).first;
    all.current = &it->second;
}

Random::Aside::~Aside()
{
    All().current = static_cast<Generator*>(previous_);
}
uint64_t Random::Bits()
{
    return Gen().Next();
}

int Random::Int(int lo, int hi)
{
    // An empty or single-value range takes no draw, so the sequence does not move.
    if (hi <= lo)
        return lo;
    // Widened to 64 bits because the full int range has 2^32 values. Int(1, 50) has a span of 50
    // and adds 0..49 to 1.
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    return int(int64_t(lo) + int64_t(Below(span)));
}

float Random::Value()
{
    // Dividing 0..Steps by Steps is what lets both 0 and 1 come out.
    constexpr uint64_t Steps = (1u << 24) - 1;
    return float(double(Below(Steps + 1)) / double(Steps));
}

float Random::Float(float lo, float hi)
{
    if (hi <= lo)
        return lo;
    return lo + (hi - lo) * Value();
}

int Random::Index(int count)
{
    return count <= 0 ? 0 : int(Below(uint64_t(count)));
}

} // namespace engine
