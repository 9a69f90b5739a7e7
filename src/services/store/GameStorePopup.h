#pragma once
// The shop: a scrolled list of sections (staff boxes, gems, cash, steel) with their rows, tabs that scroll to a
// section, the player's video tickets, and a bubble that tells what a box holds. It refreshes its rows whenever gems,
// tickets or the level change and after every rewarded video.

#include "engine/scene/Ref.h"
#include "engine/scene/Sequence.h"
#include "engine/ui/Forward.h"
#include "flow/StoreSections.h"
#include "framework/ads/AdsTypes.h"
#include "framework/popup/VukPopupBase.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

class GameStoreChildItem;

class GameStorePopup : public VukFramework::VukPopupBase, public StoreSections {
public:
    static constexpr const char* TemplatePath = "_Popup/GameStorePopup";
    static constexpr const char* CloseDetail = "StoreCloseDetail";
    // The box whose bubble shows its own picture and text.
    static constexpr const char* GrandBox = "20200";
    static constexpr const char* BoxDetailKey = "txt_store_pop_box_detail1";
    static constexpr const char* GrandDetailKey = "txt_store_pop_box_detail2";
    static constexpr const char* PictureMark = "??";
    static constexpr int Places = 6;
    enum Section { Top = 1, Boxes = 2, Gems = 4, Cash = 5, Steel = 6 };
    // A section shows this far below the top of the view.
    static constexpr float SectionInset = 200;
    static constexpr float RefreshDelay = 0.1f;

    int ShowType = Top;
    std::vector<engine::Ref<GameStoreChildItem>> Items;
    engine::Ref<engine::ui::Text> TicketText;
    engine::Ref<engine::ui::RectTransform> Content;
    engine::Ref<engine::ui::VerticalLayout> ContentLayout;
    // The visible height of the list, which the section positions are made for.
    float ViewHeight = 1455;
    // One root and one tab a place of the list; a place without a tab has an empty entry.
    std::vector<engine::Ref<engine::Object>> Contents, Btns;
    engine::Ref<engine::Object> DetailRoot, DetailInfo;
    engine::Ref<engine::ui::Text> DetailText;
    // The card pictures the bubble's text shows where it holds the marker, by the name its inline pictures take:
    // [0] for an ordinary box, [1] for the grand box.
    std::vector<std::string> CardSps;
    std::map<int, float> m_ShowPosDic;
    // How far above the middle of its row the bubble stands, in canvas units.
    float DetailLift = 190;

    int CurrentSection() const override { return ShowType; }
    void SetContentPos(int section) override;
    void ShowDetailInfo(GameStoreChildItem& row);
    void UpdateUi();
    // The scroll position of each place, from the places' heights in order (empty for a place that is hidden), the
    // layout's top and bottom padding together, its spacing and the visible height. Places near the end stop where
    // the list's end reaches the bottom of the view.
    static std::map<int, float> SectionPositions(const std::vector<std::optional<float>>& heights, float padding,
                                                 float spacing, float viewHeight);

    void ClickChildBtn(const std::string& name) override;
    void ClosePopup() override;
    void DestroyPopup() override;

protected:
    void ProcessStart() override;
    void ProcessShowFinished() override;

private:
    void ComputePositions();
    void MarkTabs();
    engine::Sequence PlaceDetail(engine::Ref<GameStoreChildItem> row);
    void OnRvResult(const VukFramework::AdsItemData& item, bool rewarded);
    void OnAssetChange(const std::string& asset, float change);
    void OnButtonPress(const std::string& name, bool down);
    void OnLevelUp(int previous, int now);
    bool listening_ = false;
    // The owner of the pending refresh after a video, so that a change of gems cancels it alone.
    engine::Ref<engine::Object> refresh_;
};
