#pragma once
// One car model's card in the handbook. It reads at a glance: a dark silhouette for a model not met yet, the drawings
// still wanted for one met, the car on its star's colours with its handbook level once unlocked, and a gold frame at
// the top level. Its action button unlocks the model with drawings (paying its gems) or opens the level-up popup.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "progression/handbook/IllustratedhandbookType.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class CarConfig;
class CarIllustratedHandbook;
class GameIllustratedHandbookLvUpPopup;

class GameIllustratedHandbookItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIllustratedHandbookItem";
    static constexpr const char* NoDrawingsTip = "txt_not_drawing_tips";
    static constexpr float TipStartY = 550;

    // Set by the list before the card starts.
    std::string carID;
    std::shared_ptr<CarConfig> carConfig;
    IllustratedhandbookType NowType = IllustratedhandbookType::Defeat;

    engine::Ref<engine::Object> AwardContent, UnlockContent, LockContent, LockNewImage, LookButton, RedTipImage,
        ShowContent, Voluntarily, Challenge, starContent;
    // The gilded frame and crown of a model at its top level.
    engine::Ref<engine::Object> TopMark;
    engine::Ref<engine::ui::Text> lockCarText, LocokText, ShowText, carName;
    // The action button's word: unlock at level 0, level up after.
    engine::Ref<engine::ui::Text> ActionText;
    engine::Ref<engine::ui::Image> LockImage, LvUpButton, carImage, bgImage;
    std::shared_ptr<engine::ui::Sprite> carLockSprite;
    glm::vec4 lockCarNameColor{1};
    // Index 0 for cards not unlocked, else the star.
    std::vector<std::shared_ptr<engine::ui::Sprite>> bgSprite;
    // By star - 1.
    std::vector<std::shared_ptr<engine::ui::Sprite>> DrawingSprites;
    // 0 too few drawings, 1 enough.
    std::vector<std::shared_ptr<engine::ui::Sprite>> LockButtonSprites;
    // The tint of a met model's picture until it is unlocked.
    glm::vec4 knownPictureColor{1};

    // The handbook entry of the card's model; null when it has none.
    std::shared_ptr<CarIllustratedHandbook> HandbookData() const;

    void SetType(IllustratedhandbookType type);
    // The action button: unlock with drawings, or the level-up popup. Also pressed by the tutorial.
    void PopupButtonClick();
    GameIllustratedHandbookLvUpPopup* UnlockButtonClick();
    void LookButtonOnClick();
    void OpenLockButtonAnim(float duration);
    engine::Sequence CardAnim();
    void setCarImage();
    void SetChallengeImage();

    // The car's picture: its ace skin when switched to it and the game has one, else the model's.
    static std::string PicturePath(const CarConfig& car);
    // Shows the car in the showcase scene, from the map.
    static void ShowInShowcase(const std::string& carId);

protected:
    void OnStart() override;

private:
    void DrawingPanel();
    void ShowPicture(std::shared_ptr<engine::ui::Sprite> sprite, glm::vec4 colour);
    void BackgroundAt(size_t index);
    int Star() const;
};
