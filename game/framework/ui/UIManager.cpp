/*
 * Shows, hides and destroys panels on numbered layers. Showing takes a layer canvas and a shell
 * canvas inside it from one shared pool, puts the panel into the shell and appends a record to
 * showingList, whose order is the order of showing. Hiding reverses this: the record goes, the
 * shell returns to the pool and the panel waits in hidePool under an inactive group. After each
 * such change RefreshShowing works out anew which shells are visible and where the single mask
 * sits. Panel callbacks may change the list or destroy panels, so records are copied and panels
 * are held by Ref across them.
 */
#include "framework/ui/UIManager.h"

#include <algorithm>
#include <climits>

#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

using engine::Canvas;
using engine::GameObject;
using engine::RectTransform;

namespace {

RectTransform& Rect(GameObject& go) {
    if (RectTransform* rt = RectTransform::From(&go.transform())) return *rt;
    return *go.AddComponent<RectTransform>();
}

// RefreshShowing covers a panel by setting its shell's scale to zero, so a zero x means covered,
// not hidden.
bool ZeroScale(const Canvas& shell) { return shell.transform().localScale().x == 0.0f; }

}  // namespace

void UIManager::Awake() {
    MonoSingleton::Awake();
    // The manager lives on the root canvas; one made on demand becomes such a canvas itself.
    if (!GetComponent<Canvas>()) {
        Rect(gameObject());
        gameObject().AddComponent<Canvas>();
        gameObject().AddComponent<engine::CanvasScaler>();
        gameObject().AddComponent<engine::GraphicRaycaster>();
    }
    // One template serves both layer canvases and panel shells. It is made under the inactive
    // group and switched off itself before the pool gets it.
    GameObject* tpl = engine::UiFactory::CreateObject("template", &HideGroup());
    Rect(*tpl).Stretch();
    tpl->transform().SetLocalScale(engine::Vector3::one);
    tpl->SetLayer(kUiLayer);
    Canvas* canvas = tpl->AddComponent<Canvas>();
    tpl->AddComponent<engine::GraphicRaycaster>();
    tpl->SetActive(false);
    shellPool.CreatePool(canvas, 0, &transform());
}

// Made on first use. The group is inactive, so whatever is parked under it stays inactive in the
// hierarchy, whatever its own flag says.
engine::RectTransform& UIManager::HideGroup() {
    if (!hideGroup) {
        GameObject* go = engine::UiFactory::CreateObject("HideGroup", &transform());
        Rect(*go).Stretch();
        go->transform().SetLocalScale(engine::Vector3::one);
        go->SetActive(false);
        hideGroup = &Rect(*go);
    }
    return *hideGroup;
}

// A single black image at 30 % opacity serves all panels; RefreshShowing moves it into the shell
// that needs it.
engine::RectTransform& UIManager::Mask() {
    if (!maskLayer) {
        engine::Image* img = engine::UiFactory::CreateImage("MaskLayer", &transform(), {}, engine::Color(0, 0, 0, 0.3f));
        RectTransform& rt = img->rectTransform();
        rt.Stretch();
        rt.SetLocalScale(engine::Vector3::one);
        img->gameObject().SetActive(false);
        maskLayer = &rt;
    }
    return *maskLayer;
}

// Returns the layer's canvas, taking one from the pool if there is none. An entry whose canvas has
// been destroyed is dropped first. The layer number is also the sorting order, so layer 20 draws
// over layer 4.
engine::Canvas* UIManager::GetLayer(int layer) {
    auto it = layers.find(layer);
    if (it != layers.end()) {
        if (Canvas* c = it->second.Get()) return c;
        layers.erase(it);
    }
    Canvas* c = shellPool.Spawn();
    if (!c) return nullptr;
    layers[layer] = c;
    c->gameObject().SetName("Layer_" + std::to_string(layer));
    c->transform().SetParent(&transform(), false);
    c->transform().SetLocalScale(engine::Vector3::one);
    c->gameObject().SetActive(true);
    c->SetOverrideSorting(true);
    c->SetSortingOrder(layer);
    return c;
}

// The shell is handed out inactive, so a panel can be built or moved into it without waking;
// Active switches it on. Null if either the layer or the shell cannot be had.
engine::Canvas* UIManager::GetShell(int layer) {
    Canvas* layerCanvas = GetLayer(layer);
    Canvas* shell = layerCanvas ? shellPool.Spawn() : nullptr;
    if (!shell) return nullptr;
    shell->gameObject().SetActive(false);
    shell->transform().SetParent(&layerCanvas->transform(), false);
    shell->transform().SetLocalScale(engine::Vector3::one);
    return shell;
}

