#pragma once
// One language on offer: its id, icon, display name and the name of its data asset inside the
// language folder. Scene data of the framework's main component.
#include <cstdint>
#include <string>

namespace DezureduzE {

class LanguageSettingData {
public:
    LanguageSettingData() = default;
    LanguageSettingData(std::int32_t id, std::string languageName, std::string dataName, std::string icon = {})
        : _id(id), _icon(std::move(icon)), _languageName(std::move(languageName)), dataName(std::move(dataName)) {}

    std::int32_t Id() const { return _id; }
    void Id(std::int32_t v) { _id = v; }
    // Sprite resource path.
    const std::string& Icon() const { return _icon; }
    void Icon(std::string v) { _icon = std::move(v); }
    const std::string& LanguageName() const { return _languageName; }
    void LanguageName(std::string v) { _languageName = std::move(v); }
    const std::string& DataName() const { return dataName; }
    void DataName(std::string v) { dataName = std::move(v); }

private:
    std::int32_t _id = -1;
    std::string _icon;
    std::string _languageName;
    std::string dataName;
};

} // namespace DezureduzE
