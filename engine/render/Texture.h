#pragma once
// Textures as the game code sees them: a name and a size. Pixels, where there are any, belong to
// the render back-end. Render textures made with GetTemporary are only bookkeeping when headless
// (a camera that targets one draws nothing anywhere else).
#include <memory>
#include <string>

namespace engine {

class Texture {
public:
    Texture() = default;
    Texture(std::string name, int width, int height) : name_(std::move(name)), width_(width), height_(height) {}
    virtual ~Texture() = default;
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    int width() const { return width_; }
    int height() const { return height_; }

protected:
    std::string name_;
    int width_ = 0;
    int height_ = 0;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0);
    int depth() const { return depth_; }
    bool IsCreated() const { return created_; }
    bool Create();
    void Release() { created_ = false; }

    // A pooled texture of that size; hand it back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Temporary textures handed out and not given back.
    static int temporaryInUse();

private:
    int depth_ = 0;
    bool created_ = false;
    bool temporary_ = false;
};

} // namespace engine
