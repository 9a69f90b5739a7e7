#pragma once
// The reveal of a draw: the box opens, the cards fly out of it, grow and turn over one after the other, and a tap
// sends them flying off before the popup closes. One card shows large; several fill the rows of small ones. The
// shop's boxes add a last card with the cash they give.

#include "engine/render/CameraCover.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class GameGachaGetPopup;

// One card of the reveal: its back, and its face with the employee's bust, rarity label and frame.
class GameGachaGetCardItem : public engine::Component {
public:
    engine::Ref<GameGachaGetPopup> popup;
    engine::Ref<engine::ui::Text> roleName;
    // The employee's name under the bust, on the large card (none on the small ones).
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Image> roleBackground, roleImage;
    engine::Ref<engine::Object> CardBack, Card;
    // By rarity: 0 rare, 1 epic, 2 legend.
    std::vector<std::shared_ptr<engine::ui::Sprite>> roleBgSprite;
    std::vector<glm::vec4> roleTypeTextColor;
    // Turned over.
    bool getType = false;
    // A rare card builds up before it turns: it shakes and glows, and sparks fly as its face shows.
    engine::Ref<engine::Object> Glow, Sparks;

    void setId(const std::string& Id);
    void CardClick();
    engine::Sequence CardAnim();
    // The rarity index of the card's employee (0 rare, 1 epic, 2 legend); 0 for the cash card.
    int rarity = 0;
};

class GameGachaGetPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameGachaGetPopup";
    static constexpr const char* OpenSound = "_Sounds/Gacha_OpenBox";
    static constexpr const char* FlipSound = "_Sounds/Gacha_Flip";
    static constexpr const char* RareSound = "_Sounds/Gacha_Rare";
    static constexpr const char* CashCard = "Cash";
    static constexpr const char* CashPicture = "Icons/Cash";
    static constexpr float FlyTime = 0.3f;
    static constexpr float AwayTime = 0.5f;

    std::string BoxId;
    std::vector<int> cardLv;
    std::vector<std::string> cardId;
    engine::Ref<GameGachaGetCardItem> item;
    glm::vec3 ItemPosition{0};
    std::vector<engine::Ref<GameGachaGetCardItem>> Items;
    std::vector<glm::vec3> cardPosition;
    engine::Ref<engine::Object> BoxLock, CardEndPosition, EndButton;
    // The opened box that stays while the cards show, and the light that bursts from it.
    engine::Ref<engine::Object> BoxOpen, Burst;
    // The stage the cards show on: it hides the map, whose cameras rest meanwhile, until the cards fly off.
    engine::Ref<engine::Object> StageBack;
    int getCount = 0;
    engine::Ref<engine::ui::Text> TipText;
    engine::Ref<engine::Object> Grid;
    bool m_ShowCashReward = false;
    std::function<void()> OnPlayAnimFinish, OnEndAnimFinish;

    void SetLvOrId(const std::vector<std::string>& Id);
    void SetLvOrId(const std::vector<std::string>& Id, float RewardCash);
    engine::Sequence BoxOpenAnim();
    engine::Sequence EndCardAnim();
    void setText(const std::string& text);
    // The reveal has shown every card and waits for the tap that sends them off.
    bool Revealed() const { return revealed_; }

    void ClickChildBtn(const std::string& name) override;
    void ClosePopup() override;

protected:
    void ProcessStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Hide(GameGachaGetCardItem& card) const;
    // Without a grid the cards of a shop's box, the cash card last, stand centred in rows of five.
    void PlaceCashCards();
    void LeaveStage();
    engine::CameraCover worldCover_;
    bool onStage_ = false;
    bool revealed_ = false;
    bool leaving_ = false;
};
