/*
 * Draws one stop of a price chart: a dot with a tag above and a change label below, and a bar
 * stretched from it. Init comes first, as it loads the pictures SetTag picks from. PlacePoint sets
 * the height that PointY reads back and PlaceSegment starts from, so the dot must be in place
 * before its segment is drawn. A view part that is not set is skipped.
 */
#include "acquisition/identify/GameIdentifyLineItem.h"

#include "acquisition/identify/IdentifyPriceLine.h"

#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Sprite.h"
#include "engine/ui/graphics/Text.h"

#include "framework/keys/VukKeys.h"
#include "framework/localization/GameLocalization.h"

#include <cmath>

namespace {

using VukFramework::GameLocalization;

std::shared_ptr<engine::ui::Sprite> Localized(const char* key)
{
    return engine::Library<engine::ui::Sprite>::Get(GameLocalization::Get(key));
}

engine::ui::RectTransform* RectOf(const engine::Ref<engine::Object>& o)
{
    return o ? o->Get<engine::ui::RectTransform>() : nullptr;
}

} // namespace

// Only index 0 shows its dot at once, still without a tag; the others wait for ShowPoint. With
// PosMaxY at 80 the dot starts at 40, mid-height.
void GameIdentifyLineItem::Init(int index)
{
    Index = index;
    if (TagUi)
        TagUi->object().SetActive(false);
    if (PointUi)
        PointUi->SetActive(index == 0);
    PlacePoint(PosMaxY * 0.5f);
    if (LineTrans)
        LineTrans->SetSizeDelta({0, 0});
    if (PriceText)
        PriceText->SetText("");
    TagSprite_Up = Localized("image_id_price_003");
    TagSprite_Down = Localized("image_id_price_002");
    TagSprite_Keep = Localized("image_id_price_001");
}

float GameIdentifyLineItem::PointY() const
{
    auto* rect = RectOf(PointUi);
    return rect ? rect->AnchoredPosition().y : 0;
}

void GameIdentifyLineItem::PlacePoint(float y)
{
    if (auto* rect = RectOf(PointUi))
        rect->SetAnchoredPosition({0, y});
    if (TagUi)
        TagUi->rect().SetAnchoredPosition({0, y + 44});
    if (PriceText)
        PriceText->rect().SetAnchoredPosition({0, y - 44});
}

void GameIdentifyLineItem::SetTag(int outcome)
{
    if (!TagUi)
        return;
    // An outcome other than Rises or Falls gets the keep tag. A sprite that did not load leaves
    // the previous picture.
    const auto& sprite = outcome == IdentifyPriceLine::Rises   ? TagSprite_Up
                         : outcome == IdentifyPriceLine::Falls ? TagSprite_Down
                                                               : TagSprite_Keep;
    if (sprite)
        TagUi->SetSprite(sprite);
}

void GameIdentifyLineItem::ShowPoint()
{
    if (PointUi)
        PointUi->SetActive(true);
    if (TagUi)
        TagUi->object().SetActive(true);
}

void GameIdentifyLineItem::SetChange(float profit)
{
    if (!PriceText)
        return;
    PriceText->SetText(ChangeText(profit));
    PriceText->SetColor(ChangeColour(profit));
}

// The angle comes from the whole way and only the length from `fraction`, so a growing segment
// keeps its direction. From a dot at 40 towards (115, 80) the way is (115, 40): about 122 long at
// 19 degrees, drawn 61 long at fraction 0.5.
void GameIdentifyLineItem::PlaceSegment(glm::vec2 towards, float fraction)
{
    if (!LineTrans)
        return;
    const glm::vec2 from(0, PointY());
    const glm::vec2 d = towards - from;
    const float length = glm::length(d) * fraction;
    LineTrans->SetAnchoredPosition(from);
    LineTrans->SetSizeDelta({length, SegmentWidth});
    LineTrans->object().transform().SetLocalEuler({0, 0, glm::degrees(std::atan2(d.y, d.x))});
    LineTrans->object().SetActive(true);
}

void GameIdentifyLineItem::HideSegment()
{
    if (LineTrans)
        LineTrans->object().SetActive(false);
}

std::string GameIdentifyLineItem::ChangeText(float profit)
{
    using VukFramework::VukKeys;
    // The sign is written by hand and the size cut towards zero: -12.7 passes on 12 behind a "-".
    if (profit < 0)
        return "-" + VukKeys::GetStringStr(std::trunc(-profit), 2);
    if (profit > 0)
        return "+" + VukKeys::GetStringStr(std::trunc(profit), 2);
    return VukKeys::GetStringStr(0, 2);
}

glm::vec4 GameIdentifyLineItem::ChangeColour(float profit)
{
    // Tests the same uncut sign as ChangeText, so colour and sign agree.
    return profit < 0 ? FallColour : profit > 0 ? RiseColour : HoldColour;
}
