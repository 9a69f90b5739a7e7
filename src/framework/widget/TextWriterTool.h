#pragma once
// Reveals a label character by character: its owner advances the index over time.

#include "engine/scene/Component.h"

namespace VukFramework {

class TextWriterTool : public engine::Component {
public:
    int curIndex = 0;
    int maxLength = 0;
    // Set once every character shows.
    bool Finished = false;

    void Init(int start, int max);
    void SetIndex(int i);

protected:
    void OnStart() override { SetIndex(curIndex); }
};

} // namespace VukFramework
