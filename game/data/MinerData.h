#pragma once
// What a production line needs to know of its miner: copied out of the miner table, plus the
// output of the line level that employs it. The texts view the miner's record, which the
// configuration manager keeps for the whole run, so making one allocates nothing.
#include <cstdint>
#include <string_view>

#include "data/ConfigRecords.h"

struct MinerData {
    std::int32_t id = 0;     // the MinerCfg id
    std::string_view res;    // resource path of the miner
    std::string_view icon;
    float speed = 0.0f;
    std::int32_t life = 0;
    float workSpeed = 0.0f;
    double output = 0.0;     // miner output of a line level; 0 unless a line level supplies it

    const DezureduzE::MinerCfg* source = nullptr;  // holds res and icon (kept by the manager)
};
