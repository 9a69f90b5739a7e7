#pragma once
// A list that grows by doubling from 32 and keeps its storage when cleared, so that a reader reusing it for every
// record allocates only while the records grow. The indexer does not check the size: indexes up to the capacity
// reach items left from before a Clear.

#include <cstddef>
#include <vector>

namespace VukFramework {

template <class T>
class GameBetterList {
public:
    static constexpr size_t FirstCapacity = 32;

    void Add(T item)
    {
        if (size == buffer.size())
            AllocateMore();
        buffer[size++] = std::move(item);
    }
    void Clear() { size = 0; }
    T& operator[](size_t i) { return buffer[i]; }
    const T& operator[](size_t i) const { return buffer[i]; }
    size_t Capacity() const { return buffer.size(); }

    std::vector<T> buffer;
    size_t size = 0;

private:
    void AllocateMore()
    {
        const size_t capacity = buffer.empty() ? FirstCapacity : std::max(FirstCapacity, buffer.size() * 2);
        buffer.resize(capacity);
    }
};

} // namespace VukFramework
