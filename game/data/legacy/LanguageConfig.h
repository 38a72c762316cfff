#pragma once
// An archived list of texts by id (the older text configuration's language table).
#include <string>
#include <string_view>
#include <vector>

#include "data/legacy/BaseArchive.h"

namespace Config {

class LanguageConfig : public TBaseArchive<LanguageConfig> {
public:
    struct KeyValue {
        std::string id;
        std::string value;
    };

    LanguageConfig();

    std::string class_name;
    std::vector<KeyValue> dataMaps;

    // The value of the first entry with that id; "null" (warned) when there is none.
    std::string GetTextById(std::string_view id) const;

    nlohmann::json ToJson() const override;
    void FromJson(const nlohmann::json& json) override;

    static void RegisterType();
};

} // namespace Config
