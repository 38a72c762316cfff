// minekeep_player: the game's own run with the scripted player at the controls. Its options come
// first and are taken off the command line; the rest goes to the game as it stands, e.g.
//   minekeep_player --stall 1800 --target-castle 60 --headless --seconds 36000 --data-dir D
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Player.h"
#include "Run.h"

namespace {

bool ReadNumber(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    return end && *end == '\0' && end != text && out > 0 && out < 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    mkplayer::PlayerOptions options;
    std::vector<char*> rest{argv[0]};
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        double v = 0;
        auto number = [&](double& field) {
            if (i + 1 >= argc || !ReadNumber(argv[i + 1], v)) {
                std::fprintf(stderr, "minekeep_player: %s needs a positive number\n", argv[i]);
                return false;
            }
            field = v;
            ++i;
            return true;
        };
        if (a == "--stall") {
            if (!number(options.stallLimit)) return 2;
        } else if (a == "--report-every") {
            if (!number(options.reportEvery)) return 2;
        } else if (a == "--target-castle") {
            double target = 0;
            if (!number(target)) return 2;
            options.targetCastle = static_cast<int>(target);
        } else if (a == "--trace") {
            options.trace = true;
        } else if (a == "--script") {
            std::fprintf(stderr, "minekeep_player: the player makes its own input; --script is not taken\n");
            return 2;
        } else {
            rest.push_back(argv[i]);
        }
    }
    rest.push_back(nullptr);

    mkplayer::Player player(options);
    const int rc = minekeep::Run(static_cast<int>(rest.size()) - 1, rest.data(),
                                 [&](const minekeep::Options&) { player.Install(); });
    player.Finish();
    return rc != 0 ? rc : player.exitCode();
}
