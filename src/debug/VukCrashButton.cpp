/*
 * A due tap draws a kind of crash and starts the countdown sequence, which ends either in Crash or
 * in giving touch back. The countingDown_ flag is set at the tap and cleared only on the second
 * outcome, so two countdowns cannot overlap.
 */
#include "debug/VukCrashButton.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/graphics/Text.h"
#include "framework/VukEvents.h"
#include "framework/localization/GameLocalization.h"
#include "framework/service/GlobalSettingData.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

using VukFramework::GameLocalization;

namespace {

[[noreturn]] void Throw()
{
    throw std::runtime_error("crash test");
}

// An exception out of a function that promises none: the runtime ends the process as for an uncaught exception.
void ThrowThroughNoexcept() noexcept
{
    Throw();
}

} // namespace

std::string VukCrashButton::KindName(CrashKind kind)
{
    switch (kind) {
    case CrashKind::Segfault: return "SIGSEGV";
    case CrashKind::Abort: return "abort";
    case CrashKind::UncaughtException: return "std::terminate";
    case CrashKind::Trap: return "SIGILL";
    }
    // Reached only by a value outside the enumerators, since each case returns.
    return "abort";
}

void VukCrashButton::Crash(CrashKind kind)
{
    // Logged before the switch, because control never comes back to the caller.
    engine::log::Error("Crash test: {}", KindName(kind));
    switch (kind) {
    case CrashKind::Segfault: std::raise(SIGSEGV); break;
    case CrashKind::Abort: std::abort();
    case CrashKind::UncaughtException: ThrowThroughNoexcept(); break;
    case CrashKind::Trap: __builtin_trap();
    }
    // A handler that came back from the signal still ends here.
    std::abort();
}

void VukCrashButton::OnBtnClickEvent()
{
    // The tap is counted before the flag is looked at, so the series stays current during a
    // countdown. With TapCount 6, the first tap sets the count to 0 and the eighth quick one
    // raises it to 7, which is due.
    if (!Taps.Tap(engine::Time::Now()) || countingDown_)
        return;
    int kind = 0;
    {
        engine::Random::Aside aside("crash");
        kind = engine::Random::Index(KindCount);
    }
    countingDown_ = true;
    engine::StartSequence(*this, Countdown(CrashKind(kind)));
}

engine::Sequence VukCrashButton::Countdown(CrashKind kind)
{
    VukFramework::VukEvents::enableUiTouch = false;
    for (int left = CountdownSeconds; left > 0; --left) {
        if (CrashText)
            CrashText->SetText(
                engine::Format(GameLocalization::Get("txt_debug_crash_countdown"), KindName(kind), left));
        // The label shows 5 down to 1, a second each, so the outcome follows one second after the
        // 1.
        co_await engine::Seconds(1);
    }
    // The setting is read after the wait: its value at the end decides, not the one at the tap.
    if (VukFramework::GlobalSettingData::Instance().isDebugMode)
        Crash(kind);
    if (CrashText)
        CrashText->SetText(GameLocalization::Get("txt_debug_crash_skipped"));
    VukFramework::VukEvents::enableUiTouch = true;
    countingDown_ = false;
}
