#pragma once
// One row of the shop: a catalogue item with its name, amount, icon, description and buttons. It sells the item for
// gems, gives a box free once a day and any row for rewarded videos up to its daily limit, three minutes apart, and
// pays the goods. A box row draws staff cards from its box's saved list of a hundred pre-rolled ids, shows them in
// the reveal with the cash the box gives, and pays that cash as the reveal closes.

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "progression/gacha/GachaDraws.h"

#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

namespace VukFramework {
class VukAdsBtnRv;
} // namespace VukFramework
class GachaData;
class GameGachaGetPopup;
class GameStoreItem;
class GameStorePopup;

class GameStoreChildItem : public engine::Component {
public:
    static constexpr int RvCooldownMinutes = 3;
    static constexpr const char* RvPrefix = "内容_RV";
    static constexpr const char* GainReason = "购买{0}获得";
    static constexpr const char* SpendReason = "购买{0}消耗";
    // What the analytics event calls an opening: for gems, or free and for a video.
    enum BoxEvent { GemOpening = 1, FreeOpening = 3 };
    // While the tutorial's free box is under way (up to this step) it gives these two cards.
    static constexpr int TutorialBoxStep = 84009;
    static constexpr const char* TutorialCard = "10000";
    // Whether a tutorial stage runs; the tutorial connects it.
    static inline std::function<bool()> TutorialRuns = [] { return false; };

    engine::Ref<GameStorePopup> Popup;
    std::string StoreId;
    std::shared_ptr<GameStoreItem> SelfItem;
    engine::Ref<engine::ui::Image> Icon, LightIcon, RewardIcon;
    engine::Ref<engine::ui::Text> NameText, RewardText, DesText, GemPriceText, RvCntText;
    engine::Ref<engine::Object> GemPriceBtn, FreeBtn;
    engine::Ref<VukFramework::VukAdsBtnRv> RvBtn;
    // The small play mark inside the video button's caption.
    engine::Ref<engine::Object> RvCntIcon;
    // The gem price as it reads when the player can pay it, and when not.
    glm::vec4 PriceColor{1, 1, 1, 1}, ShortColor{0.94f, 0.32f, 0.31f, 1};
    // Where the video button's caption stands with its play mark and without it.
    glm::vec2 CaptionWithIcon{15, 8}, CaptionAlone{0, 8};
    // [0] the video button available, [1] not.
    std::vector<std::shared_ptr<engine::ui::Sprite>> BtnSps;
    // [0] the box shut, [1] open.
    std::vector<std::shared_ptr<engine::ui::Sprite>> IconSps;

    bool m_CanRvGet = false;
    bool m_CanRvClick = false;
    float m_RvTimeCount = 0;
    engine::TimeSpan m_RvTimeSpan;
    // The row's copy of its box's saved list; loaded at the first opening.
    std::vector<std::string> BoxList;

    void Init(GameStorePopup& popup);
    void UpdateUi();
    void ClickChildBtn(const std::string& name);
    void OnRvResult(bool rewarded);
    void Update() override;

    // The box gacha. GachaOpen draws the cards of one opening and shows them; the rest roll and read the saved list.
    void GachaOpen(const std::string& boxId, int eventType);
    // Rolls and saves a new list of `size` ids for the row's box, its pointer at 0; returns the saved text.
    static std::string InitGachaList(const GachaData& box, int size);
    // The rarity of each place: true for epic. The box's saved epic pity counts on from list to list.
    static std::vector<bool> GetGachaValue(const GachaData& box, int size);
    // The weighted pick: the drawn id falls to weight 1 and every other gains 1.
    static std::string GetId(gacha::Weights& table, float& total);
    // The next `count` cards from `list`, advancing the saved pointer and rolling a new list at its end.
    static std::vector<std::string> DrawCards(const GachaData& box, std::vector<std::string>& list, int count);
    // The saved list of a box, rolled anew when it is missing, used up or not a list of known staff.
    static std::vector<std::string> LoadList(const GachaData& box);

    // The saved list and pointer of a box.
    static std::string ListKey(const std::string& boxId);
    static std::string PointerKey(const std::string& boxId);

    // Whether the video button may be pressed now, and the caption it shows.
    bool RvAvailable() const { return m_CanRvGet && m_CanRvClick; }

private:
    void DescribeTime();
    void ShowAmount();
    void UpdateRvBtn();
    void ShowCountdown();
    void BuyForGems();
    void OpenBox();
    // Pays a currency row's goods with their flight to the bar.
    void PayGoods();
    std::string Reason(const char* pattern) const;

    engine::Ref<GameGachaGetPopup> reveal_;
};
