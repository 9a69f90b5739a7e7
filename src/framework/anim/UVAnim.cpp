/*
 * OnStart settles which material to move and turns Timer from a delay into a game time. Update
 * then reads the offset from that material and writes it back, a little each frame or one entry of
 * OffsetVecs per step. Without a material the offset reads as zero and writes are dropped.
 */
#include "framework/anim/UVAnim.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/graphics/Graphic.h"

namespace VukFramework {

void UVAnim::OnStart()
{
    if (!UVMaterial) {
        if (IsUi) {
            // A copy of its own, so that other graphics sharing the material keep still.
            if (auto* graphic = object().Get<engine::ui::Graphic>(); graphic && graphic->GetMaterial()) {
                UVMaterial = graphic->GetMaterial()->Clone();
                graphic->SetMaterial(UVMaterial);
            }
        } else if (auto* renderer = object().Get<engine::MeshRenderer>()) {
            UVMaterial = renderer->MaterialInstance();
        }
    }
    Timer = engine::Time::Now() + Timer;
}

glm::vec2 UVAnim::Offset() const
{
    return UVMaterial ? UVMaterial->properties.GetTextureOffset(OffsetPropertyStr) : glm::vec2(0);
}

void UVAnim::SetOffset(glm::vec2 offset)
{
    if (UVMaterial)
        UVMaterial->SetTextureOffset(OffsetPropertyStr, offset);
}

void UVAnim::Update()
{
    if (!CanMove)
        return;
    // Timer is not consulted here, so a start delay holds back the stepped mode only. At 0.5 a
    // second, a 0.02 second frame and a factor of 2, the offset grows by 0.02.
    if (RatateDuration <= 0) {
        Multiple = IsSpeedUp ? SpeedUpFactor() : 1;
        SetOffset(Offset() + MoveOffset * engine::Time::Delta() * Multiple);
        return;
    }
    if (engine::Time::Now() <= Timer || OffsetVecs.empty())
        return;
    Timer = engine::Time::Now() + RatateDuration;
    // Wrapped before the read, since the increment below can leave the index equal to the size.
    OffsetIndex %= int(OffsetVecs.size());
    const glm::vec2 v = OffsetVecs[size_t(OffsetIndex)];
    ++OffsetIndex;
    SetOffset(IsAdd ? Offset() + v : v);
}

} // namespace VukFramework
