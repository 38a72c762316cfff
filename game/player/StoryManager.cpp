/*
 * Shows the intro panel if the saved story value is 0, and otherwise does nothing.
 */
#include "player/StoryManager.h"

#include "framework/log/Log.h"
#include "framework/ui/UIManager.h"
#include "player/PlayerData.h"

void StoryManager::CheckStory() {
    if (PlayerData::Instance().GetStory() != 0) return;
    Log::Info("播放开场剧情");
    UIManager::Instance().Show("StoryPanel", 10, false, true, true);
}
