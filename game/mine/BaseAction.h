#pragma once
// One step of a miner's script. The miner enters it, runs it once per frame until it calls
// Complate, then moves on to the next one.
#include <cstdint>

#include "mine/ActionConfig.h"

class Miner;

class BaseAction {
public:
    virtual ~BaseAction() = default;

    bool IsComplate() const { return isComplate; }
    bool IsDead() const { return isDead; }
    int loop = 0;  // completions allowed; 0: no limit

    virtual void Init(Miner* m, const ActionConfig::Params& params) {
        (void)params;
        miner = m;
        isComplate = false;
        isDead = false;
        cur = 0;
    }
    virtual void Enter() { isComplate = false; }
    virtual void Run() = 0;

protected:
    void Complate() {
        isComplate = true;
        ++cur;
        if (loop > 0 && cur > static_cast<std::uint32_t>(loop)) isDead = true;
    }

    std::uint32_t cur = 0;
    bool isComplate = false;
    bool isDead = false;
    Miner* miner = nullptr;  // owns this action
};
