#include "LogConsole.h"

#include <SDL.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "ImGuiSdlRenderer.h"
#include "engine/base/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SdlWindow.h"
#include "framework/log/LogHelp.h"

namespace minekeep {

namespace {

constexpr float kFontPixels = 16.0f;

// A font file at its usual place, else anywhere under /usr/share/fonts.
std::string FindFont(const std::filesystem::path& usual) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(usual, ec)) return usual.string();
    for (auto it = std::filesystem::recursive_directory_iterator(
             "/usr/share/fonts", std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == usual.filename()) return it->path().string();
    return {};
}

ImU32 ToImColour(const LogHelp::Colour& c) { return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a)); }

}  // namespace

std::string LogConsole::LoadFont(float pixels) {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    if (std::string cjk = FindFont("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"); !cjk.empty()) {
        if (atlas.AddFontFromFileTTF(cjk.c_str(), pixels, nullptr, atlas.GetGlyphRangesChineseSimplifiedCommon()))
            return cjk;
        engine::Debug::LogWarning("Log console: cannot load " + cjk);
    }
    engine::Debug::LogWarning("Log console: no CJK font (wqy-microhei.ttc); Chinese labels will not show");
    if (std::string latin = FindFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"); !latin.empty())
        if (atlas.AddFontFromFileTTF(latin.c_str(), pixels)) return latin;
    engine::Debug::LogWarning("Log console: no DejaVu Sans either; using ImGui's built-in font");
    atlas.AddFontDefault();
    return {};
}

LogConsole::LogConsole(engine::SdlWindow& window) : window_(window) {}

std::unique_ptr<LogConsole> LogConsole::Open(engine::SdlWindow& window) {
    std::unique_ptr<LogConsole> c(new LogConsole(window));
    c->context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the console's layout is kept between runs
    io.LogFilename = nullptr;
    io.BackendRendererName = "minekeep_sdl_geometry";
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForSDLRenderer(window.window())) {
        engine::Debug::LogError("Log console: the ImGui SDL platform would not start");
        return nullptr;
    }
    c->platform_ = true;
    const std::string font = LoadFont(kFontPixels);
    c->renderer_ = std::make_unique<ImGuiSdlRenderer>(window.renderer());
    if (!c->renderer_->CreateFontTexture()) return nullptr;
    engine::Debug::Log("Log console: ready, font " + (font.empty() ? std::string("built-in") : font));

    // Nothing of the game makes the console's component: a window run keeps one for the whole run.
    LogHelp* help = engine::Object::FindObjectOfType<LogHelp>(true);
    if (!help) {
        engine::GameObject* go = engine::GameObject::Create("LogHelp");
        engine::Object::DontDestroyOnLoad(go);
        help = go->AddComponent<LogHelp>();
    }
    c->help_ = help;

    LogConsole* raw = c.get();
    c->filter_ = window.AddEventFilter([raw](const SDL_Event& e) { return raw->Filter(e); });
    c->overlay_ = window.AddOverlay([raw] { raw->Frame(); });
    LogHelp::DrawHook = [raw](LogHelp& h) { raw->panel_ = Draw(h); };
    return c;
}

LogConsole::~LogConsole() {
    if (filter_) window_.Remove(filter_);
    if (overlay_) window_.Remove(overlay_);
    if (overlay_) LogHelp::DrawHook = nullptr;
    if (!context_) return;
    ImGui::SetCurrentContext(context_);
    renderer_.reset();
    if (platform_) ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
    if (overlay_) engine::Debug::Log("Log console: closed, shown for " + std::to_string(shown_) + " frames");
}

LogHelp* LogConsole::Help() {
    if (!help_) help_ = engine::Object::FindObjectOfType<LogHelp>();
    return help_.Get();
}

bool LogConsole::Filter(const SDL_Event& e) {
    LogHelp* h = help_.Get();
    // ImGui hears the window only while the console is open, so nothing piles up while closed.
    if (!h || !h->isDrawGUI) {
        pointer_ = Pointer{};
        return false;
    }
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_ProcessEvent(&e);
    // Who takes a pointer event is decided here, per event, against the panel as last drawn;
    // ImGui's own capture flag is a frame old by now and would split clicks between the two.
    Pointer& p = pointer_;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            p.x = static_cast<float>(e.motion.x);
            p.y = static_cast<float>(e.motion.y);
            return p.pressing && p.consoleOwns;
        case SDL_MOUSEBUTTONDOWN:
            p.x = static_cast<float>(e.button.x);
            p.y = static_cast<float>(e.button.y);
            if (e.button.button != SDL_BUTTON_LEFT) return panel_.Contains(p.x, p.y);
            p.held = p.pressedSinceFrame = p.pressing = true;
            p.consoleOwns = panel_.Contains(p.x, p.y);
            return p.consoleOwns;
        case SDL_MOUSEBUTTONUP: {
            p.x = static_cast<float>(e.button.x);
            p.y = static_cast<float>(e.button.y);
            if (e.button.button != SDL_BUTTON_LEFT) return panel_.Contains(p.x, p.y);
            // A release whose press came before the console opened is the game's.
            const bool owns = p.pressing && p.consoleOwns;
            p.held = p.pressing = p.consoleOwns = false;
            return owns;
        }
        case SDL_MOUSEWHEEL:
            return panel_.Contains(p.x, p.y);
        default:
            return false;
    }
}

