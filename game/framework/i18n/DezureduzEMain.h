#pragma once
// The framework's start-up component, placed in the first scene: its fields switch on the
// logger, the framework localization and the debug command service when it wakes.
//
// The debug command service takes commands from any local program, so it stays off unless the
// scene (or the app, from its command line) turns _enableCommand on before the object wakes.
#include <string>
#include <vector>

#include "framework/i18n/LanguageSettingData.h"
#include "framework/core/MonoSingleton.h"

namespace DezureduzE {

class DezureduzEMain : public MonoSingleton<DezureduzEMain> {
public:
    DezureduzEMain() = default;
    DezureduzEMain(const DezureduzEMain&) = default;

    // Field descriptors, so that scene data can set the switches by name.
    static void RegisterType();

    bool IsEnableLog() const { return _enableLog; }
    bool IsEnableLanguage() const { return _enableLanguage; }
    bool IsEnableCommand() const { return _enableCommand; }

    int DefaultSetting() const { return _defaultSetting; }
    void DefaultSetting(int id) { _defaultSetting = id; }
    const std::vector<LanguageSettingData>& LanguageDatas() const { return _languageDatas; }
    void LanguageDatas(std::vector<LanguageSettingData> datas) { _languageDatas = std::move(datas); }
    // The first setting with that id; -1 stands for DefaultSetting(). Null when none has it.
    const LanguageSettingData* FindLanguageData(int id) const;
    // Gives every setting whose id is -1 the next free number.
    void Changed();

    // Switches, read when the object wakes.
    void EnableLog(bool on) { _enableLog = on; }
    void EnableLogLevels(bool info, bool waring, bool error) {
        _enableLogInfo = info;
        _enableLogWaring = waring;
        _enableLogError = error;
    }
    void EnableLogCallback(bool on) { _enableLogCallback = on; }
    void EnableLogWriteFile(bool on) { _enableLogWriteFile = on; }
    void EnableLogEngineLog(bool on) { _enableLogEngineLog = on; }
    void LogCacheSize(int size) { _logCacheSize = size; }
    void EnableLanguage(bool on) { _enableLanguage = on; }
    const std::string& DefaultLanguageFolder() const { return _defaultLanguageFolder; }
    void DefaultLanguageFolder(std::string folder) { _defaultLanguageFolder = std::move(folder); }
    void EnableCommand(bool on) { _enableCommand = on; }
    void CommandCacheSize(int size) { _commandCacheSize = size; }
    void CommandUseLocal(bool on) { _commandUseLocal = on; }
    int CommandPort() const { return _commandPort; }
    void CommandPort(int port) { _commandPort = port; }
    void CommandDebug(bool on) { _commandDebug = on; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _enableLog = true;
    bool _enableLogInfo = true;
    bool _enableLogWaring = true;
    bool _enableLogError = true;
    bool _enableLogCallback = true;
    bool _enableLogWriteFile = false;
    bool _enableLogEngineLog = true;
    int _logCacheSize = 1024;
    bool _enableLanguage = true;
    int _defaultSetting = 0;
    std::string _defaultLanguageFolder = "Language";
    std::vector<LanguageSettingData> _languageDatas;
    int _curId = 0;
    bool _enableCommand = false; // remote commands: opt in
    int _commandCacheSize = 1024;
    bool _commandUseLocal = true;
    int _commandPort = 10086;
    bool _commandDebug = true;
};

} // namespace DezureduzE
