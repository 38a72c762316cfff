/*
 * Appends one draw item per call: the base item with this texture and uvRect.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const {
    DrawItem item = BaseItem(draw);
    item.sprite = textureId_.Get(texture_);
    item.uv = uvRect_;
    out.push_back(std::move(item));
}

}  // namespace engine