void LogConsole::Frame() {
    LogHelp* h = Help();
    if (!h || !h->isDrawGUI || !h->isActiveAndEnabled()) {
        panel_ = {};
        return;
    }
    ImGui::SetCurrentContext(context_);
    ImGui_ImplSDL2_NewFrame();
    // Pixels per window point from the renderer itself (high-DPI windows).
    ImGuiIO& io = ImGui::GetIO();
    int pw = 0, ph = 0;
    if (io.DisplaySize.x > 0 && io.DisplaySize.y > 0 && SDL_GetRendererOutputSize(window_.renderer(), &pw, &ph) == 0)
        io.DisplayFramebufferScale = ImVec2(static_cast<float>(pw) / io.DisplaySize.x,
                                            static_cast<float>(ph) / io.DisplaySize.y);
    // The pointer comes from the events the console saw, not from SDL's global state, so that
    // ImGui and the game agree on every press.
    io.MousePos = pointer_.x >= 0 ? ImVec2(pointer_.x, pointer_.y) : ImVec2(-FLT_MAX, -FLT_MAX);
    io.MouseDown[0] = pointer_.held || pointer_.pressedSinceFrame;
    io.MouseDown[1] = io.MouseDown[2] = false;
    pointer_.pressedSinceFrame = false;
    ImGui::NewFrame();
    panel_ = {};
    h->OnGUI();  // draws through DrawHook, which records the panel
    ImGui::Render();
    renderer_->Render(ImGui::GetDrawData());
    ++shown_;
}

LogHelp::LabelRect LogConsole::Draw(LogHelp& help) {
    enum class Action { None, Clear, Save } action = Action::None;
    LogHelp::LabelRect panel;
    {
        std::lock_guard lock(help.Mutex());
        const ImGuiIO& io = ImGui::GetIO();
        const ImVec2 toPixels = io.DisplayFramebufferScale;
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowBgAlpha(0.8f);
        ImGui::Begin("##LogHelp", nullptr,
                     ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoNav);
        if (ImGui::Button("清理", ImVec2(80, 0))) action = Action::Clear;
        ImGui::SameLine(0, 20);
        static constexpr struct {
            const char* label;
            int mask;
        } kFilters[] = {{"全部", LogHelp::kAll},
                        {"Log", LogHelp::kLogMask},
                        {"Error", LogHelp::kErrorMask},
                        {"Exception", LogHelp::kExceptionMask}};
        for (const auto& f : kFilters) {
            if (&f != kFilters) ImGui::SameLine();
            const bool active = help.showType == f.mask;
            if (active) {
                ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(0.1f, 0.6f, 0.1f, 1));
                ImGui::PushStyleColor(ImGuiCol_ButtonHovered, ImVec4(0.2f, 0.7f, 0.2f, 1));
                ImGui::PushStyleColor(ImGuiCol_ButtonActive, ImVec4(0.1f, 0.5f, 0.1f, 1));
            }
            if (ImGui::Button(f.label, active ? ImVec2(0, 0) : ImVec2(80, 0))) help.SetFilter(f.mask);
            if (active) ImGui::PopStyleColor(3);
        }
        ImGui::SameLine(0, 20);
        if (ImGui::Button("保存", ImVec2(80, 0))) action = Action::Save;

        const ImVec2 listSize(std::min(400.0f, io.DisplaySize.x), io.DisplaySize.y * 0.5f);
        ImGui::BeginChild("##messages", listSize, true, ImGuiWindowFlags_HorizontalScrollbar);
        // Rectangles are where the labels are on screen now (pixels, y from the top); a label
        // scrolled out of view or filtered away has none, so a tap elsewhere cannot pick it.
        for (LogHelp::LogMsg& m : help.logShowMsg) m.rect = {};
        const ImVec2 viewMin = ImGui::GetWindowPos();
        const ImVec2 viewMax(viewMin.x + ImGui::GetWindowWidth(), viewMin.y + ImGui::GetWindowHeight());
        ImDrawList* draw = ImGui::GetWindowDrawList();
        for (LogHelp::LogMsg* m : help.Visible()) {
            const auto index = static_cast<std::size_t>(m - help.logShowMsg.data());
            const std::string label = help.LabelOf(*m);
            const char* begin = label.data();
            const char* end = begin + label.size();
            // The text is drawn as it is: no format, no "##" id marker inside a message matters.
            ImGui::PushID(static_cast<int>(index));
            const bool selected = help.select == index;
            const ImVec2 text = ImGui::CalcTextSize(begin, end);
            // At least the list's width, and as wide as the text so long lines scroll sideways.
            const float width = std::max(text.x, ImGui::GetContentRegionAvail().x);
            if (ImGui::Selectable("##m", selected, 0, ImVec2(width, text.y)))
                help.select = index;
            ImGui::PopID();
            const ImVec2 a = ImGui::GetItemRectMin(), b = ImGui::GetItemRectMax();
            draw->AddText(a, ToImColour(LogHelp::ColourOf(m->type)), begin, end);
            const float x1 = std::max(a.x, viewMin.x), y1 = std::max(a.y, viewMin.y);
            const float x2 = std::min(b.x, viewMax.x), y2 = std::min(b.y, viewMax.y);
            if (ImGui::IsItemVisible() && x2 > x1 && y2 > y1)
                m->rect = {x1 * toPixels.x, y1 * toPixels.y, (x2 - x1) * toPixels.x, (y2 - y1) * toPixels.y};
        }
        help.scrollX = ImGui::GetScrollX();
        help.scrollY = ImGui::GetScrollY();
        ImGui::EndChild();
        const ImVec2 at = ImGui::GetWindowPos(), size = ImGui::GetWindowSize();
        panel = {at.x, at.y, size.x, size.y};
        ImGui::End();
    }
    // These take the message lock themselves and may log (which takes it too).
    if (action == Action::Clear) help.OnClearButton();
    if (action == Action::Save) {
        const auto path = help.OnSaveButton();
        engine::Debug::Log(path ? "Log console: saved " + path->string() : std::string("Log console: nothing to save"));
    }
    return panel;
}

}  // namespace minekeep
