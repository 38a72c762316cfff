#pragma once
// Owns every panel. Panels are shown, hidden and found by their class name; each shown panel sits
// in a shell canvas of its own under a sorting canvas per layer ("Layer_N", sort order N), so the
// layer alone decides what is drawn above what. Hidden panels and shells are kept for reuse. An
// exclusive panel hides (by zero scale) the exclusive panels of lower layers; one translucent mask
// lies under the most recent panel at or above the top exclusive layer that asked for one; the
// back key closes the topmost visible panel that allows it. Main thread only.
#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BaseUI.h"
#include "framework/core/MonoSingleton.h"
#include "framework/reflection/TypeName.h"
#include "framework/pool/UObjectPool.h"

class UIManager : public DezureduzE::MonoSingleton<UIManager> {
public:
    struct UIInfo {
        engine::Ref<BaseUI> ui;
        engine::Ref<engine::Canvas> shell;
        int layer = 4;
        bool exclusive = true;
        bool mask = true;
    };

    static constexpr int kNotShowing = -999;
    // Render layer of the shells.
    static constexpr int kUiLayer = 5;

    UIManager() = default;
    UIManager(const UIManager&) = delete;
    UIManager& operator=(const UIManager&) = delete;

    // Prefix of the panel templates' resource paths; the class name follows with no separator.
    std::string _uiPath = "UI";
    // Whether a tutorial guide runs (the back key then does nothing); set by the tutorial.
    static inline std::function<bool()> guideRunning;

    // A panel of that class, shown. Null (logged) when the class has no template.
    BaseUI* Show(std::string_view uiName, int layer = 4, bool useMask = true, bool useInstance = true,
                 bool exclusive = true, const std::any& param = {});
    template <class T>
    T* Show(int layer = 4, bool useMask = true, bool useInstance = true, bool exclusive = true,
            const std::any& param = {}) {
        return dynamic_cast<T*>(Show(DezureduzE::ShortClassName<T>(), layer, useMask, useInstance, exclusive, param));
    }
    // Shows an existing panel instance (no OnCreate).
    void Show(BaseUI* bi, int layer = 4, bool useMask = true, bool exclusive = true, const std::any& param = {});
    void Hide(BaseUI* bi);
    void Hide(std::string_view uiName);
    void HideAllExcept(const std::vector<std::string>& except);
    void DestroyUI(BaseUI* bi);
    void DestoryAllUI();
    void SetDontDestoryUI(BaseUI* bi, bool value);

    BaseUI* FindUI(std::string_view uiName) const;
    template <class T>
    T* FindUI() const {
        return dynamic_cast<T*>(FindUI(DezureduzE::ShortClassName<T>()));
    }
    std::vector<BaseUI*> FindUIs(std::string_view uiName) const;
    // Showing panels whose run-time class is exactly T, topmost first.
    template <class T>
    std::vector<T*> FindUIs() const {
        std::vector<T*> out;
        for (auto it = showingList.rbegin(); it != showingList.rend(); ++it)
            if (BaseUI* ui = it->ui.Get(); ui && typeid(*ui) == typeid(T)) out.push_back(static_cast<T*>(ui));
        return out;
    }
    bool IsVisibleUI(std::string_view uiName) const;
    int ShowCount() const { return static_cast<int>(showingList.size()); }
    void GetCurrentShowPanel(std::vector<std::string>& out) const;
    int FindUILayerInfo(BaseUI* ui) const;
    void ChangeLayer(BaseUI* bi, int layer);

    engine::Canvas* MainCanvas();
    engine::Component* UICamera();

    // For tests and tools: the showing entries bottom to top, the layer canvas of a number.
    const std::vector<UIInfo>& Showing() const { return showingList; }
    engine::Canvas* LayerCanvas(int layer) const;
    engine::RectTransform* MaskLayer() const { return maskLayer.Get(); }
    bool IsHidden(BaseUI* bi) const;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Canvas* GetLayer(int layer);
    engine::Canvas* GetShell(int layer);
    BaseUI* CreateUI(std::string_view name, engine::Canvas* shell);
    void AddShowList(BaseUI* ui, int layer, bool exclusive, bool mask, engine::Canvas* shell);
    void RefreshShowing();
    void RecycleShell(const UIInfo& info);
    void RecycleShell(engine::Canvas* shell, int layer);
    BaseUI* FindPoolUI(std::string_view name) const;
    int IndexOfShowingUI(BaseUI* ui) const;
    int IndexOfShowingUI(std::string_view name) const;
    static void Active(const UIInfo& info);
    void AddHidden(BaseUI* ui);
    void RemoveHidden(BaseUI* ui);
    // Entries whose panel was destroyed by other code: their shells go back to the pool.
    void PurgeDead();
    engine::RectTransform& HideGroup();
    engine::RectTransform& Mask();
    void HandleBackKey();

    engine::Ref<engine::RectTransform> hideGroup;
    std::vector<UIInfo> showingList;
    std::vector<engine::Ref<BaseUI>> hidePool;
    std::unordered_set<engine::Ref<BaseUI>> inoperationUI;
    std::map<int, engine::Ref<engine::Canvas>> layers;
    UObjectPool<engine::Canvas> shellPool;
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<engine::RectTransform> maskLayer;
};
