/*
 * Builds 100 rows with ids 0 to 99 and random names and scores, in id order, not by score; without
 * a drawn name the field keeps its default.
 */
#include "engine/base/Random.h"
#include "player/PlayerData.h"

std::vector<RankData> PlayerData::GetRankData() {
    std::vector<RankData> rows;
    rows.reserve(100);
    for (int i = 0; i < 100; ++i) {
        RankData row;
        row.id = i;
        const auto names = RandomName::Instance().GetRandomName(1);
        if (!names.empty()) row.name = names.front();
        row.score = static_cast<int>(engine::Random::Global().Range(10.0f, 10000.0f));
        rows.push_back(std::move(row));
    }
    return rows;
}
