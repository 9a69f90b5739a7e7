/*
 * Writes the group's count, such as "2/5"; the counter and the list must be updated first.
 */
#include "progression/gacha/GameGachaRoleClassifyItem.h"

#include "engine/core/Format.h"
#include "engine/ui/graphics/Text.h"
#include "framework/util/ViewRefs.h"

void GameGachaRoleClassifyItem::SetClassifySize()
{
    VukFramework::views::SetText(ClassifySize, engine::Format("{0}/{1}", UnlockClassifyCount, ClassifyItems.size()));
}