BaseUI* UIManager::CreateUI(std::string_view name, engine::Canvas* shell) {
    const std::string path = _uiPath + std::string(name);
    if (!engine::Templates::Exists(path)) {
        engine::Debug::LogError("面板模板不存在：" + path);
        return nullptr;
    }
    // Built under the inactive shell: it wakes only once it is placed and activated.
    GameObject* go = engine::Templates::Instantiate(path, &shell->transform());
    if (!go) return nullptr;
    BaseUI* ui = go->GetComponent<BaseUI>();
    if (!ui) {
        engine::Debug::LogError("面板模板没有 BaseUI：" + path);
        // Destroyed at once, not deferred, because the caller returns the shell to the pool right
        // after this failure and it must be empty by then.
        engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    go->SetActive(false);
    return ui;
}

// Appending keeps showingList in order of showing, which the searches from the back, the mask and
// the back key rely on. As last sibling the shell draws over the others of its layer. A new panel
// is already in its shell; a pooled one is moved there from the hide group.
void UIManager::AddShowList(BaseUI* ui, int layer, bool exclusive, bool mask, engine::Canvas* shell) {
    showingList.push_back(UIInfo{ui, shell, layer, exclusive, mask});
    shell->gameObject().SetName(ui->ClassName());
    shell->transform().SetAsLastSibling();
    if (ui->transform().parent() != &shell->transform()) ui->transform().SetParent(&shell->transform(), false);
}

// The panel's own flag is set first, while the shell is still inactive; a panel then wakes when
// the shell is switched on, with everything in place.
void UIManager::Active(const UIInfo& info) {
    if (BaseUI* ui = info.ui.Get()) ui->gameObject().SetActive(true);
    if (Canvas* shell = info.shell.Get()) {
        shell->gameObject().SetActive(true);
        shell->SetOverrideSorting(false);
    }
}

// Clears up after panels destroyed without going through the manager: their records go, their
// shells return to the pool and dead references leave hidePool.
void UIManager::PurgeDead() {
    for (std::size_t i = 0; i < showingList.size();) {
        if (showingList[i].ui) {
            ++i;
            continue;
        }
        // Copied because the erase would leave a reference pointing at the next record. The index
        // stays, since that next record has moved into this place.
        UIInfo info = showingList[i];
        showingList.erase(showingList.begin() + static_cast<std::ptrdiff_t>(i));
        RecycleShell(info);
    }
    std::erase_if(hidePool, [](const engine::Ref<BaseUI>& r) { return !r; });
}

// The highest layer with an exclusive panel sets the bar: exclusive panels below it are scaled to
// zero, while non-exclusive ones there are left as they are. With exclusive panels on 4 and 10 and
// a plain one on 4, the bar is 10 and only the exclusive one on 4 vanishes. Without exclusive
// panels the bar is INT_MIN and all shells are at scale one.
void UIManager::RefreshShowing() {
    PurgeDead();
    int top = INT_MIN;
    for (const UIInfo& e : showingList)
        if (e.exclusive && e.layer > top) top = e.layer;
    RectTransform& mask = Mask();
    mask.gameObject().SetActive(false);
    bool masked = false;
    // Walks from the newest record, so the mask goes to the panel shown last among those at or
    // above the bar that want one, whatever their layers. As first sibling it lies behind that
    // panel and over what is drawn below.
    for (auto it = showingList.rbegin(); it != showingList.rend(); ++it) {
        Canvas* shell = it->shell.Get();
        if (!shell) continue;
        if (it->layer >= top) {
            shell->transform().SetLocalScale(engine::Vector3::one);
            if (it->mask && !masked) {
                mask.SetParent(&shell->transform(), false);
                mask.SetAsFirstSibling();
                mask.Stretch();
                mask.gameObject().SetActive(true);
                masked = true;
            }
        } else if (it->exclusive) {
            shell->transform().SetLocalScale(engine::Vector3::zero);
        }
    }
    // An unused mask waits beside the layers, never inside a shell that may become a layer canvas.
    if (!masked && mask.parent() != &transform()) mask.SetParent(&transform(), false);
}

// The panel leaves the shell before the shell is pooled, or it would travel along to the shell's
// next user.
void UIManager::RecycleShell(const UIInfo& info) {
    if (BaseUI* ui = info.ui.Get()) {
        ui->gameObject().SetActive(false);
        ui->transform().SetParent(&HideGroup(), false);
    }
    RecycleShell(info.shell.Get(), info.layer);
}

// Also gives back the layer canvas once its last shell is gone. The shell is moved out first so
// that it no longer counts as a child. Its scale is reset because RefreshShowing may have set it
// to zero.
void UIManager::RecycleShell(engine::Canvas* shell, int layer) {
    if (shell) {
        shell->transform().SetLocalScale(engine::Vector3::one);
        shell->gameObject().SetActive(false);
        shell->transform().SetParent(&HideGroup(), false);
        shellPool.Recycle(shell);
    }
    auto it = layers.find(layer);
    if (it == layers.end()) return;
    Canvas* layerCanvas = it->second.Get();
    if (layerCanvas && layerCanvas->transform().childCount() > 0) return;
    layers.erase(it);
    if (!layerCanvas) return;
    layerCanvas->gameObject().SetActive(false);
    layerCanvas->transform().SetParent(&HideGroup(), false);
    shellPool.Recycle(layerCanvas);
}

BaseUI* UIManager::FindPoolUI(std::string_view name) const {
    for (const auto& r : hidePool)
        if (BaseUI* ui = r.Get(); ui && ui->ClassName() == name) return ui;
    return nullptr;
}

// Searches from the newest record. Callers pass a live panel: a null would match a record whose
// panel is gone.
int UIManager::IndexOfShowingUI(BaseUI* ui) const {
    for (int i = static_cast<int>(showingList.size()) - 1; i >= 0; --i)
        if (showingList[static_cast<std::size_t>(i)].ui.Get() == ui) return i;
    return -1;
}

int UIManager::IndexOfShowingUI(std::string_view name) const {
    for (int i = static_cast<int>(showingList.size()) - 1; i >= 0; --i)
        if (BaseUI* ui = showingList[static_cast<std::size_t>(i)].ui.Get(); ui && ui->ClassName() == name) return i;
    return -1;
}

// Ignores null and keeps each panel in the pool once, however often it is hidden.
void UIManager::AddHidden(BaseUI* ui) {
    engine::Ref<BaseUI> r(ui);
    if (r && std::find(hidePool.begin(), hidePool.end(), r) == hidePool.end()) hidePool.push_back(r);
}

void UIManager::RemoveHidden(BaseUI* ui) {
    engine::Ref<BaseUI> r(ui);
    std::erase(hidePool, r);
}

bool UIManager::IsHidden(BaseUI* bi) const {
    return std::find(hidePool.begin(), hidePool.end(), engine::Ref<BaseUI>(bi)) != hidePool.end();
}

// With useInstance, a panel of that name already showing is returned as it is: its layer and flags
// stay, and param is not delivered. Failing that, a hidden one is reused, and only then is a new
// one built. Without useInstance a new one is built each time. Null if no shell or panel could be
// made.
BaseUI* UIManager::Show(std::string_view uiName, int layer, bool useMask, bool useInstance, bool exclusive,
                        const std::any& param) {
    PurgeDead();
    BaseUI* ui = nullptr;
    bool isNew = false;
    if (useInstance) {
        if (int i = IndexOfShowingUI(uiName); i >= 0) return showingList[static_cast<std::size_t>(i)].ui.Get();
        ui = FindPoolUI(uiName);
    }
    Canvas* shell = GetShell(layer);
    if (!shell) return nullptr;
    if (!ui) {
        ui = CreateUI(uiName, shell);
        isNew = true;
        if (!ui) {
            RecycleShell(shell, layer);  // the shell goes back: nothing leaks
            return nullptr;
        }
    }
    AddShowList(ui, layer, exclusive, useMask, shell);
    RefreshShowing();
    // Waking and the callbacks below run panel code, which may destroy the panel; the Ref then
    // turns null and so does the result.
    engine::Ref<BaseUI> ref(ui);
    // A copy, because that panel code may show or hide others and so move the list's elements.
    const UIInfo info = showingList.back();
    if (isNew) {
        Active(info);
        if (ref) ref->InternalCreate(param);
    } else {
        RemoveHidden(ui);
        Active(info);
    }
    // Runs for new and reused panels alike, after InternalCreate for a new one. A panel may hide
    // itself here, as LoginPanel does, and is still returned.
    if (ref) ref->InternalShow(param);
    return ref.Get();
}

// Shows a panel that already exists, so there is no create step. Null, dying and already showing
// panels are ignored.
void UIManager::Show(BaseUI* bi, int layer, bool useMask, bool exclusive, const std::any& param) {
    if (!bi || bi->IsDestroying() || IndexOfShowingUI(bi) >= 0) return;
    Canvas* shell = GetShell(layer);
    if (!shell) return;
    AddShowList(bi, layer, exclusive, useMask, shell);
    RefreshShowing();
    engine::Ref<BaseUI> ref(bi);
    const UIInfo info = showingList.back();
    Active(info);
    RemoveHidden(bi);
    if (ref) ref->InternalShow(param);
}

// A panel without a record is only switched off, yet it still joins the hidden pool and can be
// reused by name.
void UIManager::Hide(BaseUI* bi) {
    if (!bi || bi->IsDestroying()) return;
    engine::Ref<BaseUI> ref(bi);
    const int i = IndexOfShowingUI(bi);
    if (i < 0) {
        bi->gameObject().SetActive(false);
    } else {
        const UIInfo info = showingList[static_cast<std::size_t>(i)];
        // The record goes before the callback, so a nested Hide of the same panel finds none and
        // does not call back again.
        showingList.erase(showingList.begin() + i);
        bi->InternalHide();
        RecycleShell(info);
    }
    // The callback may have destroyed the panel, so only a surviving one is pooled.
    if (ref) AddHidden(ref.Get());
    // Must follow the recycling: the mask may still sit in the pooled shell and is moved out here.
    RefreshShowing();
}

void UIManager::Hide(std::string_view uiName) {
    const int i = IndexOfShowingUI(uiName);
    if (i >= 0) Hide(showingList[static_cast<std::size_t>(i)].ui.Get());
}

// Splits the list before any callback runs, so panels may show or hide others meanwhile without
// upsetting the loop. With A, B and C showing and B excepted, C is hidden, then A, and B stays.
// Records of dead panels count as taken, which returns their shells.
void UIManager::HideAllExcept(const std::vector<std::string>& except) {
    std::vector<UIInfo> taken, kept;
    for (const UIInfo& e : showingList) {
        BaseUI* ui = e.ui.Get();
        if (ui && std::find(except.begin(), except.end(), ui->ClassName()) != except.end())
            kept.push_back(e);
        else
            taken.push_back(e);
    }
    showingList = std::move(kept);
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (BaseUI* ui = it->ui.Get()) ui->InternalHide();
        RecycleShell(*it);
        if (BaseUI* ui = it->ui.Get()) AddHidden(ui);
    }
    RefreshShowing();
}

