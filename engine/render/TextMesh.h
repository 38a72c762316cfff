#pragma once
// Text in the world. A TextMesh holds the text and its look; the MeshRenderer on the same
// object draws it (and gives it its sorting layer and order), as with the classic engines.
// Without a TextMesh a MeshRenderer draws its mesh path as a placeholder quad of the object's
// scale (there is no 3D art).
#include <string>

#include "engine/render/Drawable.h"

namespace engine {

class TextMesh : public Component {
public:
    friend class RenderTypes;  // field registration for data templates
    TextMesh() = default;
    TextMesh(const TextMesh&) = default;

    const std::string& text() const { return text_; }
    void SetText(std::string t) { text_ = std::move(t); }
    // 0 means the default size (13).
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { fontSize_ = s < 0 ? 0 : s; }
    // World height of one line at font size 10.
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float s) { characterSize_ = s; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { lineSpacing_ = s; }
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor a) { anchor_ = a; }
    bool richText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }

    // World height of one line.
    float lineHeight() const;
    // Local rectangle the text takes (estimated from the longest line), placed by the anchor.
    Rect localRect() const;

private:
    std::string text_;
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    Color color_ = Color::white;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    bool richText_ = true;
};

class MeshRenderer : public Drawable {
public:
    friend class RenderTypes;  // field registration for data templates
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;
    const std::string& mesh() const { return mesh_; }
    void SetMesh(std::string path) { mesh_ = std::move(path); }
    Bounds ComputeBounds() const override;
    void CollectDrawItems(std::vector<DrawItem>& out) const override;

private:
    std::string mesh_;
    SpritePathCache meshId_;
};

} // namespace engine
