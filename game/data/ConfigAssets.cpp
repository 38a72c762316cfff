#include "data/ConfigAssets.h"

#include <cstdlib>
#include <fstream>
#include <mutex>

#ifndef MK_DEFAULT_ASSET_ROOT
#define MK_DEFAULT_ASSET_ROOT "assets"
#endif

namespace DezureduzE {
namespace {

std::mutex g_rootMutex;
std::optional<std::filesystem::path> g_root;

std::filesystem::path DefaultRoot() {
    if (const char* v = std::getenv("MINEKEEP_ASSET_ROOT"); v && *v) return v;
    if (const char* v = std::getenv("MINEKEEP_BINARY_DIR"); v && *v) return std::filesystem::path(v) / "assets";
    return MK_DEFAULT_ASSET_ROOT;
}

std::optional<std::vector<std::uint8_t>> ReadAssetFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

// A resource path names an asset below the root; nothing else is read.
bool IsPlainResourcePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
    std::filesystem::path p(path);
    for (const auto& part : p) {
        if (part == ".." || part == ".") return false;
    }
    return true;
}

}  // namespace

void SetConfigAssetRoot(std::filesystem::path root) {
    std::lock_guard lock(g_rootMutex);
    g_root = std::move(root);
}

std::filesystem::path ConfigAssetRoot() {
    std::lock_guard lock(g_rootMutex);
    if (!g_root) g_root = DefaultRoot();
    return *g_root;
}

// The one place that maps a resource path to bytes; once the engine's resources own the asset
// root this becomes a call into them.
std::optional<std::vector<std::uint8_t>> LoadConfigAsset(std::string_view path) {
    if (!IsPlainResourcePath(path)) return std::nullopt;
    return ReadAssetFile(ConfigAssetRoot() / std::filesystem::path(path));
}

}  // namespace DezureduzE
