#pragma once
// The paths the tables and the skill templates name, checked against the content folder: skill
// templates and the sub-skills they create, effects, sounds, fighter and other object templates,
// skeletons, and the animations and events a skill waits for on its owner's skeleton.
#include <filesystem>

#include "Checks.h"

namespace packtables {

void CheckContent(const DataSet& data, const std::filesystem::path& contentDir, Diagnostics& diag);

}  // namespace packtables
