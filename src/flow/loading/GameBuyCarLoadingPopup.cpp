/*
 * Adds moving parts to the base loading screen through its two hooks. OverrideStart, called at the
 * end of the base's OnStart, starts the dot-counting coroutine, the wrench swing and the fade-in;
 * OverrideEnd, called from EndLoadingAnim, fades the wrench content out. Each part is skipped when
 * its reference is empty.
 */
#include "flow/loading/GameBuyCarLoadingPopup.h"

#include "engine/core/Ease.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/localization/GameLocalization.h"

using VukFramework::GameLanguage;
using VukFramework::GameLocalization;

namespace {

constexpr float DotStep = 0.2f;
constexpr float WrenchSwing = 40;
constexpr float WrenchHalfTime = 0.2f;
constexpr float FadeTime = 0.5f;
constexpr const char* LoadingKey = "txt_popup_loading";
// Pieces that go with the Chinese lettering of the title; other languages leave them out.
constexpr const char* TitleRoot = "Load";
constexpr const char* ChineseOnly[] = {"Title2", "Title/CarImage"};

void FadeTo(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha)
{
    if (!group)
        return;
    engine::ui::CanvasGroup* g = group.Get();
    engine::tween::To<float>(
        *g, [g] { return g->Alpha(); }, [g](float a) { g->SetAlpha(a); }, alpha, FadeTime)
        .SetEase(engine::Ease::InSine);
}

} // namespace

void GameBuyCarLoadingPopup::OverrideStart()
{
    if (logingText)
        engine::StartSequence(*this, CycleLoadingText());
    if (wrench) {
        engine::Transform& t = wrench->transform();
        // One leg takes 0.2 s, so a swing to 40 degrees and back takes 0.4 s, repeated without
        // end.
        engine::tween::LocalRotate(t, {0, 0, WrenchSwing}, WrenchHalfTime)
            .SetEase(engine::Ease::InSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    FadeTo(wrenchContent, 1);
    const GameLanguage language = GameLocalization::CurLanguage;
    engine::Object* title = object().FindDeep(TitleRoot);
    // Both Chinese variants keep the pieces; a template without the title root is left as it is.
    if (title && language != GameLanguage::ChineseSimplified && language != GameLanguage::ChineseTraditional)
        for (const char* path : ChineseOnly)
            if (engine::Object* piece = title->Find(path))
                piece->SetActive(false);
}

void GameBuyCarLoadingPopup::OverrideEnd()
{
    FadeTo(wrenchContent, 0);
}

engine::Sequence GameBuyCarLoadingPopup::CycleLoadingText()
{
    // Looked up once, so a language change while the screen is up does not reach this line.
    const std::string text = GameLocalization::Get(LoadingKey);
    // Counts 1, 2, 3 and back to 1, as 3 % 3 + 1 = 1. The loop has no exit, and the label is
    // tested after each wait because it may be gone by then.
    for (int dots = 1;; dots = dots % 3 + 1) {
        co_await engine::Seconds(DotStep);
        if (logingText)
            logingText->SetText(text + std::string(size_t(dots), '.'));
    }
}
