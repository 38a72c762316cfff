#pragma once
// Starts the crash reporter when its scene starts. The reporter's user id is a random id made
// once per install and kept in the preferences ("crash_user_id"): no device identifier is read.
#include <string>

#include "engine/core/Behaviour.h"

class CrashReportStarter : public engine::Behaviour {
public:
    static constexpr const char* kUserIdKey = "crash_user_id";

    std::string iosAppId;      // the service's id for the other platform (not used)
    std::string androidAppId;  // the service's id for this build
    bool debug = false;

    // The install id, made and stored on first use.
    static std::string InstallUserId();

protected:
    void Start() override;
};

// Application settings nothing reads.
class AppInfo : public engine::Behaviour {
public:
    AppInfo() = default;
    AppInfo(std::string l, std::string name, std::string idfa)
        : localization(std::move(l)), app_name(std::move(name)), idfa_key(std::move(idfa)) {}
    std::string localization, app_name, idfa_key;
};
