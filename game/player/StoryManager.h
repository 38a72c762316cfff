#pragma once
// Offers the intro story on a save that has not seen it. Main thread only.
#include "framework/core/Singleton.h"

class StoryManager : public DezureduzE::Singleton<StoryManager> {
public:
    // Shows "StoryPanel" while "key_story" is 0.
    void CheckStory();

private:
    friend class DezureduzE::Singleton<StoryManager>;
    StoryManager() = default;
};
