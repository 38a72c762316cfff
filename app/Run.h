#pragma once
// The whole run of the executable behind main(): options, engine set-up, the start scene, the
// frame loop and the summary line. Test drivers reuse it with a step of their own added before
// the start scene loads (a frame hook, say).
#include <functional>

#include "Options.h"

namespace minekeep {

using BeforeStart = std::function<void(const Options&)>;
int Run(int argc, char** argv, const BeforeStart& beforeStart = {});

}  // namespace minekeep
