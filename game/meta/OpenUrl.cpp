/*
 * Passes clicks on to the platform or the bridge and keeps no state.
 */
#include "meta/OpenUrl.h"

#include "engine/platform/NativeServices.h"
#include "meta/JavaCall.h"

void OpenUrl::OnClickOpenUrl(std::string_view url) { engine::NativeServices::OpenURL(url); }

void OpenUrl::EvokeFaceBookeApp() { JavaCall::EvokeFaceBookeApp(); }
