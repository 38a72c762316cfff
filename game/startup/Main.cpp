/*
 * Sets device options, opens the first panel and offers debug commands that change progress
 * directly. A script line reaches the handler registered in Awake, which splits it into a name and
 * a number. Run finds the name in its table, stores the number in value and calls the matching
 * method, which takes no argument and reads value where it needs one. Methods that also send a
 * message, such as AddGold, change the data first, so that listeners can read the new amount.
 */
#include "startup/Main.h"

#include <array>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/platform/Device.h"
#include "framework/bus/MsgCenter.h"
#include "framework/debug/ScriptCommands.h"
#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "player/HeroDataManager.h"
#include "player/ItemHelp.h"
#include "player/NoobTaskManager.h"
#include "player/PlayerData.h"
#include "player/TaskManager.h"
#include "startup/GlobalCenter.h"

void Main::Awake() {
    engine::Device::SetTargetFrameRate(30);
    engine::Device::SetKeepScreenAwake(true);
    engine::Ref<Main> self(this);
    DezureduzE::ScriptCommands::Register("main", [self](std::string_view args) {
        Main* m = self.Get();
        if (!m) return;
        // "AddGold 500" splits into AddGold and 500. Without a space the current value is used, so
        // a bare "AddGold" repeats the number of the last command that was found.
        const std::size_t space = args.find(' ');
        std::string_view name = args.substr(0, space);
        int v = m->value;
        if (space != std::string_view::npos) {
            std::string_view text = args.substr(space + 1);
            auto r = std::from_chars(text.data(), text.data() + text.size(), v);
            // The whole rest must be one int: "12x", an empty rest, a second space or a number too
            // large for int is logged and nothing runs.
            if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
                Log::Error("调试命令参数错误：" + std::string(args));
                return;
            }
        }
        m->Run(name, v);
    });
}

void Main::OnDestroy() { DezureduzE::ScriptCommands::Unregister("main"); }

void Main::Start() {
    if (!panelName.empty() && UIManager::HasInstance()) UIManager::Instance().Show(panelName, 4, true, true, true);
}

bool Main::Run(std::string_view command, int commandValue) {
    // The size must match the entries. Too small a size does not compile; too large a size adds
    // blank entries, and an empty command would match a blank name and call a null member pointer.
    static const std::array<std::pair<std::string_view, void (Main::*)()>, 14> kCommands{{
        {"Clear", &Main::Clear},
        {"AddGold", &Main::AddGold},
        {"AddEXp", &Main::AddEXp},
        {"AddDiamond", &Main::AddDiamond},
        {"Tbo", &Main::Tbo},
        {"SetBExp", &Main::SetBExp},
        {"SetPExp", &Main::SetPExp},
        {"SetBattlefieldHP", &Main::SetBattlefieldHP},
        {"SetHeroID", &Main::SetHeroID},
        {"GetItem", &Main::GetItem},
        {"GetHeroStar", &Main::GetHeroStar},
        {"SetHighestUnlockLevel", &Main::SetHighestUnlockLevel},
        {"TestLimitTimeScene", &Main::TestLimitTimeScene},
        {"TestNextNoobTask", &Main::TestNextNoobTask},
    }};
    for (const auto& [name, fn] : kCommands) {
        if (name != command) continue;
        // Stored only on a match, so an unknown name leaves the earlier number in place.
        value = commandValue;
        (this->*fn)();
        Log::Info("调试命令：" + std::string(command) + " " + std::to_string(commandValue));
        return true;
    }
    Log::Waring("未知的调试命令：" + std::string(command));
    return false;
}

void Main::Clear() {
    // Pending writes land first, so nothing rewrites a file after it is deleted.
    PlayerData::WaitForSaves();
    engine::Preferences::Shared().DeleteAll();
    std::error_code ec;
    for (const char* file : {"copy.es3", "normal.es3", "adult.es3", "child.es3"}) {
        const std::filesystem::path path = engine::DataFolder::Get() / file;
        // The error_code form reports failures without throwing, and an absent file is no error,
        // so the loop goes on to the next name.
        std::filesystem::remove(path, ec);
        std::filesystem::remove(engine::AtomicFile::BackupPath(path), ec);
    }
    // The caches start over too, or the autosave writes the old progress back.
    PlayerData::Instance().Destory();
    GlobalCenter::UseGameClock(PlayerData::Instance());
    PlayerData::Instance().SetES3Setting(PlayerData::kSaveFileName);
    HeroDataManager::Instance().Destory();
    TaskManager::Instance().Destory();
    NoobTaskManager::Instance().Destory();
    ItemHelp::Instance().Destory();
}

void Main::AddGold() {
    PlayerData::Instance().AddGold(value);
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
}

void Main::AddEXp() {
    PlayerData::Instance().AddPlayerExp(value, false);
    MsgCenter::Instance().SendMsg(MsgType::ExpChange);
}

void Main::AddDiamond() {
    PlayerData::Instance().AddDiamond(value);
    MsgCenter::Instance().SendMsg(MsgType::DiamondChange);
}

void Main::Tbo() { PlayerData::Instance().SetCheckpoint(value); }

// Sets the battlefield level outright, as SetPExp does with the player level; neither adds
// experience.
void Main::SetBExp() {
    PlayerData::Instance().SetBattlefieldLevel(value);
    MsgCenter::Instance().SendMsg(MsgType::BattlefieldUpgrade);
}

void Main::SetPExp() {
    PlayerData::Instance().SetPlayerLevel(value);
    MsgCenter::Instance().SendMsg(MsgType::ExpChange);
}

// Passes value on as damage and does not set the health to it. The check is needed because calling
// an empty std::function throws.
void Main::SetBattlefieldHP() {
    if (!castleInjury) {
        Log::Waring("没有城堡");
        return;
    }
    castleInjury(value, 0);
}

void Main::SetHeroID() { HeroDataManager::Instance().UnlockHero(value); }

// value packs two numbers: 12005 gives item 12 and an amount of 5, so one command adds at most
// 999.
void Main::GetItem() { ItemHelp::Instance().AddItemNum(value / 1000, value % 1000, true); }

void Main::GetHeroStar() {
    // Packed the same way: 3007 sets hero 3 to level 7, and a value below 1000 asks for hero 0.
    auto hero = HeroDataManager::Instance().GetHero(value / 1000);
    if (!hero) {
        Log::Waring("没有英雄：" + std::to_string(value / 1000));
        return;
    }
    hero->level = value % 1000;
    HeroDataManager::Instance().SaveHero();
}

void Main::SetHighestUnlockLevel() { PlayerData::Instance().SetHighestUnlockLevel(value, true); }

void Main::TestLimitTimeScene() {
    // value is ignored here. A receiver has to any_cast to exactly int and std::vector<int>, the
    // types stored in the message.
    MsgCenter::Instance().SendMsg(MsgType::LimitedDungeonStart, {std::any(1), std::any(std::vector<int>{1, 2, 7, 4, 5, 6})});
}

void Main::TestNextNoobTask() { NoobTaskManager::Instance().NextTask(); }
