#pragma once
// A model preview: packaged models rendered by this object's own camera into a render texture
// that an interface raw image shows.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Vector3.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
class GameObject;
class RawImage;
class RenderTexture;
}  // namespace engine

class ShowModle : public engine::Behaviour {
public:
    ShowModle() = default;
    ShowModle(const ShowModle& o) : Behaviour(o), width(o.width), height(o.height) {}

    int width = 800;
    int height = 600;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::RawImage> graphic;
    std::shared_ptr<engine::RenderTexture> textrue;
    std::map<std::string, engine::Ref<engine::GameObject>, std::less<>> objs;

    // With isLocal, pos and forward are in the camera's space.
    void Show(std::string_view path, engine::Vector3 pos, engine::Vector3 forward, bool isLocal);
    void Hide(std::string_view path);
    engine::GameObject* GetObject(std::string_view path) const;
    const std::shared_ptr<engine::RenderTexture>& Texture() const { return textrue; }

protected:
    void OnDisable() override;
};
