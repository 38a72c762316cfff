/*
 * Measures a text for layout and emits its draw item. The setters here go through Assign, which
 * marks the layout dirty only on a real change, and sizes are computed when asked for.
 */
#include "engine/ui/Text.h"

#include "engine/render/TextLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Text::SizeChanged() { UiSystem::MarkLayoutDirty(transform()); }

void Text::SetText(std::string t) { Assign(text_, std::move(t)); }
// Sizes below 1 become 1, so the cache's initial size of -1 never matches and the first query
// measures.
void Text::SetFontSize(int s) { Assign(fontSize_, s < 1 ? 1 : s); }
void Text::SetSupportRichText(bool v) { Assign(richText_, v); }
void Text::SetHorizontalOverflow(Overflow o) { Assign(hOverflow_, o); }
void Text::SetLineSpacing(float s) { Assign(lineSpacing_, s); }

const Text::Measure& Text::Measured(float wrap) const {
    // Separate slots keep the width query (unwrapped) and the height query (wrapped) from evicting
    // each other. The returned reference is overwritten by the next measurement in the same slot.
    Measure& m = cache_[wrap > 0.0f ? 1 : 0];
    if (m.size != fontSize_ || m.wrap != wrap || m.text != text_) {
        TextBlock b = TextLayout::Layout(text_, fontSize_, Color::white, richText_, wrap, lineSpacing_);
        m = {text_, fontSize_, wrap, b.width, b.height};
    }
    return m;
}

float Text::preferredWidth() const { return Measured(0.0f).width; }

float Text::preferredHeight() const {
    // A rect without width yet is measured unwrapped.
    float w = hOverflow_ == Overflow::Wrap ? rectTransform().rect().width : 0.0f;
    return Measured(w > 0.0f ? w : 0.0f).height;
}

void Text::Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const {
    if (text_.empty()) return;
    DrawItem item = BaseItem(draw);
    item.kind = DrawKind::Text;
    item.text = text_;
    // Converts canvas units to the scale being drawn.
    item.fontSize = static_cast<float>(fontSize_) * draw.unitScale;
    item.alignment = alignment_;
    item.richText = richText_;
    item.wrap = hOverflow_ == Overflow::Wrap;
    out.push_back(std::move(item));
}

}  // namespace engine
