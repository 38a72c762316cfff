#pragma once
// Where configuration payloads come from: files under the engine's asset root, one per
// resource path ("<root>/Configs/HeroConfig").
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
