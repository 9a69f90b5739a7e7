#pragma once
// One of a list of options, shown by its label and changed a step at a time by the arrows beside it: the picker of a
// form where a drop-down list would cover the rows below it.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine::ui {

class Text;

class Choice : public Component {
public:
    Ref<Text> label;
    // Raised with the new index when a step or SetValue changes it.
    Event<int> onValueChanged;

    const std::vector<std::string>& options() const { return options_; }
    // New options; the value stays where it was when it is still one of them, else 0.
    void SetOptions(std::vector<std::string> options);
    int value() const { return value_; }
    // Brought into the options' range; out of range it is 0.
    void SetValue(int index);
    // The next or previous option, round from the last to the first.
    void Step(int by);
    // The text of the chosen option; empty without options.
    std::string Chosen() const;

protected:
    void OnStart() override { Show(); }

private:
    void Show();

    std::vector<std::string> options_;
    int value_ = 0;
};

} // namespace engine::ui
