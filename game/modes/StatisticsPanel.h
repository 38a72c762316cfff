#pragma once
// The result of a mini-game: the items it gave (chests listed by their contents) and an optional
// gold line. It grants nothing (the games paid already); closing it runs the game's callback,
// with which the game removes its own panel.
//
// Argument (std::vector<std::any>): [0] std::vector<int32_t> (item id, count) pairs,
// [1] std::function<void()> run when hidden, [2] int32_t gold item id, [3] double gold amount.
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"
#include "screens/ScreenKit.h"

class StatisticsPanel : public BaseUI {
public:
    engine::Ref<engine::GameObject> m_prefab;
    engine::Ref<engine::GameObject> emptyNode, hasNode;
    std::function<void()> m_onHide;

    // What the cells show: item id and text, in order.
    struct Cell {
        std::int32_t id;
        std::string text;
        bool tappable;
    };
    const std::vector<Cell>& Cells() const { return cells_; }

    void ShowItem(std::int32_t id, std::int32_t num);
    void ShowGold(std::int32_t id, double num);

protected:
    void OnCreate(const std::any& arg) override;
    void OnShow(const std::any& arg) override;
    void OnHide() override;

private:
    RewardIconPool m_pool;
    std::vector<Cell> cells_;
};
