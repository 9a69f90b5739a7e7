/*
 * Holds the options and a chosen index, and writes the chosen text to the label after each change.
 */
#include "engine/ui/input/Choice.h"

#include "engine/ui/graphics/Text.h"

namespace engine::ui {

void Choice::SetOptions(std::vector<std::string> options)
{
    options_ = std::move(options);
    // The index is kept, not the text, and no event is raised.
    if (value_ < 0 || value_ >= int(options_.size()))
        value_ = 0;
    Show();
}

void Choice::SetValue(int index)
{
    if (index < 0 || index >= int(options_.size()))
        index = 0;
    if (index == value_)
        return;
    value_ = index;
    Show();
    onValueChanged(value_);
}

void Choice::Step(int by)
{
    const int n = int(options_.size());
    if (n == 0)
        return;
    // Adding n handles negative remainders: of 3 options, stepping -1 from 0 gives -1, then 2.
    SetValue(((value_ + by) % n + n) % n);
}

std::string Choice::Chosen() const
{
    return value_ < int(options_.size()) ? options_[size_t(value_)] : std::string();
}

void Choice::Show()
{
    if (Text* shown = label.Get())
        shown->SetText(Chosen());
}

} // namespace engine::ui
