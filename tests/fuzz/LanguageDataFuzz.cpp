// Translation files ("Language/<name>.json") are asset files: any bytes must give the texts and
// sprites that are well formed, or nothing, and the key maps must agree with the entries.
#include <cstdint>
#include <cstdlib>

#include "FuzzSupport.h"
#include "framework/i18n/LanguageData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::ScratchAssets assets;
    assets.Put("Language/fuzz.json", data, size);
    auto language = DezureduzE::LanguageData::Load("Language/fuzz");
    if (!language) return 0;
    const auto& texts = language->GetTextData();
    for (const auto& e : language->LanguageAssetDatas()) {
        // The first entry of a key wins, in the map and in the search alike.
        auto it = texts.find(e.Key());
        if (it == texts.end() || language->FindText(e.Key(), "") != it->second) std::abort();
    }
    const auto& images = language->GetImageData();
    for (const auto& e : language->LanguageAssetImageDatas()) {
        auto it = images.find(e.Key());
        if (it == images.end() || language->FindSprite(e.Key(), "") != it->second) std::abort();
    }
    return 0;
}
