#pragma once
// One car model as a row of numbers: its family (which gives the silhouette), its proportions, its trim and its
// wheels. The mesh builders turn a row into every piece the game shows, so a new model is one more row.

#include <glm/glm.hpp>
#include <string_view>

namespace content::cars {

// Families are told apart by silhouette; each has its own base proportions (CarShape).
enum class Family { City, Hatchback, Saloon, Estate, Van, Pickup, OffRoader, Coupe, Roadster, Limousine, Racer };

enum class RimStyle {
    Steel,     // a pressed disc with round holes: the cheapest look
    FiveSpoke, // five broad spokes
    MultiSpoke,
    Mesh,    // a lattice of thin crossing spokes
    Turbine, // a closed aero disc with curved vanes, for electric models
    Split,   // deep dish with paired thin spokes, for the dearest
};
enum class GrilleStyle { Slats, Mesh, Crest, Closed }; // Closed: an electric model's blank panel
enum class LampStyle { Round, Square, Slim, Wrap };

struct CarModel {
    int id = 0;
    std::string_view maker;
    std::string_view name;
    Family family = Family::Saloon;
    int star = 1;
    bool electric = false;
    bool rearEngine = false;
    // Multipliers on the family's base proportions.
    float length = 1, width = 1, height = 1, wheel = 1;
    RimStyle rim = RimStyle::Steel;
    GrilleStyle grille = GrilleStyle::Slats;
    LampStyle lamps = LampStyle::Square;
    const char* paint = "#FFFFFF"; // the colour the model is shown in before any paint part
    const char* trim = "#2B2F38";  // grille surround, mirrors, sills
    const char* rimColor = "#C9CFD8";
    bool chrome = false; // chrome strips and bright lamp rims

    bool HasEngineBay() const { return !electric; }
};

} // namespace content::cars
