/*
 * Puts a picture and a quality frame together and keeps the two in step. The factory builds both
 * images and wires them into the component; later calls change the sprite, frame and grey state,
 * skipping an image that no longer exists.
 */
#include "screens/QualityIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

void QualityIcon::Set(std::string_view res, int quality) {
    if (engine::Image* icon = m_icon.Get()) icon->SetSprite(std::string(res));
    SetQuality(quality);
}

void QualityIcon::SetQuality(int quality) {
    engine::Image* frame = m_quality.Get();
    if (!frame) return;
    // Data may name a quality the frame list does not have: no frame rather than a wrong one.
    if (quality <= 0 || quality > static_cast<int>(m_qualityRes.size())) {
        frame->SetEnabled(false);
        return;
    }
    // Qualities start at 1 and the list at 0, so quality 5 reads index 4, the last of the default
    // five.
    frame->SetSprite(m_qualityRes[static_cast<std::size_t>(quality - 1)]);
    frame->SetEnabled(true);
}

void QualityIcon::SetGray(bool gray) {
    if (engine::Image* icon = m_icon.Get()) icon->SetGrey(gray);
    // The frame is reset and not left alone, so this also undoes an earlier SetGray2(true).
    if (engine::Image* frame = m_quality.Get()) frame->SetGrey(false);
}

void QualityIcon::SetGray2(bool gray) {
    if (engine::Image* icon = m_icon.Get()) icon->SetGrey(gray);
    if (engine::Image* frame = m_quality.Get()) frame->SetGrey(gray);
}

void QualityIcon::OnCloned(const engine::CloneMap& map) {
    engine::Behaviour::OnCloned(map);
    m_quality = map.Map(m_quality);
    m_icon = map.Map(m_icon);
}

QualityIcon* QualityIcon::Create(std::string name, engine::Transform* parent, engine::Vector2 size) {
    engine::GameObject* root = engine::UiFactory::CreateObject(std::move(name), parent);
    static_cast<engine::RectTransform&>(root->transform()).SetSizeDelta(size);
    engine::Image* frame = engine::UiFactory::CreateImage("Quality", &root->transform());
    frame->rectTransform().Stretch();
    frame->SetRaycastTarget(false);
    engine::Image* icon = engine::UiFactory::CreateImage("Icon", &root->transform());
    icon->rectTransform().Stretch();
    // On stretched anchors the size delta is added to the parent's size: a 100 wide icon gets -20
    // and the picture is 80 wide.
    icon->rectTransform().SetSizeDelta({-size.x * 0.2f, -size.y * 0.2f});
    icon->SetRaycastTarget(false);
    auto* q = root->AddComponent<QualityIcon>();
    q->m_quality = frame;
    q->m_icon = icon;
    // A new icon starts without a frame until Set names a quality.
    q->SetQuality(0);
    return q;
}
