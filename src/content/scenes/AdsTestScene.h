#pragma once
// A bench for rewarded videos: the services running, a rewarded button with its ticket badge, a button that adds a
// ticket, and counters of the rewards granted and forfeited.

namespace content::scenes {

constexpr const char* AdsTestSceneName = "AdsTest";

void RegisterAdsTest();

} // namespace content::scenes
