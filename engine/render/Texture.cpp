/*
 * Hands out render textures from a process-wide pool and takes them back for reuse. GetTemporary
 * looks for a free texture of the same size and depth before making one, and ReleaseTemporary
 * returns it to the list; temporary_ marks the ones currently lent out.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

#include "engine/base/Debug.h"

namespace engine {

namespace {
struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    int inUse = 0;
};
Pool& P() {
    static Pool p;
    return p;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth) : Texture("RenderTexture", width, height), depth_(depth) {}

bool RenderTexture::Create() {
    if (width_ <= 0 || height_ <= 0) {
        Debug::LogError("RenderTexture needs a positive size");
        return false;
    }
    created_ = true;
    return true;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    Pool& p = P();
    // Clamped before the search, so a 0x0 request can reuse a free 1x1 texture.
    width = std::max(1, width);
    height = std::max(1, height);
    auto it = std::find_if(p.free.begin(), p.free.end(), [&](const auto& t) {
        return t->width() == width && t->height() == height && t->depth() == depth;
    });
    std::shared_ptr<RenderTexture> t;
    if (it != p.free.end()) {
        t = *it;
        p.free.erase(it);
    } else {
        t = std::make_shared<RenderTexture>(width, height, depth);
        t->SetName("TempBuffer " + std::to_string(width) + "x" + std::to_string(height));
    }
    t->temporary_ = true;
    // A reused texture may have had Release called on it, so it is created again.
    t->Create();
    ++p.inUse;
    return t;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // Clearing the flag makes a second release a no-op; otherwise inUse would drop twice and the
    // texture would be listed as free twice.
    if (!texture || !texture->temporary_) return;
    texture->temporary_ = false;
    --P().inUse;
    P().free.push_back(texture);
}

int RenderTexture::temporaryInUse() { return P().inUse; }

} // namespace engine
