#pragma once
// Draws Dear ImGui's draw data with an SDL_Renderer (SDL_RenderGeometryRaw straight over ImGui's
// vertex buffers, one call per command, its clip rectangle applied). Owns the font atlas texture.
struct SDL_Renderer;
struct SDL_Texture;
struct ImDrawData;

namespace minekeep {

class ImGuiSdlRenderer {
public:
    explicit ImGuiSdlRenderer(SDL_Renderer* renderer);
    ~ImGuiSdlRenderer();
    ImGuiSdlRenderer(const ImGuiSdlRenderer&) = delete;
    ImGuiSdlRenderer& operator=(const ImGuiSdlRenderer&) = delete;

    // Builds the current context's font atlas and uploads it; false (logged) when SDL refuses.
    bool CreateFontTexture();
    // Draws over what the renderer holds; its scale and clip rectangle are restored afterwards.
    void Render(const ImDrawData* data);

private:
    SDL_Renderer* renderer_;
    SDL_Texture* font_ = nullptr;
};

}  // namespace minekeep
