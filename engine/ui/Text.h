#pragma once
// A UI text: font size in canvas units, one of nine alignments, rich colour tags, wrapping or
// overflowing horizontally. Its preferred size feeds layout groups and content size fitters.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    enum class Overflow { Wrap, Overflow };

    const std::string& text() const { return text_; }
    void SetText(std::string t);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool v);
    Overflow horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(Overflow o);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    // Unwrapped width and the height at the current width (canvas units).
    float preferredWidth() const;
    float preferredHeight() const;

    void Populate(const GraphicDraw& draw, std::vector<DrawItem>& out) const override;

private:
    struct Measure {
        std::string text;
        int size = -1;
        float wrap = -1;
        float width = 0, height = 0;
    };
    const Measure& Measured(float wrap) const;
    void SizeChanged();  // its preferred size may differ: tell the layout
    template <class T>
    void Assign(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SizeChanged();
    }

    std::string text_;
    int fontSize_ = 28;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    Overflow hOverflow_ = Overflow::Wrap;
    float lineSpacing_ = 1.0f;
    mutable Measure cache_[2];  // unwrapped, wrapped
};

}  // namespace engine
