#pragma once
// The crash-test button of a debug build. Eight quick taps arm it: then it takes every touch away, picks one
// of four kinds of crash and counts down from five seconds on its label. At the end a debug build crashes, on
// purpose and in that way, so that the crash reporting can be tried; any other build only says that it would have,
// and gives the touch back.

#include "debug/QuickTapSeries.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "framework/button/VukCommButtonView.h"

#include <string>

class VukCrashButton : public VukFramework::VukCommButtonView {
public:
    enum class CrashKind { Segfault, Abort, UncaughtException, Trap };
    static constexpr int KindCount = 4;
    static constexpr int CountdownSeconds = 5;

    engine::Ref<engine::ui::Text> CrashText;
    QuickTapSeries Taps{.TapCount = 6, .DurationCount = 0.8};

    VukCrashButton() { EnableByDebugMode = true; }

    static std::string KindName(CrashKind kind);
    // Ends the process at once in that way; it does not return.
    [[noreturn]] static void Crash(CrashKind kind);
    bool CountingDown() const { return countingDown_; }

protected:
    void OnBtnClickEvent() override;

private:
    engine::Sequence Countdown(CrashKind kind);

    bool countingDown_ = false;
};
