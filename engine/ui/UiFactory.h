#pragma once
// Small builders for UI trees made in code: objects with a placed RectTransform, canvases, and
// the usual widget shapes.
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector2.h"

namespace engine {

class Button;
class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

class UiFactory {
public:
    // A UI object (RectTransform placed against its parent) under parent.
    static GameObject* CreateObject(std::string name, Transform* parent);
    // A screen-space root canvas scaled from the 1080x1920 reference, with a GraphicRaycaster.
    static Canvas* CreateCanvas(std::string name, int sortingOrder = 0);
    static Image* CreateImage(std::string name, Transform* parent, std::string sprite = {}, Color color = Color::white);
    static Text* CreateText(std::string name, Transform* parent, std::string text, int fontSize = 32,
                            Color color = Color::white);
    // An image with a button and a centred label.
    static Button* CreateButton(std::string name, Transform* parent, std::string label, Vector2 size,
                                std::string sprite = {});
};

}  // namespace engine
