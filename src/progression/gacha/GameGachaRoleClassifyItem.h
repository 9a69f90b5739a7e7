#pragma once
// One group of the staff roster: the employees who work in one kind of area, under a title that counts how many of
// them are hired.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <vector>

class GameGachaRoleItem;

class GameGachaRoleClassifyItem : public engine::Component {
public:
    engine::Ref<engine::ui::Text> ClassifyText, ClassifySize;
    int UnlockClassifyCount = 0;
    std::vector<engine::Ref<GameGachaRoleItem>> ClassifyItems;
    // The grid of the group's rows; the header's own is the template each group copies.
    engine::Ref<engine::Object> Content;

    // "hired/rows".
    void SetClassifySize();
};
