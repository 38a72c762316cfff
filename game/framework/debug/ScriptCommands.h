#pragma once
// The "cmd" lines of a timed input script: the first word names a registered handler, which gets
// the rest of the line. Other lines go to the fallback, if any; else they are logged and skipped.
// Main thread only.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace DezureduzE {

class ScriptCommands {
public:
    using Handler = std::function<void(std::string_view args)>;

    // Replaces any handler of that word.
    static void Register(std::string word, Handler handler);
    static void Unregister(std::string_view word);
    // Takes the lines no handler claims (the console commands); returns whether it ran one.
    static void SetFallback(std::function<bool(std::string_view line)> fallback);
    // Runs one line; false (logged) when no handler has its first word.
    static bool Run(std::string_view line);
    // Routes the input script's command lines here.
    static void Install();
    // Splits "<name> <int> <int>...": false when a number does not parse.
    static bool NameAndNumbers(std::string_view args, std::string& name, std::vector<int>& numbers);
    static void Clear();
};

}  // namespace DezureduzE
