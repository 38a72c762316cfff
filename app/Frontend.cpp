#include "Frontend.h"

#include <cstdio>

namespace minekeep {

// The window front-end comes with the SDL back-end of engine/render; until then only headless runs.
int RunWindow(const Options&) {
    std::fprintf(stderr, "minekeep: this build has no window front-end yet; run with --headless\n");
    return 1;
}

} // namespace minekeep
