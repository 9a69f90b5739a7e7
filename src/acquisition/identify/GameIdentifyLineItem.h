#pragma once
// One point of the identification popup's price chart: a dot at the height of the price it records, the tag of the
// ask's outcome beside it, the change as a label, and the segment drawn from it to the next point.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <memory>

class GameIdentifyLineItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIdentifyLineItem";
    // The points stand this far apart; the chart slides by it.
    static constexpr float Spacing = 115;
    static constexpr float SegmentWidth = 5;
    // Colours of the change: a fall green, a rise red, a hold cyan.
    static constexpr glm::vec4 FallColour{0.23f, 0.54f, 0.08f, 1}, RiseColour{1, 0, 0, 1},
        HoldColour{0, 0.71f, 0.76f, 1};

    int Index = 0;
    float PosMaxY = 80;
    float carPriceRecord = 0;
    engine::Ref<engine::ui::RectTransform> LineTrans;
    engine::Ref<engine::Object> PointUi;
    engine::Ref<engine::ui::Image> TagUi;
    engine::Ref<engine::ui::Text> PriceText;
    std::shared_ptr<engine::ui::Sprite> TagSprite_Up, TagSprite_Down, TagSprite_Keep;

    void Init(int index);
    // The dot's height now.
    float PointY() const;
    // Puts the dot and the tag at a height at once.
    void PlacePoint(float y);
    // Shows the tag of an outcome (IdentifyPriceLine::Outcome).
    void SetTag(int outcome);
    void ShowPoint();
    // The change shown beside the dot.
    void SetChange(float profit);
    // The segment from this dot towards a point `towards` (in this item's units), `length` of the way.
    void PlaceSegment(glm::vec2 towards, float fraction);
    void HideSegment();

    // The text and colour of a change: "-12" green, "+12" red, "0" cyan; whole numbers of the shortened amount.
    static std::string ChangeText(float profit);
    static glm::vec4 ChangeColour(float profit);
};
