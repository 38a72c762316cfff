#pragma once
// A flagged cell grid centred on a world point, with cell and coordinate value types. Cell
// (x, y) sits at index x + y * ColCount.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

struct CellCoordinate {
    std::int16_t x = 0;
    std::int16_t y = 0;

    static const CellCoordinate Invailid;

    constexpr CellCoordinate() = default;
    constexpr CellCoordinate(std::int16_t x_, std::int16_t y_) : x(x_), y(y_) {}
    void SetXY(std::int16_t x_, std::int16_t y_) { x = x_, y = y_; }
    void MakeZero() { x = 0, y = 0; }
    bool IsZero() const { return x == 0 && y == 0; }
    constexpr bool operator==(const CellCoordinate&) const = default;
    // "x:{0}\ty:{1}"
    std::string ToString() const;
};

template <>
struct std::hash<CellCoordinate> {
    std::size_t operator()(const CellCoordinate& c) const noexcept {
        return std::hash<std::uint32_t>()((static_cast<std::uint32_t>(static_cast<std::uint16_t>(c.x)) << 16) |
                                          static_cast<std::uint16_t>(c.y));
    }
};

struct GridCell {
    std::int32_t _flag = 0;
    // The cell's occupant, or none.
    engine::Ref<engine::Object> dynamic;

    void AddFlag(std::int32_t f) { _flag |= f; }
    // Any bit of f set.
    bool HasFlag(std::int32_t f) const { return (_flag & f) != 0; }
    void RemoveFlag(std::int32_t f) { _flag &= ~f; }
    void ClearFlags() { _flag = 0; }
    // Free of others (no occupant, or the asker) and, with layerMask -1, without any flag;
    // otherwise without a flag of layerMask.
    bool IsMoveable(std::int32_t layerMask, const engine::Object* dynamicInfo) const;
};

class GridMap2D {
public:
    GridMap2D(int colCount, int rowCount) : GridMap2D(colCount, rowCount, 1.0f, 1.0f) {}
    GridMap2D(int colCount, int rowCount, float cellLength, float cellWidth);

    engine::Vector2 OffsetInWorldSapce() const { return _offsetInWorldSapce; }
    void SetOffsetInWorldSapce(engine::Vector2 v) { _offsetInWorldSapce = v; }
    float CellLength() const { return _cellLength; }
    float CellWidth() const { return _cellWidth; }
    int RowCount() const { return rowCount_; }
    int ColCount() const { return colCount_; }
    float TotalLength() const { return _cellLength * static_cast<float>(colCount_); }
    float TotalWidth() const { return _cellWidth * static_cast<float>(rowCount_); }
    const std::vector<GridCell>& RawArray() const { return cells_; }

    bool Inside(int x, int y) const { return x >= 0 && x < colCount_ && y >= 0 && y < rowCount_; }
    // A cell outside the grid reads as an empty cell; writes to one are ignored.
    GridCell Get(int x, int y) const;
    void Set(int x, int y, const GridCell& cell);
    void AddFlag(int x, int y, std::int32_t flag);
    void RemoveFlag(int x, int y, std::int32_t flag);
    engine::Object* GetDynamicData(int x, int y) const;
    void SetDynamicData(int x, int y, engine::Object* obj);
    bool IsMoveable(int x, int y, std::int32_t layerMask, const engine::Object* dynamicInfo) const;
    engine::Vector2 CellToWorldSpacePos(int x, int y) const;
    CellCoordinate WorldSpaceToCellPos(engine::Vector2 pos) const;
    void Clear();

private:
    void InitAllCell();
    GridCell* Cell(int x, int y);

    engine::Vector2 _offsetInWorldSapce;
    float _cellLength = 1.0f;
    float _cellWidth = 1.0f;
    int rowCount_ = 0;
    int colCount_ = 0;
    std::vector<GridCell> cells_;
};
