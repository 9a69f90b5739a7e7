#pragma once
// The main role on the map's display: its portrait with its stars and level. It draws itself when it is made and
// again whenever the handbook closes.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <vector>

class GameRoleStarShow : public engine::Component {
public:
    static inline engine::Ref<GameRoleStarShow> instance;

    std::vector<engine::Ref<engine::Object>> stars;
    engine::Ref<engine::ui::Text> RoleLevelText;

    void SetRoleStar();

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
