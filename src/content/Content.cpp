#include "content/Content.h"

#include "content/sounds/Sounds.h"

namespace content {

void RegisterAll()
{
    sounds::Register();
}

} // namespace content
