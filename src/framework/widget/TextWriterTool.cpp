/*
 * Limits how many characters of a label show and notes when the whole text is out.
 */
#include "framework/widget/TextWriterTool.h"

#include "engine/scene/Object.h"
#include "engine/ui/graphics/Text.h"

#include <algorithm>

namespace VukFramework {

namespace {
size_t CodePoints(const std::string& s)
{
    // UTF-8 continuation bytes have the form 10xxxxxx and are left out, so a three-byte character
    // counts once.
    return size_t(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

void TextWriterTool::Init(int start, int max)
{
    curIndex = start;
    maxLength = max;
    // Cleared before SetIndex, which can set the flag but does not clear it.
    Finished = false;
    SetIndex(start);
}

void TextWriterTool::SetIndex(int i)
{
    curIndex = i;
    auto* text = object().Get<engine::ui::Text>();
    if (!text)
        return;
    const int shown = std::max(curIndex, 0);
    text->SetVisibleCount(shown);
    if (size_t(shown) >= CodePoints(text->PlainText()))
        Finished = true;
}

} // namespace VukFramework
