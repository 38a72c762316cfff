/*
 * Starts the framework's services when its object wakes, each behind its own switch: the log
 * first, then localization, then the command service. Scene data fills the switches through the
 * descriptors of RegisterType(), and Awake() hands them on before it calls each Initialize(). The
 * component also owns the list of languages, which I18NMgr looks up through FindLanguageData().
 */
#include "framework/i18n/DezureduzEMain.h"

#include "engine/reflect/TypeRegistry.h"
#include "framework/debug/CommandService.h"
#include "framework/i18n/I18NMgr.h"
#include "framework/log/Log.h"

namespace DezureduzE {

void DezureduzEMain::RegisterType() {
    // The strings are the names scene data uses, so renaming one breaks the scenes that set it.
    // The list of languages is not among them; LanguageDatas() sets it.
    engine::TypeRegistry::Register<DezureduzEMain>("DezureduzE.DezureduzEMain")
        .Field("_enableLog", &DezureduzEMain::_enableLog)
        .Field("_enableLogInfo", &DezureduzEMain::_enableLogInfo)
        .Field("_enableLogWaring", &DezureduzEMain::_enableLogWaring)
        .Field("_enableLogError", &DezureduzEMain::_enableLogError)
        .Field("_enableLogCallback", &DezureduzEMain::_enableLogCallback)
        .Field("_enableLogWriteFile", &DezureduzEMain::_enableLogWriteFile)
        .Field("_enableLogEngineLog", &DezureduzEMain::_enableLogEngineLog)
        .Field("_logCacheSize", &DezureduzEMain::_logCacheSize)
        .Field("_enableLanguage", &DezureduzEMain::_enableLanguage)
        .Field("_defaultSetting", &DezureduzEMain::_defaultSetting)
        .Field("_defaultLanguageFolder", &DezureduzEMain::_defaultLanguageFolder)
        .Field("_enableCommand", &DezureduzEMain::_enableCommand)
        .Field("_commandCacheSize", &DezureduzEMain::_commandCacheSize)
        .Field("_commandUseLocal", &DezureduzEMain::_commandUseLocal)
        .Field("_commandPort", &DezureduzEMain::_commandPort)
        .Field("_commandDebug", &DezureduzEMain::_commandDebug);
}

const LanguageSettingData* DezureduzEMain::FindLanguageData(int id) const {
    // The pointer returned below points into _languageDatas and is no longer valid once the list
    // is replaced.
    if (id == -1) id = _defaultSetting;
    for (const auto& d : _languageDatas)
        if (d.Id() == id) return &d;
    return nullptr;
}

void DezureduzEMain::Changed() {
    if (_languageDatas.empty()) {
        _curId = 0;
        return;
    }
    // _curId carries on between calls: ids -1, 5, -1 on a fresh object become 0, 5, 1, and a later
    // -1 gets 2.
    for (auto& d : _languageDatas)
        if (d.Id() == -1) d.Id(_curId++);
}

void DezureduzEMain::Awake() {
    MonoSingleton<DezureduzEMain>::Awake();
    // The log comes first so that messages from the later steps already follow these settings.
    if (_enableLog) {
        Log::WriteLog(_enableLogWriteFile);
        Log::EnabledInfo(_enableLogInfo);
        Log::EnabledWaring(_enableLogWaring);
        Log::EnabledError(_enableLogError);
        Log::LogCallback(_enableLogCallback);
        Log::CacheSize(_logCacheSize);
        Log::UseUlog(_enableLogEngineLog);
        Log::Initialize();
    }
    if (_enableLanguage) {
        I18NMgr::LanguageFolder(_defaultLanguageFolder);
        I18NMgr::Instance().Initialize();
    }
    if (_enableCommand) {
        // The service lists the registered commands when it starts; the language one is ours.
        CommandInfo::Register<I18NMgrSwitchCommand>("DezureduzE.I18NMgr.SwitchCommand");
        auto* service = gameObject().AddComponent<CommandService>();
        service->CacheSize(_commandCacheSize);
        service->UseDebugLog(_commandDebug);
        service->Port(_commandPort);
        service->Initialize(_commandUseLocal);
    }
}

void DezureduzEMain::OnDestroy() {
    if (_enableLog) Log::Destroy();
}

} // namespace DezureduzE
