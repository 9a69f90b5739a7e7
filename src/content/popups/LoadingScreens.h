#pragma once
// The two loading screens: the title screen of the first switch (logo, a car on its stand, tips, the start button
// and the age notice) and the tip screen of every later switch.

namespace content::popups {

void RegisterLoadingScreens();

} // namespace content::popups