void UIManager::DestroyUI(BaseUI* bi) {
    if (!bi || bi->IsDestroying()) return;
    engine::Ref<BaseUI> ref(bi);
    const int i = IndexOfShowingUI(bi);
    if (i < 0) {
        bi->gameObject().SetActive(false);
    } else {
        const UIInfo info = showingList[static_cast<std::size_t>(i)];
        showingList.erase(showingList.begin() + i);
        bi->InternalHide();
        if (ref) ref->InternalDestroySelf();
        // Recycling moves the panel to the hide group, so the shell is free for reuse before the
        // panel itself is destroyed below.
        RecycleShell(info);
    }
    std::erase(hidePool, ref);
    inoperationUI.erase(ref);
    if (ref) engine::Object::Destroy(&ref->gameObject());
    RefreshShowing();
}

// Splits the list first, as HideAllExcept does, but keeps the panels marked by SetDontDestoryUI.
// Only showing panels are walked, newest first, and the Ref is read again before each step because
// the one before may have destroyed the panel.
void UIManager::DestoryAllUI() {
    std::vector<UIInfo> taken, kept;
    for (const UIInfo& e : showingList) {
        if (e.ui && inoperationUI.count(e.ui))
            kept.push_back(e);
        else
            taken.push_back(e);
    }
    showingList = std::move(kept);
    for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (BaseUI* ui = it->ui.Get()) ui->InternalHide();
        if (BaseUI* ui = it->ui.Get()) ui->InternalDestroySelf();
        RecycleShell(*it);
        if (BaseUI* ui = it->ui.Get()) engine::Object::Destroy(&ui->gameObject());
    }
    RefreshShowing();
}

