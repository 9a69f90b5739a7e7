#pragma once
// Where one ad placement stands between requests and callbacks. The numbers are fixed.

namespace VukFramework {

enum class VukAdsStatus { ShouldShow = 0, InRequest = 10, Loaded = 20, LoadFailed = 31, Closed = 41, InPlay = 50 };

} // namespace VukFramework
