#pragma once
// One monster formation: a grid of rows and columns and the grid cell of each spawn slot.
// Formations are scene data (the tuning values of the first scene).
#include <cstdint>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Vector2.h"

class GridData {
public:
    std::int32_t id = 0;  // not read by any code
    std::int32_t row = 5;
    std::int32_t col = 4;                       // at least 1
    engine::Vector2 spacing{1.0f, 1.0f};        // between rows (x) and between columns (y)
    std::vector<std::int32_t> pos;              // slot i -> grid cell pos[i]
    std::vector<std::int32_t> data;             // not read by any code

    int Row() const { return row; }
    int Col() const { return col; }
    engine::Vector2 Spacing() const { return spacing; }

    // Row x and column y of slot i; slots past the table stand on row 0, column 0.
    void GetPos(int i, int& x, int& y) const;

    // A formation from its scene value; fields it does not set keep their defaults, values of
    // the wrong kind are logged and skipped.
    static GridData FromJson(const nlohmann::json& value);
};