// The mark spares a panel from DestoryAllUI; DestroyUI still destroys it and drops the mark.
void UIManager::SetDontDestoryUI(BaseUI* bi, bool value) {
    if (!bi) return;
    if (value)
        inoperationUI.insert(engine::Ref<BaseUI>(bi));
    else
        inoperationUI.erase(engine::Ref<BaseUI>(bi));
}

// Returns the newest showing panel of that name, even if a higher exclusive panel covers it;
// hidden ones are not found.
BaseUI* UIManager::FindUI(std::string_view uiName) const {
    const int i = IndexOfShowingUI(uiName);
    return i < 0 ? nullptr : showingList[static_cast<std::size_t>(i)].ui.Get();
}

std::vector<BaseUI*> UIManager::FindUIs(std::string_view uiName) const {
    std::vector<BaseUI*> out;
    for (auto it = showingList.rbegin(); it != showingList.rend(); ++it)
        if (BaseUI* ui = it->ui.Get(); ui && ui->ClassName() == uiName) out.push_back(ui);
    return out;
}

bool UIManager::IsVisibleUI(std::string_view uiName) const {
    const int i = IndexOfShowingUI(uiName);
    if (i < 0) return false;
    const Canvas* shell = showingList[static_cast<std::size_t>(i)].shell.Get();
    // The exact comparison works because shells are only ever set to scale one or zero here.
    return shell && shell->transform().localScale().x == 1.0f;
}

