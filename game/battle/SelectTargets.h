#pragma once
// Whom a skill may select, relative to its owner's side (flags; skill records carry them).
namespace Skill {

enum class SelectTargets : int {
    Friendly = 1,
    FriendlySummon = 2,
    Self = 4,
    Neutral = 8,
    Hostile = 16,
    HostileSummon = 32,
};

constexpr SelectTargets operator|(SelectTargets a, SelectTargets b) {
    return static_cast<SelectTargets>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(SelectTargets set, SelectTargets flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace Skill
