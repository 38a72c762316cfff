/*
 * Shows pooled models through a camera that draws into a temporary render texture, passed on to
 * the graphic by name. Show creates what is missing and keeps the models in objs by path, so
 * hiding and showing one again only switches its activity. OnDisable gives the texture and the
 * models back, and a later Show fetches them anew.
 */
#include "skills/ShowModle.h"

#include "engine/base/Quaternion.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "framework/pool/ResourcesBuilder.h"

void ShowModle::Show(std::string_view path, engine::Vector3 pos, engine::Vector3 forward, bool isLocal) {
    if (!camera) camera = engine::Ref<engine::Camera>(gameObject().AddComponent<engine::Camera>());
    if (!textrue) {
        textrue = engine::RenderTexture::GetTemporary(width, height);
        camera->SetTargetTexture(textrue);
        if (graphic) graphic->SetTexture(textrue->name());
    }
    engine::GameObject* model = GetObject(path);
    // Also taken when the path is known but its reference is empty; the entry is then replaced.
    if (!model) {
        model = ResourcesBuilder::Instance().GetGameObject(path);
        if (!model) return;  // the spawner logged the path
        objs[std::string(path)] = engine::Ref<engine::GameObject>(model);
    }
    if (isLocal) {
        const engine::Transform& ct = camera->transform();
        pos = ct.TransformPoint(pos);
        forward = ct.TransformDirection(forward);
    }
    model->transform().SetPosition(pos);
    // A zero forward names no direction to look in, so the model keeps its rotation.
    if (forward.sqrMagnitude() > 0.0f) model->transform().SetRotation(engine::Quaternion::LookRotation(forward));
    model->SetActive(true);
    camera->gameObject().SetActive(true);
}

void ShowModle::Hide(std::string_view path) {
    if (engine::GameObject* model = GetObject(path)) model->SetActive(false);
}

engine::GameObject* ShowModle::GetObject(std::string_view path) const {
    auto it = objs.find(path);
    return it == objs.end() ? nullptr : it->second.Get();
}

void ShowModle::OnDisable() {
    // The camera lets go of the texture before it is released, so it does not keep a target that
    // has been given back.
    if (camera) camera->SetTargetTexture(nullptr);
    if (textrue) {
        engine::RenderTexture::ReleaseTemporary(textrue);
        textrue.reset();
    }
    if (ResourcesBuilder::HasInstance())
        for (auto& [path, model] : objs)
            if (model) ResourcesBuilder::Instance().Recycle(model.Get());
    objs.clear();
}