// Appends to out without clearing it, oldest panel first; a name appears once per showing copy.
void UIManager::GetCurrentShowPanel(std::vector<std::string>& out) const {
    for (const UIInfo& e : showingList)
        if (BaseUI* ui = e.ui.Get()) out.push_back(ui->ClassName());
}

int UIManager::FindUILayerInfo(BaseUI* ui) const {
    const int i = ui ? IndexOfShowingUI(ui) : -1;
    return i < 0 ? kNotShowing : showingList[static_cast<std::size_t>(i)].layer;
}

// Moves the whole shell, so the panel stays active inside it. The record keeps its place in
// showingList, so mask and back key still go by the original order of showing.
void UIManager::ChangeLayer(BaseUI* bi, int layer) {
    const int i = bi ? IndexOfShowingUI(bi) : -1;
    if (i < 0) return;
    UIInfo& e = showingList[static_cast<std::size_t>(i)];
    if (e.layer == layer) return;
    e.layer = layer;
    Canvas* layerCanvas = GetLayer(layer);
    if (Canvas* shell = e.shell.Get(); shell && layerCanvas) {
        shell->transform().SetParent(&layerCanvas->transform(), false);
        shell->transform().SetAsLastSibling();
    }
    RefreshShowing();
}

// Only looks the layer up; unlike GetLayer it makes no canvas, so an unused layer gives null.
engine::Canvas* UIManager::LayerCanvas(int layer) const {
    auto it = layers.find(layer);
    return it == layers.end() ? nullptr : it->second.Get();
}

engine::Canvas* UIManager::MainCanvas() {
    if (!mainCanvas) mainCanvas = GetComponent<Canvas>();
    return mainCanvas.Get();
}

engine::Component* UIManager::UICamera() {
    Canvas* c = MainCanvas();
    return c ? c->worldCamera().Get() : nullptr;
}

void UIManager::Update() { HandleBackKey(); }

// Offers the press to the newest panel that is uncovered and supports escape; others are passed
// over. A custom action replaces the default of destroying the panel. Nothing happens while a
// guide is running.
void UIManager::HandleBackKey() {
    if (!engine::Input::backKeyDown() || showingList.empty()) return;
    if (guideRunning && guideRunning()) return;
    for (auto it = showingList.rbegin(); it != showingList.rend(); ++it) {
        BaseUI* ui = it->ui.Get();
        Canvas* shell = it->shell.Get();
        if (!ui || !shell || ZeroScale(*shell) || !ui->isSupportEscape) continue;
        if (!ui->customEscapeAction.empty())
            ui->customEscapeAction.Invoke();
        else
            DestroyUI(ui);
        // One press serves one panel. Leaving here is also needed because the action may have
        // changed showingList and made the iterator invalid.
        return;
    }
}
