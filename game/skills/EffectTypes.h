#pragma once
// Registers the effect and camera components and their fields by class name, so effect templates
// (content/Effect/<group>/<name>.json) and scenes can build and set them. Idempotent.
void RegisterEffectTypes();
