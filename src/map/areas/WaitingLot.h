#pragma once
// What the storage lot and the license office share: cars wait there as records, not in bays, so both count their
// places and their waiting records the same way, keep the counts until the next change of a car's state, and show
// them on the building as "cars/places".

#include "engine/ui/Forward.h"
#include "map/areas/PipelineArea.h"

#include <memory>
#include <vector>

class CarData;
enum class CarStateType : int;

class WaitingLot : public PipelineArea {
public:
    engine::Ref<engine::ui::Text> StorageCountText;

    void ProcessStart() override;
    void ProcessDestroy() override;
    void UpdateState() override;
    void UpdateLockState(int effect) override;

    // The records waiting here, in the lot's own order, ties in the car list's order.
    std::vector<std::shared_ptr<CarData>> Waiting() const;
    // The waiting records, counted again when the kept count reads 0.
    int WaitingCount();
    // The places, read from the level when the kept number reads 0.
    int Places();
    void UpdateCountText();

protected:
    // `order` is the record's field that decides who leaves first.
    explicit WaitingLot(int CarData::*order) : order_(order) {}
    // Counts the waiting records again, and redraws the text when the count moved.
    void Recount();

private:
    void OnChangeCarState(CarStateType state, const std::string& areaId);

    int CarData::*order_;
    int places_ = 0;
    int cars_ = 0;
};
