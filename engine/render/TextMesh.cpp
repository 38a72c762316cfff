/*
 * Estimates how much room world text takes and turns it, or a placeholder quad, into bounds and
 * draw items. VisibleLength measures one line, localRect combines the lines with lineHeight and
 * the anchor, and both MeshRenderer methods put that rectangle through the object's local-to-world
 * matrix. Because they share localRect, the bounds and the drawn corners agree.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {
// Visible characters of a line (rich-text tags not counted).
int VisibleLength(std::string_view line, bool rich) {
    int n = 0;
    bool inTag = false;
    for (size_t i = 0; i < line.size();) {
        const utf8::Decoded d = utf8::Decode(line, i);
        i += d.length;
        // The tag opens before the count and closes after it, so neither bracket is counted:
        // "a<b>X" gives 2. An unclosed '<' hides the rest of its line.
        if (rich && d.codePoint == '<') inTag = true;
        if (!inTag) n += d.codePoint >= 0x80 ? 2 : 1;  // wide scripts take about two
        if (rich && d.codePoint == '>') inTag = false;
    }
    return n;
}
}  // namespace

float TextMesh::lineHeight() const {
    float size = fontSize_ > 0 ? static_cast<float>(fontSize_) : 13.0f;
    return characterSize_ * size / 10.0f;
}

Rect TextMesh::localRect() const {
    int lines = 1, longest = 0;
    size_t start = 0;
    while (true) {
        // Empty text still counts as one line of zero width, and a trailing newline adds a line.
        size_t nl = text_.find('\n', start);
        std::string_view line(text_.data() + start, (nl == std::string::npos ? text_.size() : nl) - start);
        longest = std::max(longest, VisibleLength(line, richText_));
        if (nl == std::string::npos) break;
        ++lines;
        start = nl + 1;
    }
    float lh = lineHeight();
    float w = static_cast<float>(longest) * lh * 0.55f;
    float h = lh * (1.0f + (lines - 1) * lineSpacing_);
    // The arithmetic needs anchors numbered row by row, three to a row: value 4 gives column 1 and
    // row 1, so the rectangle is centred on the origin.
    int a = static_cast<int>(anchor_);
    float x = (a % 3 == 0) ? 0.0f : (a % 3 == 1 ? -w * 0.5f : -w);
    float y = (a / 3 == 0) ? -h : (a / 3 == 1 ? -h * 0.5f : 0.0f);
    return {x, y, w, h};
}

Bounds MeshRenderer::ComputeBounds() const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    Rect r(-0.5f, -0.5f, 1, 1);
    if (const TextMesh* t = GetComponent<TextMesh>()) r = t->localRect();
    Bounds b(m.MultiplyPoint3x4({r.x, r.y, 0}), Vector3::zero);
    b.Encapsulate(m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}));
    // The other two corners matter once the object turns: at 45 degrees about z the unit quad's
    // first two share the same x and would give no width.
    b.Encapsulate(m.MultiplyPoint3x4({r.x, r.yMax(), 0}));
    b.Encapsulate(m.MultiplyPoint3x4({r.xMax(), r.y, 0}));
    return b;
}

void MeshRenderer::CollectDrawItems(std::vector<DrawItem>& out) const {
    const Matrix4x4& m = transform().localToWorldMatrix();
    const TextMesh* text = GetComponent<TextMesh>();
    DrawItem item = MakeItem(text ? DrawKind::Text : DrawKind::Sprite);
    Rect r = text ? text->localRect() : Rect(-0.5f, -0.5f, 1, 1);
    item.corners = {m.MultiplyPoint3x4({r.x, r.y, 0}), m.MultiplyPoint3x4({r.xMax(), r.y, 0}),
                    m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.x, r.yMax(), 0})};
    if (text) {
        if (text->text().empty()) return;
        item.text = text->text();
        item.color = tint(text->color());
        // The corners get their scale from the matrix, but the font size is a plain number and has
        // to be scaled here.
        item.fontSize = text->lineHeight() * transform().lossyScale().y;
        item.alignment = text->anchor();
        item.richText = text->richText();
        item.wrap = false;
    } else {
        item.sprite = meshId_.Get(mesh_);
        item.color = tint(Color::white);
    }
    out.push_back(std::move(item));
}

} // namespace engine
