#pragma once
// Folds one value into a running fingerprint; the shadow cache and the static batches use it to notice change.

#include <cstddef>

namespace engine {

inline size_t HashMix(size_t seed, size_t value)
{
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

} // namespace engine
