#pragma once
// A label that shows a span of time as minutes and seconds.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <string>

namespace VukFramework {

class GameCountDown : public engine::Component {
public:
    engine::Ref<engine::ui::Text> CountDownText;

    // Hours are dropped: 3725 s reads "02:05".
    static std::string Format(double seconds);
    void SetCountDown(double seconds);
    void SetCountDownVisible(bool visible);
};

} // namespace VukFramework
