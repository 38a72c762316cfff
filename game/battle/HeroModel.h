#pragma once
// The castle heroes' models: a body with its hit box, a skeleton ("skeletons/hero") and a
// sprite drawn from the model path, with the child points every creature reads. A model path
// the scene data has not registered gets this one, so a hero always has a body.
#include <string>

void EnsureHeroModel(const std::string& path);
