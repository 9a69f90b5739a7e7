// The game manager's way into the shop, which the shortage offers, the offline takings, the staff level-up and the
// tutorial take.

#include "flow/GameManager.h"

#include "engine/scene/Object.h"
#include "flow/StoreSections.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/popup/VukDialogManager.h"
#include "framework/popup/VukPopupBase.h"

namespace {

constexpr float TipHeight = 550;

} // namespace

void GameManager::GoToStore(int section, const std::string& tip)
{
    auto* open = StorePopup && StorePopup->State() != VukFramework::PopupState::Destroyed
                     ? dynamic_cast<StoreSections*>(StorePopup.Get())
                     : nullptr;
    if (!open) {
        auto* dialogs = VukFramework::VukDialogManager::Instance;
        if (!dialogs)
            return;
        auto* shop = dialogs->CreateNewDialog(StorePath, false, true).Get<VukFramework::VukPopupBase>();
        if (auto* sections = dynamic_cast<StoreSections*>(shop)) {
            sections->SetContentPos(section);
            // Held at once, so that a second call in this frame finds the shop it opened.
            StorePopup = shop;
        }
        return;
    }
    if (open->CurrentSection() != section)
        open->SetContentPos(section);
    else if (!tip.empty())
        VukFramework::VukTipMessage::Show(tip, {}, TipHeight);
}
