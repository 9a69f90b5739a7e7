/*
 * A click clears four record files through VukUtility, then turns off the enableUiTouch flag and
 * last shows a localized message. EraseSavedGame is static, so the erasing can be done without a
 * button; the message belongs to the click alone.
 */
#include "debug/VukResetButton.h"

#include "data/GameData.h"
#include "framework/VukEvents.h"
#include "framework/layer/VukTipMessage.h"
#include "framework/localization/GameLocalization.h"
#include "framework/save/VukPlayerPrefs.h"

namespace {

// The messages' record file, the game's own as the other three are.
constexpr const char* MessageRecordFile = "mesrecf.rec";

} // namespace

void VukResetButton::EraseSavedGame()
{
    VukFramework::VukUtility::ClearSavedRecord(
        {GameData::CarRecordFile, GameData::SlotRecordFile, GameData::PropRecordFile, MessageRecordFile});
    VukFramework::VukEvents::enableUiTouch = false;
}

void VukResetButton::OnBtnClickEvent()
{
    EraseSavedGame();
    VukFramework::VukTipMessage::Show(VukFramework::GameLocalization::Get("txt_debug_erased"));
}
