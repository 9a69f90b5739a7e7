#pragma once

namespace content::people {
// The bubbles over cars, customers and workers.
void RegisterBubbles();
} // namespace content::people
