#pragma once
// The picture with a quality frame that every item and hero icon uses. Quality 0, or one past
// the frame list, shows the picture without a frame.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Transform;
struct Vector2;
}  // namespace engine

class QualityIcon : public engine::Behaviour {
public:
    engine::Ref<engine::Image> m_quality;
    engine::Ref<engine::Image> m_icon;
    // Frame sprites by quality (1-based).
    std::vector<std::string> m_qualityRes = {"UI/hero_info/cb28", "UI/hero_info/cb29", "UI/hero_info/cb30",
                                             "UI/hero_info/cb31", "UI/hero_info/cb32"};

    void Set(std::string_view res, int quality);
    // Grey picture; the frame keeps its colour.
    void SetGray(bool gray);
    // Grey picture and frame.
    void SetGray2(bool gray);

    // A frame image with the picture inside it, under parent.
    static QualityIcon* Create(std::string name, engine::Transform* parent, engine::Vector2 size);

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void SetQuality(int quality);
};
