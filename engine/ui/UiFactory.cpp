/*
 * Builds ready-made UI objects in code. Everything starts in CreateObject, which supplies the
 * RectTransform, and the other functions add components and return the main one, from which the
 * object can be reached. CreateButton is put together from CreateImage and CreateText.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

// A null parent creates the object through the overload without a parent, as CreateCanvas does.
GameObject* UiFactory::CreateObject(std::string name, Transform* parent) {
    GameObject* go = parent ? GameObject::Create(std::move(name), parent) : GameObject::Create(std::move(name));
    go->AddComponent<RectTransform>()->EnsurePlaced();
    return go;
}

Canvas* UiFactory::CreateCanvas(std::string name, int sortingOrder) {
    // The canvas has no parent, so it starts a hierarchy of its own.
    GameObject* go = CreateObject(std::move(name), nullptr);
    auto* c = go->AddComponent<Canvas>();
    c->SetSortingOrder(sortingOrder);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return c;
}

Image* UiFactory::CreateImage(std::string name, Transform* parent, std::string sprite, Color color) {
    GameObject* go = CreateObject(std::move(name), parent);
    auto* img = go->AddComponent<Image>();
    img->SetSprite(std::move(sprite));
    img->SetColor(color);
    return img;
}

Text* UiFactory::CreateText(std::string name, Transform* parent, std::string text, int fontSize, Color color) {
    GameObject* go = CreateObject(std::move(name), parent);
    auto* t = go->AddComponent<Text>();
    t->SetText(std::move(text));
    // Text raises sizes below 1 to 1.
    t->SetFontSize(fontSize);
    t->SetColor(color);
    return t;
}

Button* UiFactory::CreateButton(std::string name, Transform* parent, std::string label, Vector2 size, std::string sprite) {
    // The button lives on the image's own object, and the image is already there when the button
    // component is added.
    Image* img = CreateImage(std::move(name), parent, std::move(sprite));
    img->rectTransform().SetSizeDelta(size);
    auto* b = img->gameObject().AddComponent<Button>();
    // An empty label adds no text child, which suits buttons that show only a sprite.
    if (!label.empty()) {
        Text* t = CreateText("Text", &img->transform(), std::move(label), 36, Color::black);
        // Stretched over the button, so the centred label follows later size changes.
        t->rectTransform().Stretch();
        t->SetAlignment(TextAnchor::MiddleCenter);
    }
    return b;
}

}  // namespace engine
