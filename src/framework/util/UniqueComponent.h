#pragma once
// A component of which only the first copy counts: it becomes `Instance` when created, and a later copy (a scene
// loaded again) removes itself. Derived classes call ClaimInstance first in their OnCreate and stop when it fails.

#include "engine/scene/Object.h"

namespace VukFramework {

template <class T, class Base = engine::Component>
class UniqueComponent : public Base {
public:
    static inline T* Instance = nullptr;

protected:
    bool ClaimInstance()
    {
        if (Instance && Instance != this) {
            this->Destroy();
            return false;
        }
        Instance = static_cast<T*>(this);
        return true;
    }
    void OnCreate() override { ClaimInstance(); }
    void OnDestroy() override
    {
        if (Instance == this)
            Instance = nullptr;
    }
};

} // namespace VukFramework
