#pragma once
// One adapter the ad service found below itself, seen through the interface it implements. It reads as empty once
// the adapter's component is gone, so the service never calls into a destroyed adapter.

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace VukFramework {

template <class I>
class AdapterSlot {
public:
    // The first component on `root` or below it, in hierarchy order, that implements I.
    void Find(const engine::Object& root)
    {
        owner_.Reset();
        face_ = nullptr;
        for (auto* c : root.GetAllInChildren<engine::Component>(true)) {
            if (auto* face = dynamic_cast<I*>(c)) {
                owner_ = engine::Ref<engine::Component>(c);
                face_ = face;
                return;
            }
        }
    }
    I* Get() const { return owner_ ? face_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Component> owner_;
    I* face_ = nullptr;
};

} // namespace VukFramework
