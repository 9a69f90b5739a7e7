#pragma once
// The live components of one kind that the frame walks: cameras, lights, renderers, particle systems. Each adds
// itself when enabled and leaves when disabled, so hidden objects cost the frame nothing.

#include <algorithm>
#include <vector>

namespace engine {

template <class T>
class Registry {
public:
    static void Add(T* item) { Items().push_back(item); }
    static void Remove(T* item) { std::erase(Items(), item); }
    static const std::vector<T*>& All() { return Items(); }

private:
    static std::vector<T*>& Items()
    {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace engine
