#pragma once
// A scripted player for headless runs: every few frames it looks at the screen (the buttons a
// tap would reach, the panels open) and at the player's data, and queues one action on the
// input script, as a person's finger would: take free rewards and close pop-ups, revive the
// castle, raise the castle, unlock and upgrade the mine line that gives the most output per
// gold, swipe over monsters, watch the free boost advert. It never uses debug commands.
// Once per game hour it prints a progress line; when nothing can be done and nothing is
// waiting for longer than the stall limit it logs the stall and stops the run.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Vector2.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class ProduceLineUI;

namespace mkplayer {

struct PlayerOptions {
    double lookEvery = 0.5;       // game seconds between two looks at the screen
    double reportEvery = 3600.0;  // game seconds between two progress lines
    double stallLimit = 1800.0;   // game seconds with nothing done and nothing waiting
    double swipeEvery = 12.0;     // game seconds between swipes over the battlefield
    double boostEvery = 300.0;    // game seconds between two looks at the free production boost
    double errandEvery = 90.0;    // game seconds between two visits to the task or sign-in panel
    double heroesEvery = 150.0;   // game seconds between two visits to the heroes
    int targetCastle = 0;         // stop once the castle reaches it and the second scene runs (0: play on)
    bool trace = false;           // log every action taken
};

// What the run came to, for the closing lines and the exit code.
struct PlayerSummary {
    int castle = 0, playerLevel = 0, checkpoint = 0;
    int actions = 0, purchases = 0, linesUnlocked = 0;
    double longestWait = 0;     // longest game time between two purchases
    double longestWaitAt = 0;   // game time the longest wait ended (or the run ended inside it)
    bool stalled = false;
    bool reachedTarget = false;
};

class Player {
public:
    explicit Player(PlayerOptions options);
    // Adds the frame hook; call once before the start scene loads.
    void Install();
    // Prints the closing lines (the curve's last point, the longest wait).
    void Finish();
    const PlayerSummary& summary() const { return summary_; }
    int exitCode() const { return summary_.stalled ? 3 : 0; }

    struct Target {
        engine::GameObject* object = nullptr;
        engine::Button* button = nullptr;
        std::string path;
        engine::Vector2 screen;  // centre, screen pixels
        bool reachable = false;  // a tap on the centre would reach it (on screen, nothing over it)
    };

private:
    void OnFrame();
    void Look(double now);
    bool Act(double now);
    void Report(double now, bool last);
    void UpdateGrowth();
    void CollectButtons();
    const Target* Find(std::string_view name) const;
    const Target* FindUnder(std::string_view panel, std::string_view name) const;
    bool TopPanelIsBase() const;
    std::string TopPanel() const;
    bool FollowStoryAndGuide(double now, bool& handled);
    bool TapLine(const ProduceLineUI& ui, bool unlock, bool advert);
    bool ChooseLine(const ProduceLineUI*& best, bool& unlock, bool& affordable, const ProduceLineUI*& filler,
                    bool& fillerUnlock) const;
    bool CastleAffordable() const;
    bool SkillWorthIt() const;
    bool SecondSceneDue() const;
    bool OpenOwnedHero();
    bool TapOnce(std::string_view panel, std::string_view part, int limit, const char* why);

    bool Banned(const std::string& path, double now) const;
    void Tap(const Target& t, const char* why);
    void Drag(engine::Vector2 from, engine::Vector2 to, float seconds, const char* why);
    void Back(const char* why);
    void Leave(const std::string& top, const char* why);
    void Purchased(double now);

    PlayerOptions o_;
    PlayerSummary summary_;
    std::vector<Target> buttons_;
    double nextLook_ = 0, nextReport_ = 0, nextSwipe_ = 0, nextBoost_ = 0;
    double lastPurchase_ = 0, lastActivity_ = 0;
    double lastGold_ = -1, lastGoldShown_ = 0, earned_ = 0, earnedAtReport_ = 0;
    int lastCheckpoint_ = -1, lastCastle_ = -1, diamonds_ = 0;
    bool wantCastle_ = false, wantBoost_ = false;
    std::string errand_;  // the panel opened to claim rewards in, while it is open
    std::size_t errandIndex_ = 0;
    double nextErrand_ = 30.0;
    int backs_ = 0;  // back presses in a row without anything else done
    double now_ = 0;
    std::string lastTapPath_;
    int sameTaps_ = 0;
    std::map<std::string, double> bannedUntil_;
    // The tutorial's pointer as last seen: the guide it belongs to and where it points (screen).
    std::string guideName_;
    engine::Vector2 guideHand_;
    bool guideHandShown_ = false;
    std::string guideSeen_;      // the guide followed since guideSince_
    double guideSince_ = 0;
    std::map<std::string, bool> guideGivenUp_;
    // Taps per button path since the panels were last all closed: a visit presses each only so often.
    std::map<std::string, int> visitTaps_;
    double nextSkillLook_ = 0, nextHeroes_ = 120.0;
    std::string growth_;  // castle skills and heroes, as last seen (the closing report has no world)
    double nextGrowth_ = 0;
};

}  // namespace mkplayer
