/*
 * Sets the user id and debug mode before initialising the crash reporter, then enables its handler
 * for uncaught exceptions.
 */
#include "meta/CrashReportStarter.h"

#include <cstdio>
#include <random>

#include "engine/io/Preferences.h"
#include "engine/platform/CrashReporter.h"
#include "framework/log/Log.h"

std::string CrashReportStarter::InstallUserId() {
    engine::Preferences& prefs = engine::Preferences::Shared();
    std::string id = prefs.GetString(kUserIdKey);
    // A missing id, or one of another length, is replaced.
    if (id.size() == 32) return id;
    std::random_device rd;
    // Four numbers of eight hex digits make 32 characters, plus the terminator.
    char buf[33];
    std::snprintf(buf, sizeof buf, "%08x%08x%08x%08x", rd(), rd(), rd(), rd());
    id = buf;
    prefs.SetString(kUserIdKey, id);
    return id;
}

void CrashReportStarter::Start() {
    engine::CrashReporter::SetUserId(InstallUserId());
    engine::CrashReporter::SetDebug(debug);
    engine::CrashReporter::Init(androidAppId);
    engine::CrashReporter::EnableUncaughtExceptionHandler();
    engine::CrashReporter::Log("Info", "crash reporter running");
}
