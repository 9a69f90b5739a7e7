#pragma once
// One collection set as a row of the collection popup: while it is collected, its pieces (owned ones in colour with
// a red point while their gems wait) and the unlock button once every piece is owned; once unlocked, the set's
// picture, its description and the bonus now in force. Unlocking also pays every piece's waiting gems.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CollectPropGLD;
class PropData;

class GameCollectPropItem : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameCollectPropItem";
    // The piece's icon that the row makes once for each of its set's pieces.
    static constexpr const char* IconTemplatePath = "_ChildItem/GameCollectPropIcon";
    static constexpr const char* RewardPopupPath = "_Popup/GameCollectRewardPopup";
    static constexpr const char* GemReason = "收集物品奖励";
    static constexpr const char* OwnedProgress = "<color=#5ADA18>1/1</color>";
    static constexpr const char* MissingProgress = "0/1";
    static constexpr int Complete = 1, Unlocked = 2;

    std::shared_ptr<CollectPropGLD> SelfConfig;
    // Its first child is the look of a piece's icon.
    engine::Ref<engine::Object> IconParent;
    engine::Ref<engine::Object> Root1, Root2, UnlockBtn, RedPoint;
    engine::Ref<engine::ui::Image> Icon, UnlockImg;
    engine::Ref<engine::ui::Text> NameText, DesText, SimpleDesText, AttributeText, AttributeText2;
    // Piece id -> its icon, in the set's order; made once for the row.
    std::vector<std::pair<int, engine::Ref<engine::Object>>> CollectItems;

    static GameCollectPropItem* Created(engine::Object& parent);
    void InitConfig(std::shared_ptr<CollectPropGLD> set);
    void UpdateUi();
    void UpdateCollectItems();
    void ChildClick(int propId);
    void ClickChildBtn(const std::string& name);

    // "More cars stop for you: +5%": the bonus's text and its strength in whole percent.
    static std::string BonusText(const CollectPropGLD& set);
    // The first owned prop of that id, which alone carries the id's gem reward; null when none is owned.
    static std::shared_ptr<PropData> FirstOwned(int propId);
    // Pays a piece's gems once: false when it is not owned or was paid already. The gems fly from `from`.
    static bool PayPiece(int propId, const engine::Object* from);
    // Unlocks a complete set and pays its pieces' waiting gems; false unless the set was complete.
    static bool Unlock(const CollectPropGLD& set,
                       const std::vector<std::pair<int, engine::Ref<engine::Object>>>& icons);
};
