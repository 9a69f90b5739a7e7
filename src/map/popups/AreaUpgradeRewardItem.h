#pragma once
// A reward marker on the plant's star bar: one area level of the star at its place on the bar, with the cash and
// gems that reaching it pays, and its star lit once the level is reached.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

class BdAreaLv;

class AreaUpgradeRewardItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/AreaUpgradeRewardItem";

    std::shared_ptr<BdAreaLv> SelfAreaLv;
    engine::Ref<engine::ui::Image> Star;
    engine::Ref<engine::ui::Text> CashText, GemText, ExpText;
    // 0: a level still ahead, 1: reached.
    std::vector<std::string> StarSprites;

    static AreaUpgradeRewardItem* Created(engine::Object& parent);
    void UpdateShow(bool reached, float cash, float gem, float x, float y, int exp);
    glm::vec3 GetRewardPos() const;
};
