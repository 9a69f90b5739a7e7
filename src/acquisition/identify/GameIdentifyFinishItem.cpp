/*
 * Settles one result row: it picks the mark, sizes it to its picture, then starts the fade and the
 * shrinking stamp together.
 */
#include "acquisition/identify/GameIdentifyFinishItem.h"

#include "engine/scene/Object.h"
#include "engine/scene/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "engine/ui/graphics/Image.h"

void GameIdentifyFinishItem::SetFinish(bool found)
{
    if (!Tag_Finish)
        return;
    Tag_Finish->SetSprite(found ? BgSprite_right : BgSprite_wrong);
    // The two marks may differ in size, so this must follow the sprite change.
    Tag_Finish->SetNativeSize();
    Tag_Finish->object().SetActive(true);
    if (Tag_FinishGroup) {
        Tag_FinishGroup->SetAlpha(0);
        engine::tween::Fade(*Tag_FinishGroup, 1, FadeTime).SetEase(engine::Ease::InOutSine);
    }
    engine::Transform& t = Tag_Finish->transform();
    t.SetLocalScale(glm::vec3(StampFrom));
    engine::tween::Scale(t, 1, StampTime).SetEase(engine::Ease::InOutSine);
}
