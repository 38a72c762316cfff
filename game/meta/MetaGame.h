#pragma once
// Joins the platform bridge to the program: the SDK stand-in, this folder's panels and console
// commands, the input script's command lines; and places the bridge's scene components (the
// main-thread dispatcher, JavaCall, Analytics, the crash reporter, the advert service) in a
// first scene.
//
// Console and script commands:
//   ad reward|close|fail|none|ask   outcome of the next adverts (ask: the Watch/Close/Fail modal)
//   ad watch|close|fail             answers the advert the modal shows
//   panel <ClassName>               shows a panel
//   lang <EN|ZH_CN|...>             picks a language in the settings panel (opening it)
//   adreset                         the daily renewal of the advert use counts
//   text <object path>              prints the object's text on standard output
#include <string>

namespace MetaGame {

inline constexpr const char* kOutcomePreference = "ad_outcome";

// Once per program, after the engine modules are installed and the data folder is set.
// Adverts take the preference "ad_outcome" when it holds an outcome, else "reward" headless and
// "ask" in a window.
void Install(bool headless);
// Puts the bridge's components into the scene being built (call from the first scene's builder).
void PopulateScene();
// Runs one console line; false (logged) when no command has that name.
bool RunCommand(const std::string& line);

}  // namespace MetaGame
