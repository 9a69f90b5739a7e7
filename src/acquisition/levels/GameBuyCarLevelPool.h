#pragma once
// The car models a buy visit draws from: for each car star, a bag of the models of that star, drawn without
// putting back and refilled when it runs empty, so that every model of a star comes once before any comes again.
// One pool lives with the game manager for the whole run; the visit rebuilds its table of models before it draws.

#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <tsl/ordered_map.h>
#include <vector>

// Where a buy visit's cars come from, as saved in GameData::CarRandomListType.
struct BuyCarListType {
    static constexpr int Road = 0, Challenge = 1, Debug = 2, Level = 3;
};

class GameBuyCarLevelPool : public engine::Component {
public:
    using Pool = tsl::ordered_map<int, std::vector<std::string>>;

    // The pool in use; none before the game manager's root is made.
    static inline GameBuyCarLevelPool* instance = nullptr;

    // Every car model of each star, in the car table's order; rebuilt by UpdateData.
    Pool CarDataPool;
    // The models of each star not yet drawn; kept across rebuilds for as long as the pool lives.
    Pool CarPool;

    // Rebuilds the instance's table of models from the car table. The level number has no effect.
    static void UpdateData(int levelNumber);
    // Draws one model of that star; empty when the car table has no model of it.
    std::string GetPoolCarID(int star);

    // The rules without the game: the table of models by star from (model id, star) pairs in table order, and one
    // draw from a bag, refilled from `all` when empty, the index chosen by `pick` among 0..count-1.
    static Pool ModelsByStar(const std::vector<std::pair<std::string, int>>& models);
    static std::string Draw(std::vector<std::string>& bag, const std::vector<std::string>& all,
                            const std::function<int(int)>& pick);

protected:
    void OnCreate() override;
    void OnDestroy() override;
};
