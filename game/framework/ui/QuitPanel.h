#pragma once
// The quit confirmation opened from the home screen (layer 20, mask, exclusive).
#include "framework/ui/BaseUI.h"

class QuitPanel : public BaseUI {
public:
    // Bound to the confirm button.
    void OnQuit();
};
