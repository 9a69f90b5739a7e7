// The roster on a sheet of its own, for the popup gallery: the groups and cards as the staff popup lists them.

#include "content/gacha/RosterContent.h"
#include "content/gacha/RosterLooks.h"
#include "content/kit/Kit.h"
#include "content/popups/PopupParts.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/ui/events/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "progression/gacha/GameGachaRoleClassifyItem.h"
#include "progression/gacha/GameGachaRoleItem.h"
#include "progression/gacha/GameGachaRoster.h"

namespace content::gacha {

namespace {

// Shows the roster on a sheet by itself, filled by the game's own BuildRoster. The sheet's builder
// makes a scroll list and hands its content object to this component, which fills it on start and
// holds the resulting groups and rows as members. Without a content object it does nothing and the
// list stays empty.
class RosterSheet : public engine::Component {
public:
    engine::Ref<engine::Object> content;

protected:
    void OnStart() override
    {
        if (content)
            ::gacha::BuildRoster(nullptr, *content, groups_, rows_);
    }

private:
    std::map<std::string, engine::Ref<GameGachaRoleClassifyItem>> groups_;
    std::vector<engine::Ref<GameGachaRoleItem>> rows_;
};

void BuildSheet(engine::Object& root)
{
    auto [popup, body] =
        kit::Sheet<kit::VukPopupBase>(root, {.title = "txt_gallery_roster", .width = 880, .height = 1160});
    auto& scroll = content::popups::ScrollList(body, {RosterWidth + 40, 1000}, RosterWidth);
    // The content's height follows the groups and cards added to it, so the list can scroll past
    // its 1000 high window.
    scroll.content->object().Add<engine::ui::ContentSizeFitter>().verticalFit = engine::ui::FitMode::PreferredSize;
    root.Add<RosterSheet>().content = &scroll.content->object();
}

} // namespace

void RegisterRosterSheet()
{
    engine::Resources::RegisterTemplate(RosterSheetPath, BuildSheet);
}

} // namespace content::gacha
