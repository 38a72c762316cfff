/*
 * Reads a formation from JSON and turns a slot into a row and column by dividing its cell number
 * by the column count.
 */
#include "data/GridData.h"

#include <nlohmann/json.hpp>

#include "data/SceneValue.h"

void GridData::GetPos(int i, int& x, int& y) const {
    x = 0;
    y = 0;
    if (i < 0 || static_cast<std::size_t>(i) >= pos.size()) return;
    // FromJson already raises col to 1, but the field is public and can be set directly.
    const int columns = col < 1 ? 1 : col;
    const int cell = pos[static_cast<std::size_t>(i)];
    x = cell / columns;
    y = cell % columns;
}

GridData GridData::FromJson(const nlohmann::json& value) {
    GridData g;
    if (!value.is_object()) {
        SceneValue::Report("formation", "对象");
        return g;
    }
    SceneValue::Read(value, "id", g.id);
    SceneValue::Read(value, "row", g.row);
    SceneValue::Read(value, "col", g.col);
    if (g.col < 1) {
        SceneValue::Report("formation.col", "不小于1的整数");
        g.col = 1;
    }
    SceneValue::Read(value, "spacing", g.spacing);
    SceneValue::Read(value, "pos", g.pos);
    SceneValue::Read(value, "data", g.data);
    return g;
}
