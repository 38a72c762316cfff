#pragma once
// The front-ends the executable can run the loop with.
#include "Options.h"

namespace minekeep {

// Desktop window; returns the process exit code.
int RunWindow(const Options& options);

} // namespace minekeep
