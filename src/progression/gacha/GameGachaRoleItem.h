#pragma once
// One employee of the staff roster. A hired one shows its portrait on the frame of its rarity, its stars, and its
// cards against those the next level needs, as a bar while short and as a breathing level-up button once enough;
// one not yet hired shows a greyed portrait.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {
class Material;
} // namespace engine
class GameGachaPopup;
class SpecialEmployee;

class GameGachaRoleItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_Popup/GameGachaRoleItem";
    static constexpr int MaxLv = 6;

    std::shared_ptr<SpecialEmployee> roleData;
    // Shown while the employee is hired.
    engine::Ref<engine::Object> LockContent;
    engine::Ref<engine::ui::Image> roleBackground, Fill;
    engine::Ref<engine::Object> RedTipImage, leverUpButton;
    // Shown while the employee is not hired.
    engine::Ref<engine::Object> UnlockContent;
    engine::Ref<engine::ui::Text> roleName, roleSize;
    engine::Ref<engine::ui::Image> roleImage, UnlockRoleImage;
    engine::Ref<engine::Object> LvMaxTip;
    std::vector<engine::Ref<engine::Object>> stars;
    // By rarity: index 1 rare, 2 epic, 3 legend.
    std::vector<std::shared_ptr<engine::ui::Sprite>> roleBgSprite;
    // Index 0 rare, 1 epic, 2 legend.
    std::vector<glm::vec4> roleTypeTextColor;
    std::shared_ptr<engine::Material> lockMate;

    // The open staff popup, or none.
    GameGachaPopup* gachaPopup() const;

    void SetRoleDate(std::shared_ptr<SpecialEmployee> data);
    // Not at the top level and holding the cards of the next.
    bool isLvUP() const;
    // The row's level-up button: the one level-up popup, for this row.
    void RoleLvUp();
};
