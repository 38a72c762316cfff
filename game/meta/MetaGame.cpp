/*
 * Sets up the advert simulation, the panels, the console commands and the scene objects they need.
 * Install registers command classes by name; RunCommand builds them on demand through Collect,
 * keeps them in one map, splits a line into words and invokes the match. Script lines that no
 * script command claims arrive at the same RunCommand. PopulateScene opens the save before it
 * creates the bridge, analytics and localization objects.
 */
#include "meta/MetaGame.h"

#include "framework/debug/ScriptCommands.h"

#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "data/ExcelLocalizationLoader.h"
#include "data/LocalizationManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/io/Preferences.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/InputScript.h"
#include "framework/debug/CommandInfo.h"
#include "framework/log/Log.h"
#include "framework/time/MainTherd.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/UIManager.h"
#include "meta/AD.h"
#include "meta/AdStandInPanel.h"
#include "meta/Analytics.h"
#include "meta/CrashReportStarter.h"
#include "meta/JavaCall.h"
#include "meta/MetaText.h"
#include "meta/MetaPanels.h"
#include "meta/SettingPanel.h"
#include "player/PlayerData.h"

using DezureduzE::CommandInfo;
using DezureduzE::DebugCommand;
using Args = std::vector<std::optional<std::string>>;

namespace {

// Serves two purposes with one word: it answers the advert now waiting, or sets the outcome for
// later ones. "none" and "ask" are no answers to an advert, so they always set the mode, even
// while one waits.
class AdCommand final : public DebugCommand {
public:
    CommandInfo Info() const override { return CommandInfo("ad", "ad reward|close|fail|none|ask, or watch|close|fail for the advert on screen"); }
    int ParameterCount() const override { return 1; }
    void Invoke(const Args& args) override {
        const std::string word = args[0].value_or("");
        std::optional<engine::AdOutcome> o = engine::PublisherSdk::ParseOutcome(word);
        if (!o) {
            Log::Waring("ad: 未知的结果 " + word);
            return;
        }
        // An advert waiting on the modal takes the answer; otherwise it is the mode for the next ones.
        if (engine::PublisherSdk::Asking() && *o != engine::AdOutcome::None && *o != engine::AdOutcome::Ask) {
            // The panel gets the choice when it exists; otherwise the SDK is told directly, so the
            // waiting advert is still resolved.
            if (auto* p = UIManager::Instance().FindUI<AdStandInPanel>()) p->Choose(*o);
            else engine::PublisherSdk::Resolve(*o);
            return;
        }
        engine::PublisherSdk::SetOutcome(*o);
        Log::Info(std::string("广告模拟结果:") + engine::PublisherSdk::OutcomeName(*o));
    }
};

class PanelCommand final : public DebugCommand {
public:
    CommandInfo Info() const override { return CommandInfo("panel", "panel <ClassName>"); }
    int ParameterCount() const override { return 1; }
    void Invoke(const Args& args) override {
        // A missing or empty name does nothing.
        if (args[0] && !args[0]->empty()) UIManager::Instance().Show(*args[0]);
    }
};

// Changes the language through the settings panel, opening it if needed, so that the command takes
// the same route as a player's choice. A language can be known to ParseLanguage and still be
// absent from the panel's list; the two cases log different warnings.
class LangCommand final : public DebugCommand {
public:
    CommandInfo Info() const override { return CommandInfo("lang", "lang <EN|ZH_CN|...>"); }
    int ParameterCount() const override { return 1; }
    void Invoke(const Args& args) override {
        std::optional<Language> want = args[0] ? ParseLanguage(*args[0]) : std::nullopt;
        if (!want) {
            Log::Waring("lang: 未知的语言 " + args[0].value_or(""));
            return;
        }
        SettingPanel* panel = UIManager::Instance().FindUI<SettingPanel>();
        // FindUI alone is not enough, since a panel may exist without being visible.
        if (!panel || !UIManager::Instance().IsVisibleUI("SettingPanel")) panel = UIManager::Instance().Show<SettingPanel>();
        if (!panel) return;
        for (std::size_t i = 0; i < panel->languages.size(); ++i) {
            if (panel->languages[i].second != *want) continue;
            // The position in languages serves as the dropdown's index, so both must keep the same
            // order.
            if (engine::Dropdown* d = panel->language.Get()) d->SetValue(static_cast<int>(i));
            else panel->OnLanguageChange(static_cast<int>(i));
            return;
        }
        Log::Waring("lang: 设置里没有这个语言 " + *args[0]);
    }
};

// Prints the text of a UI object on standard output, for scripted runs to check what is shown.
class TextCommand final : public DebugCommand {
public:
    CommandInfo Info() const override { return CommandInfo("text", "text <object path>"); }
    int ParameterCount() const override { return 1; }
    void Invoke(const Args& args) override {
        const std::string path = args[0].value_or("");
        engine::GameObject* go = path.empty() ? nullptr : engine::GameObject::Find(path);
        engine::Text* text = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        // An empty path, an unknown object and an object without text all print "(none)", so a
        // script gets a line in every case.
        std::printf("text %s: %s\n", path.c_str(), text ? text->text().c_str() : "(none)");
        // Without the flush, the line could sit in the buffer when output goes to a pipe or file.
        std::fflush(stdout);
    }
};

class AdResetCommand final : public DebugCommand {
public:
    CommandInfo Info() const override { return CommandInfo("adreset", "renews the advert use counts (daily reset)"); }
    int ParameterCount() const override { return 0; }
    void Invoke(const Args&) override { AD::Instance().CheckAdTimes(); }
};

// The map is built on first use, so it does not depend on the order in which static objects are
// set up.
std::map<std::string, std::shared_ptr<DebugCommand>>& Commands() {
    static std::map<std::string, std::shared_ptr<DebugCommand>> commands;
    return commands;
}

// Creates one object for each registered class and files it under the word typed at the console,
// "ad" and not "Meta.AdCommand". If two classes share a word, the later one wins. A further run
// replaces the existing objects, so a command should not keep state in its members.
void Collect() {
    for (const std::string& name : CommandInfo::RegisteredClasses()) {
        std::unique_ptr<DebugCommand> c = engine::TypeRegistry::Create<DebugCommand>(name);
        if (!c) continue;
        const std::string key = c->Info().Name();
        Commands()[key] = std::shared_ptr<DebugCommand>(std::move(c));
    }
}

}  // namespace

