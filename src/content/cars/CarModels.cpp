/*
 * Holds the car models as a constant table and hands it out whole or one row at a time. Rows are
 * filled by position, so their values must follow the order of the fields in CarModel, and a row
 * that stops early takes that struct's defaults for the rest. CarModels gives a view of the table
 * and FindCarModel a pointer into it, so both lead to the same rows and nothing is copied. Ids
 * must be unique, since the look-up stops at the first match and the mesh caches and mesh paths
 * are keyed by id.
 */
#include "content/cars/CarModels.h"

#include <array>

namespace content::cars {
namespace {

using F = Family;
using R = RimStyle;
using G = GrilleStyle;
using L = LampStyle;

// These three are rim colours, given in the last field but one. Chrome here is only a colour: the
// strips and bright lamp rims come from the separate flag that ends the row, so a row wanting both
// writes Chrome, true. As fields go by position, a row that sets its rim colour must also spell
// out the trim before it, even when that is the default, as 10310 does with "#2B2F38".
constexpr const char* Chrome = "#DCE2EA";
constexpr const char* Graphite = "#3A4049";
// Gold does not imply the chrome flag: 10608 sets both, while 10607 stops at the colour and so
// keeps chrome false.
constexpr const char* Gold = "#D9B45A";

// The second digit after "10" is the star. Cheap models are tall and plain on steel wheels; dearer ones sit lower
// and wider on bigger, brighter rims.
constexpr std::array Models{
    // clang-format off
    CarModel{10101, "Pellam", "Pip", F::Hatchback, 1, false, false, 1, 1, 1, 1, R::Steel, G::Slats, L::Round, "#F2C14E"},
    CarModel{10102, "Pellam", "Button", F::City, 1, false, false, 1, 1, 1, 1, R::Steel, G::Slats, L::Round, "#7FC8A9"},
    CarModel{10104, "Tolliver", "Courier", F::Van, 1, false, false, 1, 1, 1, 1, R::Steel, G::Slats, L::Square, "#F4F1EA"},
    CarModel{10107, "Pellam", "Dot", F::City, 1, false, false, 0.97f, 0.98f, 1.02f, 1, R::Steel, G::Mesh, L::Round, "#F0524F"},
    CarModel{10110, "Corvane", "Ember", F::Hatchback, 1, false, false, 1.02f, 1, 0.98f, 1, R::Steel, G::Slats, L::Square, "#5B8DEF"},
    CarModel{10111, "Tolliver", "Parcel", F::Van, 1, false, false, 0.96f, 0.98f, 0.97f, 1, R::Steel, G::Mesh, L::Round, "#F28C28"},

    CarModel{10202, "Corvane", "Linden", F::Saloon, 2, false, false, 1, 1, 1, 1, R::FiveSpoke, G::Slats, L::Square, "#8FB3D9"},
    CarModel{10207, "Corvane", "Rambler", F::Estate, 2, false, false, 1, 1, 1, 1, R::Steel, G::Slats, L::Square, "#6E8B5E"},
    CarModel{10210, "Auren", "Spark", F::City, 2, true, false, 1, 1, 1, 1, R::Turbine, G::Closed, L::Slim, "#E9F1F4"},
    CarModel{10211, "Tolliver", "Furrow", F::Pickup, 2, false, false, 1, 1, 1, 1, R::Steel, G::Slats, L::Square, "#B5473A"},
    CarModel{10212, "Pellam", "Skipper", F::Hatchback, 2, false, false, 1, 1, 0.98f, 1.03f, R::FiveSpoke, G::Mesh, L::Wrap, "#8E6FD8"},
    CarModel{10213, "Tolliver", "Shuttle", F::Van, 2, false, false, 1.02f, 1, 1.03f, 1, R::FiveSpoke, G::Slats, L::Square, "#3FA7D6"},

    CarModel{10310, "Corvane", "Regent", F::Saloon, 3, false, false, 1.02f, 1.01f, 0.98f, 1.03f, R::MultiSpoke, G::Crest, L::Wrap, "#2E4A7D", "#2B2F38", Chrome, true},
    CarModel{10311, "Marren", "Voyager", F::Estate, 3, false, false, 1.02f, 1, 1, 1.03f, R::FiveSpoke, G::Mesh, L::Wrap, "#B9BCBF"},
    CarModel{10312, "Auren", "Glow", F::Hatchback, 3, true, false, 1, 1.01f, 0.98f, 1.04f, R::Turbine, G::Closed, L::Slim, "#43BFA0"},
    CarModel{10313, "Marren", "Aldgate", F::Saloon, 3, false, false, 1, 1, 1, 1.02f, R::MultiSpoke, G::Slats, L::Square, "#7A1F2B", "#2B2F38", Chrome, true},

    CarModel{10401, "Vantor", "Swift", F::Coupe, 4, false, false, 1, 1, 1, 1.04f, R::FiveSpoke, G::Mesh, L::Slim, "#E5483D"},
    CarModel{10402, "Skelby", "Ridge", F::OffRoader, 4, false, false, 1, 1, 1, 1, R::MultiSpoke, G::Slats, L::Round, "#7D8F4E", "#2B2F38", Graphite},
    CarModel{10405, "Marren", "Tourer", F::Estate, 4, false, false, 1.03f, 1.02f, 0.97f, 1.06f, R::MultiSpoke, G::Crest, L::Slim, "#3D5A80", "#2B2F38", Chrome, true},
    CarModel{10407, "Auren", "Meridian", F::Saloon, 4, true, false, 1.02f, 1.02f, 0.97f, 1.06f, R::Turbine, G::Closed, L::Slim, "#DDE3EA"},

    CarModel{10501, "Quillon", "Ambassador", F::Limousine, 5, false, false, 1, 1, 1, 1.05f, R::Split, G::Crest, L::Wrap, "#1E2430", "#1A1D22", Chrome, true},
    CarModel{10502, "Skelby", "Summit", F::OffRoader, 5, false, false, 1.02f, 1.02f, 1, 1.05f, R::FiveSpoke, G::Mesh, L::Slim, "#D9CFB8", "#2B2F38", Graphite},
    CarModel{10504, "Vantor", "Arrow", F::Coupe, 5, false, false, 1.02f, 1.02f, 0.97f, 1.07f, R::Split, G::Mesh, L::Slim, "#F5B700", "#1A1D22", Graphite},
    CarModel{10506, "Vantor", "Breeze", F::Roadster, 5, false, false, 1, 1, 1, 1.05f, R::MultiSpoke, G::Mesh, L::Round, "#2F8FE8", "#1A1D22", Chrome, true},
    CarModel{10508, "Skelby", "Foreman", F::Pickup, 5, false, false, 1.02f, 1.03f, 1.02f, 1.08f, R::MultiSpoke, G::Crest, L::Slim, "#24324A", "#1A1D22", Chrome, true},

    CarModel{10601, "Vantor", "Talon", F::Racer, 6, false, true, 1, 1, 1, 1.05f, R::Split, G::Mesh, L::Slim, "#E8322E", "#1A1D22", Graphite},
    CarModel{10603, "Quillon", "Zephyr", F::Roadster, 6, false, false, 1.04f, 1.02f, 0.97f, 1.08f, R::Mesh, G::Crest, L::Wrap, "#2F7D4F", "#1A1D22", Chrome, true},
    CarModel{10604, "Vantor", "Kestrel", F::Racer, 6, false, true, 0.98f, 1, 1, 1.05f, R::MultiSpoke, G::Mesh, L::Slim, "#FF7A1A", "#1A1D22", Graphite},
    CarModel{10605, "Marren", "Nocturne", F::Coupe, 6, false, true, 1, 1.03f, 0.95f, 1.08f, R::Mesh, G::Slats, L::Round, "#5E6B7A", "#1A1D22", Chrome, true},
    CarModel{10606, "Quillon", "Sovereign", F::Limousine, 6, false, false, 1.0f, 1.02f, 1, 1.08f, R::Split, G::Crest, L::Slim, "#F3EEE2", "#1A1D22", Chrome, true},
    CarModel{10607, "Vantor", "Fury", F::Racer, 6, false, true, 1.02f, 1.03f, 0.97f, 1.08f, R::Split, G::Mesh, L::Wrap, "#9B5BE0", "#1A1D22", Gold},
    CarModel{10608, "Skelby", "Monarch", F::OffRoader, 6, false, false, 1.04f, 1.04f, 1, 1.1f, R::Split, G::Crest, L::Slim, "#15191F", "#1A1D22", Gold, true},

    CarModel{10701, "Quillon", "Comet", F::Racer, 7, false, false, 1.04f, 1.03f, 0.98f, 1.1f, R::Split, G::Crest, L::Slim, "#E3E7EC", "#1A1D22", Gold, true},
    CarModel{10702, "Vantor", "Apex", F::Racer, 7, false, true, 1.04f, 1.05f, 0.95f, 1.1f, R::Split, G::Mesh, L::Wrap, "#FFB627", "#1A1D22", Graphite},
    CarModel{10703, "Vantor", "Solstice", F::Roadster, 7, false, true, 1.04f, 1.04f, 0.96f, 1.1f, R::Mesh, G::Mesh, L::Slim, "#E0245E", "#1A1D22", Chrome, true},
    CarModel{10704, "Quillon", "Imperial", F::Limousine, 7, false, false, 1.02f, 1.04f, 1.02f, 1.1f, R::Split, G::Crest, L::Wrap, "#3A1F4D", "#1A1D22", Gold, true},
    // clang-format on
};

} // namespace

// The view stays valid for the whole run, because the table has static storage and its text fields
// point at string literals. Rows come in table order, which is by rising id; a new row belongs in
// its place if that order is to hold. The hundreds digit of each id equals the row's star, as in
// 10310 with star 3, but both are written by hand and must be changed together.
std::span<const CarModel> CarModels()
{
    return Models;
}

// Walks the table from the top, which is cheap for a few dozen rows. The pointer is to the table's
// own row, so it stays valid, must not be freed, and is the same each time for the same id.
const CarModel* FindCarModel(int id)
{
    for (const CarModel& m : Models)
        if (m.id == id)
            return &m;
    // Ids have gaps, so a number between two rows can still miss: 10102 and 10104 exist, but 10103
    // runs through the whole table and ends here. So does 0, the id of a default CarModel.
    return nullptr;
}

} // namespace content::cars
