#include "data/ConfigAssets.h"

#include "engine/io/Resources.h"

namespace DezureduzE {

// Configuration payloads are ordinary resources: one asset root for the whole game.
void SetConfigAssetRoot(std::filesystem::path root) { engine::Resources::SetRoot(std::move(root)); }

std::filesystem::path ConfigAssetRoot() { return engine::Resources::root(); }

std::optional<std::vector<std::uint8_t>> LoadConfigAsset(std::string_view path) {
    return engine::Resources::LoadBytes(path);
}

}  // namespace DezureduzE
