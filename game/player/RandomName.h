#pragma once
// The given names of the simulated leaderboard. The table holds a few names twice; a pick
// returns distinct names and can give at most as many as there are distinct ones.
#include <string>
#include <vector>

#include "framework/core/Singleton.h"

class RandomName : public DezureduzE::Singleton<RandomName> {
public:
    // n different names in the order chosen; a request beyond the distinct names gets all of
    // them (logged) instead of waiting forever.
    std::vector<std::string> GetRandomName(int n);

    const std::vector<std::string>& AllName() const { return allName; }
    int DistinctCount() const { return distinct_; }

private:
    friend class DezureduzE::Singleton<RandomName>;
    RandomName();

    std::vector<std::string> allName;
    int distinct_ = 0;
};

// One row of a simulated leaderboard.
class RankData {
public:
    int id = 0;
    std::string name;
    int score = 0;
};
