/*
 * Builds the challenge path when the popup starts and works out the map button's red point again
 * when it closes. ProcessStart empties the scroll content, then walks the level table once, making
 * a card and, except after the last, a connector. PathTemplates gives the same left and right
 * order as a plain list, without making any objects.
 */
#include "acquisition/challenge/GameChallengeLevelPopup.h"

#include "acquisition/challenge/GameChallengeItem.h"
#include "data/GameData.h"
#include "data/meta/ChallengeLevelData.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/ScrollRect.h"
#include "flow/special/GameSpecialBtnView.h"
#include "framework/keys/VukKeys.h"

namespace {
// How long the list waits for its layout before it shows its top.
constexpr float LayoutWait = 0.01f;
} // namespace

// Three levels give left card, left-to-right, right card, right-to-left, left card: 2 * count - 1
// entries. Zero levels give an empty path.
std::vector<const char*> GameChallengeLevelPopup::PathTemplates(int count)
{
    std::vector<const char*> path;
    for (int i = 0; i < count; ++i) {
        const bool right = i % 2 == 1;
        path.push_back(right ? ItemRightPath : ItemLeftPath);
        if (i < count - 1)
            path.push_back(right ? RightToLeftPath : LeftToRightPath);
    }
    return path;
}

bool GameChallengeLevelPopup::AnyAwardToWin()
{
    for (const auto& [id, level] : GameData::Instance().AllChallengeLevelData)
        if (level && level->IsLock() && level->AwardGet())
            return true;
    return false;
}

// Does nothing when the map's button is not registered or has no red point.
void GameChallengeLevelPopup::SetRedImage()
{
    auto& buttons = VukFramework::VukKeys::SpBtnDic;
    auto it = buttons.find(VukFramework::SpecialBtnId::Challenge);
    if (it == buttons.end() || !it->second || !it->second->RedPoint)
        return;
    it->second->RedPoint->SetActive(false);
    if (AnyAwardToWin())
        it->second->RedPoint->SetActive(true);
}

void GameChallengeLevelPopup::ProcessStart()
{
    VukPopupBase::ProcessStart();
    ChangeCanvas(false, true, 1, -1);
    if (!ScrollRectContent)
        return;
    engine::Object& content = ScrollRectContent->object();
    content.DestroyChildren();
    itemNumber = 0;
    const auto& levels = GameData::Instance().AllChallengeLevelData;
    const int count = int(levels.size());
    for (const auto& [id, level] : levels) {
        const bool right = itemNumber % 2 == 1;
        engine::Object* card = engine::Resources::Instantiate(right ? ItemRightPath : ItemLeftPath, &content);
        if (itemNumber < count - 1)
            engine::Resources::Instantiate(right ? RightToLeftPath : LeftToRightPath, &content);
        // The level must be set before UpdateUI, which reads it. A card that could not be made
        // still advances itemNumber, so the sides keep alternating.
        if (auto* item = card ? card->Get<GameChallengeItem>() : nullptr) {
            item->levelData = level;
            card->SetActive(true);
            item->UpdateUI();
        }
        ++itemNumber;
    }
    // Both ends are 1, so nothing moves: the tween is only a short timer that sets the scroll
    // position to the top.
    engine::tween::Value(*this, 1.0f, 1.0f, LayoutWait, [this](float v) {
        if (scrollRect)
            scrollRect->SetVerticalNormalizedPosition(v);
    });
}

void GameChallengeLevelPopup::ProcessClose()
{
    VukPopupBase::ProcessClose();
    SetRedImage();
    ChangeCanvas(true, true, 1, -1);
}
