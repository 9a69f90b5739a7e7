// The game, in its window. It takes no options: scripted runs use dunmere-play.

#include "app/Game.h"
#include "engine/platform/Application.h"

int main()
{
    app::StartEarly();
    return engine::Application::Run({}, app::Boot);
}
