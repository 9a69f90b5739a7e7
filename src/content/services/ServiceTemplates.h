#pragma once
// The service template that the first scene's start-up root creates once per process, and the analytics adapters'
// template that the analytics service creates under itself.

namespace content::services {

constexpr const char* ServicePrefab = "GameServicePrefab";

void RegisterServices();

} // namespace content::services
