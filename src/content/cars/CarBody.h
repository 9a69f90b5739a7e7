#pragma once
// The painted body of a car, lofted from its shape's cross-section rings: one smooth skin with creases where the
// wheel arches are cut, where the cabin leaves the deck and round the wells, holes where the glass goes, and door
// seams drawn into the vertex colours. The panes cut out of it are handed back as the glass.

#include "content/cars/CarShape.h"

#include "engine/render/MeshBuilder.h"

namespace content::cars {

struct BodyBuild {
    engine::MeshBuilder paint; // uv0 laid out by BodyPaintRects
    engine::MeshBuilder glass; // each pane in a rectangle of its own
};

BodyBuild BuildBody(const CarShape& shape, Detail detail);
// The map body's outline, glass included, over a few of its cross-sections: the shape that casts its shadow.
engine::MeshBuilder BuildBodyShadow(const CarShape& shape);

} // namespace content::cars
