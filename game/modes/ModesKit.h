#pragma once
// Small pieces the side-mode panels share: item look-ups, the day's side-mode reward factor, the
// whole-minute timer text and one-shot sounds.
#include <cstdint>
#include <string>
#include <string_view>

namespace DezureduzE {
class ItemConfig;
}

namespace ModesKit {

const DezureduzE::ItemConfig* Item(std::int32_t id);
// The ItemConfig type of id; 0 for an unknown item.
int ItemTypeOf(std::int32_t id);
// 1 + the day's side-mode reward bonus.
float RewardFactor();
// "{0:D2}:{1:D2}" of whole minutes and seconds.
std::string MinutesSeconds(int seconds);
void Sound(std::string_view path);

}  // namespace ModesKit
