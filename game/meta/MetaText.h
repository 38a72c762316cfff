#pragma once
// A localized text by key for this folder's widgets; "#<key>" (logged once) when the table has
// no such key, so a missing text shows where it belongs instead of an empty label.
#include <cstdint>
#include <string>

std::string MetaText(std::int32_t key);
