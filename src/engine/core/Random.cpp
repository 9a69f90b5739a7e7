#include "engine/core/Random.h"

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

Generator& Gen()
{
    static Generator g = [] {
        Generator x{};
        x.Seed(1);
        return x;
    }();
    return g;
}

// Uniform in 0..n-1 without modulo bias.
uint64_t Below(uint64_t n)
{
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
    Gen().Seed(seed);
}
uint64_t Random::Bits()
{
    return Gen().Next();
}

int Random::Int(int lo, int hi)
{
    if (hi <= lo)
        return lo;
    const uint64_t span = uint64_t(int64_t(hi) - int64_t(lo)) + 1;
    return int(int64_t(lo) + int64_t(Below(span)));
}

float Random::Value()
{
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
