/*
 * Edits a line of text from the frame's typed input while the field has the focus. One reference
 * shared by all fields says which one that is; Focus and Blur move it and switch the system's text
 * input with it. Update handles ending keys and presses first, then Backspace, then typing
 * filtered by Accept, and Show mirrors the result in the label.
 */
#include "engine/ui/input/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/graphics/Text.h"

#include <SDL.h>

namespace engine::ui {
namespace {

Ref<InputField> focused;

bool Continuation(char c)
{
    // UTF-8 bytes of the form 10xxxxxx continue a character: in C3 A9 only the second byte does.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

int CodePoints(const std::string& s)
{
    int n = 0;
    for (char c : s)
        n += Continuation(c) ? 0 : 1;
    return n;
}

void DropLast(std::string& s)
{
    // Removes the continuation bytes and then the lead byte, so a whole character goes at once.
    while (!s.empty() && Continuation(s.back()))
        s.pop_back();
    if (!s.empty())
        s.pop_back();
}

bool Takes(InputField::Content content, const std::string& current, char c)
{
    switch (content) {
    case InputField::Content::Any: return static_cast<unsigned char>(c) >= 0x20 && c != 0x7F;
    case InputField::Content::Integer: return (c >= '0' && c <= '9') || (c == '-' && current.empty());
    case InputField::Content::Decimal:
        return (c >= '0' && c <= '9') || (c == '-' && current.empty()) ||
               (c == '.' && current.find('.') == std::string::npos);
    }
    return false;
}

void KeyboardShown(bool shown)
{
    // The system's keyboard (and input method) comes up on a phone only while a field has the focus.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return;
    if (shown)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

} // namespace

std::string InputField::Accept(Content content, const std::string& current, const std::string& typed, int limit)
{
    // Each character is tested against the text including those just taken: in a Decimal field
    // holding "1", typing ".5.2" yields ".52".
    std::string taken, result = current;
    for (size_t i = 0; i < typed.size();) {
        size_t end = i + 1;
        while (end < typed.size() && Continuation(typed[end]))
            ++end;
        const std::string character = typed.substr(i, end - i);
        i = end;
        // The limit counts characters, not bytes.
        if (CodePoints(result) >= limit)
            break;
        if (character.size() == 1 && !Takes(content, result, character[0]))
            continue;
        if (character.size() > 1 && content != Content::Any)
            continue;
        result += character;
        taken += character;
    }
    return taken;
}

void InputField::SetText(std::string text)
{
    // Text set from code does not pass through Accept, which filters typing only.
    text_ = std::move(text);
    Show();
}

bool InputField::Focused() const
{
    return focused.Get() == this;
}

InputField* InputField::FocusedField()
{
    return focused.Get();
}

void InputField::Focus()
{
    if (Focused())
        return;
    // The other field must blur while it still holds the focus, or its Blur would return early and
    // onEndEdit would not be raised. Its keyboard stop also has to come before the start below.
    if (InputField* other = focused.Get())
        other->Blur();
    focused = this;
    focusFrame_ = Time::Frame();
    KeyboardShown(true);
    Show();
}

void InputField::Blur()
{
    if (!Focused())
        return;
    // The focus is released first, so Show drops the cursor and a handler of onEndEdit may focus
    // another field.
    focused = nullptr;
    KeyboardShown(false);
    Show();
    onEndEdit(text_);
}

void InputField::OnPointerDown(const PointerEvent&)
{
    Focus();
}

void InputField::Update()
{
    if (!Focused())
        return;
    // Both keys keep the text as it stands; Escape does not restore the earlier one.
    if (Input::KeyDown("Return") || Input::KeyDown("Escape")) {
        Blur();
        return;
    }
    // A press elsewhere lets the focus go; the press that gave it is this frame's own.
    if (focusFrame_ != Time::Frame())
        for (const Finger& f : Input::Fingers())
            if (f.began) {
                Blur();
                return;
            }
    bool changed = false;
    if (Input::KeyDown("Backspace") && !text_.empty()) {
        DropLast(text_);
        changed = true;
    }
    if (const std::string& typed = Input::Typed(); !typed.empty()) {
        const std::string taken = Accept(content, text_, typed, characterLimit);
        text_ += taken;
        changed = changed || !taken.empty();
    }
    if (changed)
        Show();
}

void InputField::OnStart()
{
    Show();
}

void InputField::OnDestroy()
{
    // Gives up the focus without raising onEndEdit or touching the label.
    if (Focused()) {
        focused = nullptr;
        KeyboardShown(false);
    }
}

void InputField::Show()
{
    Text* shown = label.Get();
    if (!shown)
        return;
    if (text_.empty() && !Focused()) {
        shown->SetText(placeholder);
        shown->SetColor(placeholderColor);
    } else {
        // The cursor bar is added to the label alone and does not enter text_.
        shown->SetText(Focused() ? text_ + "|" : text_);
        shown->SetColor(textColor);
    }
}

} // namespace engine::ui
