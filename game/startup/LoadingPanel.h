#pragma once
// Fills its bar for a minimum loading time, then waits for the network time, offers a retry when
// the query failed, and begins play as soon as the time is valid.
#include "engine/core/Ref.h"
#include "framework/ui/BaseUI.h"

namespace engine {
class GameObject;
class Slider;
}  // namespace engine

class LoadingPanel : public BaseUI {
public:
    LoadingPanel() = default;
    LoadingPanel(const LoadingPanel&) = default;

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> netNode;
    // The first scene's value for new panels.
    static inline float defaultLoadingTime = 5.0f;
    float loadingTime = defaultLoadingTime;
    float t = 0.0f;

    void OnComplete();
    void OnConnectNet();
    void SetProgress(float progress);
    void AdCalllBack(bool ret);

    // Builds the panel template under the panel manager's path.
    static void Register(std::string_view uiPath = "UI");

protected:
    void Awake() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;
};
