#pragma once
// One language's texts and sprites by string key, loaded from a JSON resource:
//   {"texts": [{"key": "ok", "value": "OK"}, ...], "images": [{"key": "flag", "value": "ui/flag_en"}, ...]}
// Sprites are resource paths. The key maps are built on first request; the first entry of a
// key wins.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace DezureduzE {

class LanguageData {
public:
    class LanguageAssetData {
    public:
        LanguageAssetData() = default;
        LanguageAssetData(std::string key, std::string value) : _key(std::move(key)), _value(std::move(value)) {}
        const std::string& Key() const { return _key; }
        const std::string& Value() const { return _value; }
        void Changed() const { LanguageData::RefreshInScene(); }

    private:
        std::string _key;
        std::string _value;
    };
    // Same shape; the value is a sprite resource path.
    class LanguageAssetImageData : public LanguageAssetData {
        using LanguageAssetData::LanguageAssetData;
    };

    LanguageData() = default;
    LanguageData(std::vector<LanguageAssetData> texts, std::vector<LanguageAssetImageData> images)
        : _languageAssetDatas(std::move(texts)), _languageAssetImageDatas(std::move(images)) {}

    // Loads "<path>" through the resources (cached per path); null (logged) when missing or
    // malformed.
    static std::shared_ptr<LanguageData> Load(std::string_view path);
    // Entries that are not pairs of strings are skipped with an error.
    static std::shared_ptr<LanguageData> FromJson(const nlohmann::json& doc, const std::string& name);

    const std::map<std::string, std::string>& GetTextData();
    const std::map<std::string, std::string>& GetImageData();

    // Linear search of the entries, first match.
    std::string FindText(std::string_view key, std::string defaultValue) const;
    std::string FindSprite(std::string_view key, std::string defaultValue) const;

    const std::vector<LanguageAssetData>& LanguageAssetDatas() const { return _languageAssetDatas; }
    const std::vector<LanguageAssetImageData>& LanguageAssetImageDatas() const { return _languageAssetImageDatas; }

    // Raises the language switch event, so every view that follows the language (the
    // LanguageText and LanguageImage of the loaded scenes) shows its key again.
    static void RefreshInScene();

private:
    std::vector<LanguageAssetData> _languageAssetDatas;
    std::vector<LanguageAssetImageData> _languageAssetImageDatas;
    std::unique_ptr<std::map<std::string, std::string>> _textCache;
    std::unique_ptr<std::map<std::string, std::string>> _imageCache;
};

} // namespace DezureduzE
