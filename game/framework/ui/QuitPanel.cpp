/*
 * Hands the quit request straight to the device layer, without closing the panel first.
 */
#include "framework/ui/QuitPanel.h"

#include "engine/platform/Device.h"

void QuitPanel::OnQuit() { engine::Device::Quit(); }
