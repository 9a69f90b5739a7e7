#pragma once
// Shows the measured frame rate as a two- or three-digit text, refreshed every UpdateInterval. The texts come from
// a table made once, so the refresh makes no new text.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <array>
#include <string>

class ComFPSCounter : public engine::Component {
public:
    static constexpr int MaxShown = 300;

    float UpdateInterval = 0.3f;

    int CurrentFPS() const { return _currentFPS; }
    // "00" to "99", then "100" to "300".
    static const std::string& Shown(int rate);

    void Update() override;

protected:
    void OnCreate() override;

private:
    float _framesAccumulated = 0;
    float _framesDrawnInTheInterval = 0;
    float _timeLeft = 0;
    // The first and second text on the object, either or both absent.
    engine::Ref<engine::ui::Text> _text;
    int _currentFPS = 0;
    engine::Ref<engine::ui::Text> _secondText;

    static const std::array<std::string, MaxShown + 1>& Strings();
};