namespace MetaGame {

void Install(bool headless) {
    engine::PublisherSdk::Install();
    // The preference "ad_outcome" (reward, close, fail, none, ask) overrides the default.
    std::optional<engine::AdOutcome> outcome =
        engine::PublisherSdk::ParseOutcome(engine::Preferences::Shared().GetString(kOutcomePreference));
    // A valid preference wins. Otherwise a headless run takes Reward, because Ask needs somebody
    // to answer, and a run with a window asks.
    engine::PublisherSdk::SetOutcome(outcome.value_or(headless ? engine::AdOutcome::Reward : engine::AdOutcome::Ask));
    engine::PublisherSdk::SetPresenter(&AdStandInPanel::Present);
    FrameworkPanels::Register("UI", &MetaText);
    MetaPanels::Register();
    CommandInfo::Register<AdCommand>("Meta.AdCommand");
    CommandInfo::Register<PanelCommand>("Meta.PanelCommand");
    CommandInfo::Register<LangCommand>("Meta.LangCommand");
    CommandInfo::Register<AdResetCommand>("Meta.AdResetCommand");
    CommandInfo::Register<TextCommand>("Meta.TextCommand");
    // Script lines whose first word no script command claims go to the console commands.
    DezureduzE::ScriptCommands::SetFallback([](std::string_view line) { return RunCommand(std::string(line)); });
}

// Returns whether a command was found, not whether it succeeded: "ad xyz" logs a warning and still
// gives true. An empty line has no name and ends as an unknown command.
bool RunCommand(const std::string& line) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    if (Commands().find(name) == Commands().end()) Collect();  // commands registered since the last look
    auto it = Commands().find(name);
    if (it == Commands().end()) {
        Log::Waring("无效命令:" + line);
        return false;
    }
    // The list always has as many entries as the command declares, which is why commands may read
    // args[0] without checking the size. The max keeps a negative count from turning into a huge
    // size.
    Args args(static_cast<std::size_t>(std::max(0, it->second->ParameterCount())));
    for (auto& a : args) {
        std::string word;
        // A missing word leaves its entry empty instead of giving an empty string; words beyond
        // the declared count are ignored.
        if (in >> word) a = word;
    }
    it->second->Invoke(args);
    return true;
}

void PopulateScene() {
    PlayerData& pd = PlayerData::Instance();
    // A save that is already open is left as it is.
    if (!pd.IsOpened()) pd.SetES3Setting(PlayerData::kSaveFileName);

    engine::GameObject* bridge = engine::GameObject::Create("Bridge");
    // An existing main thread queue is kept, so queued calls still have a single place to run.
    if (!MainTherd::Ins()) bridge->AddComponent<MainTherd>();
    bridge->AddComponent<JavaCall>();
    bridge->AddComponent<Analytics>();
    auto* crash = bridge->AddComponent<CrashReportStarter>();
    crash->androidAppId = "minekeep-desktop";

    if (!engine::Object::FindObjectOfType<LocalizationManager>()) {
        engine::GameObject* go = engine::GameObject::Create("LocalizationManager");
        go->SetActive(false);  // the map and the loader are set before it wakes
        auto* lm = go->AddComponent<LocalizationManager>();
        lm->loader = go->AddComponent<ExcelLocalizationLoader>();
        // The two default languages are filled in only when the new component has no map of its
        // own.
        if (lm->languageMap.empty())
            lm->languageMap = {{SystemLanguage::English, Language::EN, "English"},
                               {SystemLanguage::ChineseSimplified, Language::ZH_CN, "简体中文"}};
        go->SetActive(true);
    }
    (void)AD::Instance();  // its start reports the launch
}

}  // namespace MetaGame
