#pragma once
// What the battle shows over the first scene on the screen: the castle's buff bar near the top
// of the field, the castle-skill cooldown row near its bottom, and the swipe trail (the finger's
// and the automatic swipe's) drawn in front of the battle camera.
class BuffShow;
class ShowBattlefieldSkillCD;
class MouseTrail;

namespace BattleBars {

// Builds the bars on a screen canvas of their own and the trail under the main camera, in the
// scene that is being built. The bars follow the active main scene, so one set serves both.
void Build();

// The parts last built (tests and debug commands read them); null when none.
BuffShow* Buffs();
ShowBattlefieldSkillCD* SkillRow();
MouseTrail* Trail();

}  // namespace BattleBars
