#pragma once
// How a car object is built, by where it is shown. The number is what callers pass and tests name.

enum class CarBuildKind : int {
    None = 0,       // the object alone, not built
    Finish = 1,     // the identification-finish popup: the part's own texture size, problems shown
    View = 2,       // traffic and passing cars, the show scene: no colliders, no problems
    Inspection = 3, // the identification popup: 2048-pixel paint, engine bay and its problems
    MapCar = 4,     // a dealership car on the map: 256-pixel paint, the map's lighter set of problems
};
