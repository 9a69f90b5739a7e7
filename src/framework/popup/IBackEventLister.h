#pragma once
// Something that may answer the back key. The back-key service asks its listeners from the last added to the
// first and stops at the first that consumes the key.

namespace VukFramework {

class IBackEventLister {
public:
    virtual ~IBackEventLister() = default;
    // True when the key was consumed.
    virtual bool ProcessBackKeyEvent() = 0;
};

} // namespace VukFramework
