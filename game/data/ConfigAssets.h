#pragma once
// Where configuration payloads come from: files under the asset root, one per resource path
// ("<root>/Configs/HeroConfig"). The root is, in order of precedence: SetConfigAssetRoot, the
// environment variable MINEKEEP_ASSET_ROOT, "$MINEKEEP_BINARY_DIR/assets", the build's own
// asset folder.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace DezureduzE {

void SetConfigAssetRoot(std::filesystem::path root);
std::filesystem::path ConfigAssetRoot();

// The bytes stored under a resource path, or nothing when there is no such asset.
std::optional<std::vector<std::uint8_t>> LoadConfigAsset(std::string_view path);

}  // namespace DezureduzE
