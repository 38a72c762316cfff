/*
 * Turns a finished ImGui frame into SDL geometry calls. CreateFontTexture makes the atlas texture
 * and registers it as the atlas's texture id; ImGui copies that id into its draw commands, and
 * Render reads it back from there, so the upload has to succeed before a frame is built. The SDL
 * renderer is borrowed and must outlive this object, whose texture belongs to it.
 */
#include "ImGuiSdlRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/base/Debug.h"

namespace minekeep {

ImGuiSdlRenderer::ImGuiSdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {}

ImGuiSdlRenderer::~ImGuiSdlRenderer() {
    if (!font_) return;
    // The atlas would otherwise keep the id of a destroyed texture. The context may already be
    // gone, and GetIO needs one.
    if (ImGui::GetCurrentContext()) ImGui::GetIO().Fonts->SetTexID(nullptr);
    SDL_DestroyTexture(font_);
}

bool ImGuiSdlRenderer::CreateFontTexture() {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    if (!pixels || w <= 0 || h <= 0) {
        engine::Debug::LogError("ImGui: the font atlas did not build");
        return false;
    }
    // RGBA32 is the byte order ImGui writes, whatever the machine's endianness.
    SDL_Texture* tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!tex) {
        engine::Debug::LogError(std::string("ImGui: no font texture (") + std::to_string(w) + "x" +
                                std::to_string(h) + "): " + SDL_GetError());
        return false;
    }
    // The pitch is bytes per row at four bytes a pixel: a 512-wide atlas gives 2048.
    SDL_UpdateTexture(tex, nullptr, pixels, w * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // The old texture goes only once its replacement is ready, so a failed call leaves the
    // previous font usable.
    if (font_) SDL_DestroyTexture(font_);
    font_ = tex;
    io.Fonts->SetTexID(font_);
    io.Fonts->ClearTexData();  // the texture has it now
    return true;
}

void ImGuiSdlRenderer::Render(const ImDrawData* data) {
    if (!data || !data->Valid || data->CmdListsCount == 0) return;
    const ImVec2 size = data->DisplaySize, scale = data->FramebufferScale;
    if (size.x <= 0 || size.y <= 0 || scale.x <= 0 || scale.y <= 0) return;

    float oldScaleX = 1, oldScaleY = 1;
    // Read before the scale changes, because SDL reports the clip rectangle in units of the
    // current scale.
    SDL_RenderGetScale(renderer_, &oldScaleX, &oldScaleY);
    const bool oldClipOn = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect oldClip{};
    SDL_RenderGetClipRect(renderer_, &oldClip);

    // ImGui works in window points; the scale maps them (and the clip rectangles) to pixels.
    SDL_RenderSetScale(renderer_, scale.x, scale.y);
    const ImVec2 origin = data->DisplayPos;  // (0, 0) with one viewport
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            if (cmd.UserCallback) {
                // The reset value is a marker, not a callable function; calling it would crash.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // Rounding outwards keeps partly covered edges: 10.4 to 50.2 becomes 10 to 51, a width
            // of 41.
            const float x1 = std::floor(std::max(cmd.ClipRect.x - origin.x, 0.0f));
            const float y1 = std::floor(std::max(cmd.ClipRect.y - origin.y, 0.0f));
            const float x2 = std::ceil(std::min(cmd.ClipRect.z - origin.x, size.x));
            const float y2 = std::ceil(std::min(cmd.ClipRect.w - origin.y, size.y));
            if (x2 <= x1 || y2 <= y1 || cmd.ElemCount == 0) continue;
            const SDL_Rect clip{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                                static_cast<int>(y2 - y1)};
            SDL_RenderSetClipRect(renderer_, &clip);

            // Indices count from the command's own first vertex, so the vertex count passed below
            // shrinks too: offset 65000 in a buffer of 70000 leaves 5000.
            const ImDrawVert* first = vertices + cmd.VtxOffset;
            const auto* base = reinterpret_cast<const char*>(first);
            constexpr int stride = static_cast<int>(sizeof(ImDrawVert));
            // ImGui's packed colour is R, G, B, A in memory, as SDL_Color is.
            SDL_RenderGeometryRaw(renderer_, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)), stride,
                                  reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)), stride,
                                  reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)), stride,
                                  list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset), indices + cmd.IdxOffset,
                                  static_cast<int>(cmd.ElemCount), static_cast<int>(sizeof(ImDrawIdx)));
        }
    }
    // Scale first, since SDL multiplies the clip rectangle by the scale in force when it is set.
    SDL_RenderSetScale(renderer_, oldScaleX, oldScaleY);
    // Null switches clipping off, which an empty rectangle would not do.
    SDL_RenderSetClipRect(renderer_, oldClipOn ? &oldClip : nullptr);
}

}  // namespace minekeep
