#pragma once
// Sizes of a rect as layouts see them (axis 0 horizontal, 1 vertical): a LayoutElement's set values
// win; otherwise the largest of its layout group's and its text's.
namespace engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rt, int axis);
    static float GetPreferredSize(const RectTransform& rt, int axis);
    static float GetFlexibleSize(const RectTransform& rt, int axis);
    static bool IgnoresLayout(const RectTransform& rt);
};

}  // namespace engine
