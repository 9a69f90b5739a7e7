#pragma once
// What the storage lot and the license office share: cars wait there as records, not in bays, so both count their
// places and their waiting records the same way, each keeping the counts until its next change.

#include <memory>
#include <vector>

class CarData;
class PipelineArea;

namespace WaitingLot {

// The records waiting for the area, in the order of `key`, ties in the car list's order; none without the area.
std::vector<std::shared_ptr<CarData>> Cars(const PipelineArea* area, int CarData::*key);
// The area's places, read from its level once and kept in `cache`.
int Slots(const PipelineArea* area, int& cache);

} // namespace WaitingLot
