/*
 * Handles the "mine" lines of an input script. Once Register has hooked RunCommand up under that
 * word, a line is split into a command name and integers; then either State logs a snapshot of the
 * mine or the trace flag shared by the stations is set. State gathers its figures from the player
 * data, the active scene and the modifiers in force at that moment.
 */
#include "mine/MineCommands.h"

#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/log/Log.h"
#include "framework/text/TextFormat.h"
#include "mine/BaseSummoner.h"
#include "mine/FetterLine.h"
#include "mine/LineManager.h"
#include "mine/MineTurbo.h"
#include "mine/ProduceLine.h"
#include "player/PlayerData.h"

namespace {

const char* StateName(ProduceLine::State s) {
    switch (s) {
        case ProduceLine::State::Stop: return "停";
        case ProduceLine::State::Run: return "运行";
        case ProduceLine::State::WaitRevive: return "待复活";
        case ProduceLine::State::Unlock: return "待解锁";
    }
    return "?";
}

// Builds the whole report as one log line. Without an active scene or a line manager it still logs
// the gold and diamonds and leaves out the rest.
void State() {
    PlayerData& pd = PlayerData::Instance();
    std::string line = "矿洞状态: 金币 " + BigIntegerUtil::ToString(pd.GetGold()) + ", 钻石 " + std::to_string(pd.GetDiamond());
    MainScene* scene = MainScene::Active();
    LineManager* mine = scene ? scene->lineManager() : nullptr;
    if (mine) {
        // The game-wide modifiers the output formulas read (speed of the miners, gold factor).
        const MineTurbo t = MineTurbo::Current();
        line += TextFormat::Format(", 每秒 {0:0.####}, 加成 速度 {1:0.####} 金币 {2:0.####}", mine->GetLinesGoldOutput(),
                                   t.buffTurbo + t.minerTurbo, t.rebornGoldTurbo + t.buffDoudleGold);
        for (int id = mine->beignLineID(); id <= mine->endLineID(); ++id) {
            const ProduceLine* l = mine->GetLine(id);
            // Missing ids and stopped lines are skipped; a line that waits for its unlocking or a
            // revival is still listed.
            if (!l || l->currentState() == ProduceLine::State::Stop) continue;
            line += TextFormat::Format(" [线{0} {1} 等级 {2} 每秒 {3:0.####}]", id, StateName(l->currentState()), l->Summonerlevel(),
                                       l->GetLineOutput());
        }
        for (const auto& ref : mine->Fetters())
            if (const FetterLine* f = ref.Get())
                line += TextFormat::Format(" [羁绊{0} 等级 {1} 激活 {2} 计时 {3:0.#} 可领 {4} 钻石 {5}]", f->FetterID(), f->Level(),
                                           f->Active() ? 1 : 0, f->Time(), f->CanCollect() ? 1 : 0, f->GetDiamodoOutPut());
    }
    Log::Info(line);
}

void RunCommand(std::string_view args) {
    std::string name;
    std::vector<int> n;
    if (!DezureduzE::ScriptCommands::NameAndNumbers(args, name, n)) {
        Log::Error("矿洞调试命令参数错误: " + std::string(args));
        return;
    }
    if (name == "State") {
        State();
    } else if (name == "Trace" && !n.empty()) {
        // Any non-zero number turns tracing on. Trace without a number does not get here and ends
        // in the unknown-command warning below.
        BaseSummoner::trace = n[0] != 0;
    } else {
        Log::Waring("未知的矿洞调试命令: " + std::string(args));
    }
}

}  // namespace

namespace MineCommands {

void Register() { DezureduzE::ScriptCommands::Register("mine", &RunCommand); }

}  // namespace MineCommands
