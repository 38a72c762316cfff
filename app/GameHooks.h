#pragma once
// Where the game plugs into the executable: it registers its scenes, templates and types here and
// names the scene the run starts with.
#include <string>

#include "Options.h"

namespace minekeep {

void RegisterGame(const Options& options);
std::string StartScene();

} // namespace minekeep
