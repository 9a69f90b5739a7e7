#pragma once
// The handbook: the main role's panel (its portrait, stars, the chance of stopping a passing car by its star now and
// at the next level, the cash price of that level and the star gates that wait for a dealer level), the drawings
// held of each star, and a card for every car model, unlocked and levelled with drawings. It keeps the map's two
// handbook buttons' red points true, also while it is shut (setRedImage).

#include "engine/render/CameraCover.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"
#include "framework/popup/VukPopupBase.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Material;
class ParticleSystem;
} // namespace engine
namespace VukFramework {
class ComUiTabControl;
}
class BdArea;
class BdAreaConfig;
class BdAreaLv;
class BdConfig;
class BdInfo;
class GameIllustratedHandbookItem;

class GameIllustratedHandbookPopup : public VukFramework::VukPopupBase {
public:
    static constexpr const char* TemplatePath = "_Popup/GameIllustratedHandbookPopup";
    static constexpr const char* LevelUpSound = "_Sounds/LevelUp";
    static constexpr const char* TipKey = "txt_main_role_tip";
    static constexpr float TipStartY = 550;
    // Red point types of setRedImage.
    static constexpr int RedRecompute = 0, RedHide = 1, RedShow = 2;

    // The open popup; empty while none is. Cards and the level-up popup call back through it.
    static inline engine::Ref<GameIllustratedHandbookPopup> instance;

    std::shared_ptr<BdConfig> mainRole;
    std::shared_ptr<BdInfo> mainRoleInfo;
    std::shared_ptr<BdAreaConfig> bdArea;
    std::shared_ptr<BdArea> bdArea2;
    int MaxLv = 0;
    // The cards of the current list, rebuilt with it; a card destroyed since reads as empty.
    std::vector<engine::Ref<GameIllustratedHandbookItem>> Items;

    engine::Ref<engine::Object> contentObj, UnlockContentObj;
    engine::Ref<VukFramework::ComUiTabControl> IllustratedTab;
    engine::Ref<engine::ui::ScrollRect> contentScroll;
    std::array<engine::Ref<engine::ui::Text>, 6> DrawingSizeText, nowLVObbTexts, nextLVObbTexts;
    std::array<engine::Ref<engine::Object>, 6> nowLVParticleSystem;
    engine::Ref<engine::ui::Text> LvText, nowLVText, nextLVText, ValueText, TipText;
    std::vector<engine::Ref<engine::Object>> nowLvStar, lestLvStar;
    engine::Ref<engine::Object> LevelUpButton, TipObj, RedImage, MaxLvTip, LestLvObb, lv2Tip, shengJiEffect;
    engine::Ref<engine::ui::Image> LevelUpButtonImage;
    std::shared_ptr<engine::Material> buttonLockMate;
    // The price's ink: 0 when the cash covers it, 1 when it does not.
    glm::vec4 ValueColors[2] = {glm::vec4(1), glm::vec4(1)};

    // The drawings of each star, as whole numbers.
    void SetDrawingSize();
    // The drawings, then every card in the state it is in.
    void UpdataDrawingUi();
    // Builds the card list afresh; the tab bar's switch does too.
    void SetGameIllustratedHandbookItem();
    void SetRoleData();
    float GetFill() const;
    // The role's level-up: also pressed by the tutorial, with the popup it opened.
    void LvUpButtonClick();
    // Passes the gate the role stands at.
    void setLvUpButtonType();
    void PlayLevelEffect();
    // The gate tip and the button's red mark alone.
    void SetTopTip();
    static void SetStarActive(const std::vector<engine::Ref<engine::Object>>& stars, int count);
    // The map's handbook buttons' red points: RedShow, RedHide or RedRecompute; other types do nothing. Needs no
    // open popup.
    static void setRedImage(int type);
    // The first-tab mark that some card can be unlocked or levelled.
    void SetCardMark(bool shown);

    // The role's level, and the gate record at the gate area's level (null without one).
    int RoleLevel() const;
    const BdAreaLv* Gate() const;

    void ClickChildBtn(const std::string& name) override;

protected:
    void ProcessStart() override;
    void ProcessClose() override;
    void OnDestroy() override;
    // The book fills the screen: the world's cameras rest while it stands, also while it waits hidden for the
    // showcase.
    void OnEnable() override;
    void OnDisable() override;

private:
    void LookUpGate();
    void ShowGateTip();
    void ClearGateTip();
    bool GateHoldsNow() const;
    engine::CameraCover m_WorldCover;
    bool m_CoversWorld = false;
};
