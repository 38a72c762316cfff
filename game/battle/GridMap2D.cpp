/*
 * Converts between world points and the cells of a grid centred on an offset, and shields the cell
 * array from indexes outside it. Writes to one cell go through Cell, whose null result turns them
 * into no-ops, while reads test Inside and work on a copy.
 */
#include "battle/GridMap2D.h"

#include <algorithm>
#include <cmath>

const CellCoordinate CellCoordinate::Invailid{32767, 32767};

std::string CellCoordinate::ToString() const { return "x:" + std::to_string(x) + "\ty:" + std::to_string(y); }

// The asker passes itself as dynamicInfo so that its own cell does not block it. A flag of 4
// blocks a mask of 6 but not a mask of 3.
bool GridCell::IsMoveable(std::int32_t layerMask, const engine::Object* dynamicInfo) const {
    const engine::Object* occupant = dynamic.Get();
    bool free = !occupant || occupant == dynamicInfo;
    if (layerMask == -1) return free && _flag == 0;
    return free && (_flag & layerMask) == 0;
}

GridMap2D::GridMap2D(int colCount, int rowCount, float cellLength, float cellWidth)
    : _cellLength(cellLength), _cellWidth(cellWidth), rowCount_(std::max(0, rowCount)), colCount_(std::max(0, colCount)) {
    InitAllCell();
}

// Relies on the constructor having raised negative counts to 0, since a negative count would wrap
// to a huge size in these casts.
void GridMap2D::InitAllCell() { cells_.assign(static_cast<std::size_t>(rowCount_) * static_cast<std::size_t>(colCount_), {}); }

GridCell* GridMap2D::Cell(int x, int y) {
    if (!Inside(x, y)) return nullptr;
    return &cells_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(colCount_)];
}

GridCell GridMap2D::Get(int x, int y) const {
    if (!Inside(x, y)) return {};
    return cells_[static_cast<std::size_t>(x) + static_cast<std::size_t>(y) * static_cast<std::size_t>(colCount_)];
}

void GridMap2D::Set(int x, int y, const GridCell& cell) {
    if (GridCell* c = Cell(x, y)) *c = cell;
}

void GridMap2D::AddFlag(int x, int y, std::int32_t flag) {
    if (GridCell* c = Cell(x, y)) c->AddFlag(flag);
}

void GridMap2D::RemoveFlag(int x, int y, std::int32_t flag) {
    if (GridCell* c = Cell(x, y)) c->RemoveFlag(flag);
}

engine::Object* GridMap2D::GetDynamicData(int x, int y) const {
    if (!Inside(x, y)) return nullptr;
    return Get(x, y).dynamic.Get();
}

void GridMap2D::SetDynamicData(int x, int y, engine::Object* obj) {
    if (GridCell* c = Cell(x, y)) c->dynamic = obj;
}

bool GridMap2D::IsMoveable(int x, int y, std::int32_t layerMask, const engine::Object* dynamicInfo) const {
    if (!Inside(x, y)) return false;
    return Get(x, y).IsMoveable(layerMask, dynamicInfo);
}

// Gives the cell's centre: with 4 columns of length 1 and offset 0, x = 2 gives 2 + 0.5 - 2 = 0.5.
engine::Vector2 GridMap2D::CellToWorldSpacePos(int x, int y) const {
    engine::Vector2 cell{_cellLength, _cellWidth};
    return {_offsetInWorldSapce.x + cell.x * static_cast<float>(x) + cell.x / 2.0f -
                cell.x * static_cast<float>(colCount_) / 2.0f,
            _offsetInWorldSapce.y + cell.y * static_cast<float>(y) + cell.y / 2.0f -
                cell.y * static_cast<float>(rowCount_) / 2.0f};
}

namespace {

// Negatives are caught first because the cast truncates toward zero and would put -0.5 into cell
// 0. A NaN fails the second test and ends at 32767.
std::int16_t ToCell(float f) {
    if (f < 0.0f) return -1;
    // Far points would not fit the 16-bit field: they stay outside the grid.
    if (!(f < 32767.0f)) return 32767;
    return static_cast<std::int16_t>(f);
}

}  // namespace

CellCoordinate GridMap2D::WorldSpaceToCellPos(engine::Vector2 pos) const {
    float fx = (pos.x - (_offsetInWorldSapce.x - _cellLength * static_cast<float>(colCount_) / 2.0f)) / _cellLength;
    float fy = (pos.y - (_offsetInWorldSapce.y - _cellWidth * static_cast<float>(rowCount_) / 2.0f)) / _cellWidth;
    return {ToCell(fx), ToCell(fy)};
}

void GridMap2D::Clear() {
    for (GridCell& c : cells_) c = {};
}
