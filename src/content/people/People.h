#pragma once
// The people of the map: customers, workers, their tools, shadows and bubbles, and the star effects of bought cars.

namespace content::people {
void Register();
}
