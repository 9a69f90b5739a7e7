#pragma once
// A one-line text field: a press gives it the keyboard's focus, what is typed then goes into its text, Backspace
// takes the last character away, and Return, Escape or a press anywhere else lets the focus go. Its label shows the
// text with a caret while it has the focus, and a grey hint while it is empty.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/events/PointerHandlers.h"

#include <glm/glm.hpp>
#include <string>

namespace engine::ui {

class Text;

class InputField : public Component, public IPointerDownHandler {
public:
    // What the field takes: any character, or only what a whole number or a decimal number is written with.
    enum class Content { Any, Integer, Decimal };

    Ref<Text> label;
    std::string placeholder;
    glm::vec4 textColor{0.141f, 0.196f, 0.290f, 1};
    glm::vec4 placeholderColor{0.604f, 0.659f, 0.729f, 1};
    Content content = Content::Any;
    // At most this many characters (code points).
    int characterLimit = 32;
    // Raised when the focus goes, with the text as it stands.
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool Focused() const;
    void Focus();
    void Blur();
    // The field that has the focus, if any.
    static InputField* FocusedField();

    void OnPointerDown(const PointerEvent& e) override;
    void Update() override;

    // The characters of `typed` that a field of that kind takes after `current`, within the limit.
    static std::string Accept(Content content, const std::string& current, const std::string& typed, int limit);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Show();

    std::string text_;
    // The frame number of the press that focused it, so that the press itself does not let the focus go again.
    uint64_t focusFrame_ = 0;
};

} // namespace engine::ui
