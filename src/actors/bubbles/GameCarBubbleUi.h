#pragma once
// The bubble over a map car. It can show a progress bar, a dialog line, the repair icons, a price tip, a show tip, a
// waiting icon, a countdown and an emoji, but only the most important of what is switched on is visible. Its owner
// moves it to the car each frame while something shows.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui
class CarData;
enum class InfoType : int;

class GameCarBubbleUi : public engine::Component {
public:
    static constexpr const char* TemplatePath = "_ChildItem/GameCarBubbleUi";
    // The parts, in the order of Groups and ShowUis.
    enum Part {
        Progress = 0,
        Dialog = 1,
        RepairInfo = 2,
        SellTip = 3,
        ShowTip = 4,
        Wait = 5,
        Countdown = 6,
        Emoji = 7
    };

    std::shared_ptr<CarData> SelfData;
    engine::Ref<engine::Object> ShowRoot, RepairInfoRoot;
    engine::Ref<engine::Object> FollowTarget;
    engine::Ref<engine::ui::Text> DialogText, SellPriceText, TimeText;
    std::vector<engine::Ref<engine::ui::Image>> RepairTypeImage;
    engine::Ref<engine::ui::Image> ProgressBar, ProgressIcon;
    engine::Ref<engine::ui::Image> DialogBg, SellBg, ShowBg, TimeBg;
    engine::Ref<engine::ui::Image> WaitIcon;
    int ShowState = 0;
    std::array<engine::Ref<engine::ui::CanvasGroup>, 8> Groups;
    std::array<bool, 8> ShowUis{};

    static GameCarBubbleUi* Created(engine::Object& parent);
    void OnUpdate();
    void ChangeShowUis(int index, bool on);
    bool IsShown(Part part) const { return ShowUis[part]; }

    void ShowDialogText(const std::string& text, float delay);
    void HideDialog();
    void ChangeEmoji(bool on, float delay);
    void ShowAngerDialog();
    void SetEmojiAnim();
    void ChangeProgress(bool on);
    void UpdateProgress(float value, float total, float speed, bool force);
    void UpdateProgressIcon(InfoType kind);
    void UpdateProgressIcon(const std::string& infoId);
    static std::string GetRepairIcon(InfoType kind);
    static std::string GetInfoIcon(const std::string& infoId);
    void ShowCollectionInfo();
    void ChangeSellTip(bool on);
    void UpdateSellText();
    void ChangeTimeTip(bool on, int seconds);
    void UpdateTimeText(int seconds);
    static std::string TimeTextOf(int seconds);
    void ChangeShowTip(bool on);
    void ChangeWaitInfo(bool on, const std::string& infoId);
    void ChangeWaitInfo(bool on, InfoType kind);

protected:
    void OnDestroy() override;

private:
    InfoType m_ShowType{};
    std::string m_ShowInfoId;
    void SetIcon(engine::ui::Image* image, const std::string& path);
};
