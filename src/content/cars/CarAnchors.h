#pragma once
// Where each problem of a model shows: "_Car/Car_{id}_AnchorPaint" holds, per part of the car, the spots whose ray
// paints a mark, and "_Car/Car_{id}_AnchorBanJin" the spots of dents, lamps, wheels, engine-bay pieces and things on
// the ground, each with its tap box. A spot's right axis is its ray; it meets the inspected car and the map car alike.
// Child k of a part's group is the spot of a problem whose Index is k.

namespace content::cars {

void RegisterAnchors();

} // namespace content::cars
