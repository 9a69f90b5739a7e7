#pragma once
// A message sink for developers. With the on-screen log switched on it keeps the last messages and draws them in
// the top left corner over everything; with only the analytics log on it writes them to the error log; otherwise
// it drops them. The ad adapter reports each step of its work here.

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Forward.h"

#include <deque>
#include <string>

class VukOnGUIDebug : public engine::Component {
public:
    static constexpr size_t MaxMessages = 21;
    static constexpr float TopGap = 100;
    static constexpr int SortingOrder = 30000;
    static constexpr float FontSize = 30;

    static inline VukOnGUIDebug* Instance = nullptr;
    // Oldest first.
    std::deque<std::string> MessageList;

    static void Log(const std::string& message);
    template <class T>
    static void Log(const T& message)
    {
        Log(ToText(message));
    }
    static void HideLog();

    void AddMessage(const std::string& message);
    // The lines as drawn: the non-empty messages, oldest at the top.
    std::string Shown() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    template <class T>
    static std::string ToText(const T& message)
    {
        if constexpr (std::is_convertible_v<T, std::string>)
            return std::string(message);
        else
            return std::to_string(message);
    }
    engine::Ref<engine::ui::Text> label_;
};
