/*
 * Funnels the pointer handlers into Press and Drag, which tell the code callback first, then the
 * bound event, and only then store the new state.
 */
#include "framework/input/GameOperationControl.h"

#include "engine/ui/graphics/Image.h"

namespace VukFramework {

void GameOperationControl::Drag(int phase, const engine::ui::PointerEvent& e)
{
    if (OnDragEvent)
        OnDragEvent(phase, e);
    // Listeners that ask DragState during the call still get the previous phase, as m_DragState is
    // written afterwards.
    EventDrag.Raise(SelfName, phase, e);
    m_DragState = phase;
}

void GameOperationControl::Press(bool down, const engine::ui::PointerEvent& e)
{
    if (OnPressEvent)
        OnPressEvent(down, e);
    EventPress.Raise(SelfName, down, e);
    m_Press = down;
    ShowSprites(down ? StatePress : StateNormal);
}

void GameOperationControl::ShowSprites(const std::vector<std::shared_ptr<engine::ui::Sprite>>& sprites)
{
    // Images beyond the sprite list keep what they show.
    for (size_t i = 0; i < StateImage.size() && i < sprites.size(); ++i)
        if (StateImage[i])
            StateImage[i]->SetSprite(sprites[i]);
}

} // namespace VukFramework
