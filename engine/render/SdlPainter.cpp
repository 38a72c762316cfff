#include "engine/render/SdlPainter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/Utf8.h"
#include "engine/io/Resources.h"
#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {

uint32_t Fnv1a(const std::string& s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

SDL_Color ToSdl(Color c) {
    Color32 k(c);
    return {k.r, k.g, k.b, k.a};
}

Color Grey(Color c) {
    float g = c.grayscale();
    return {g, g, g, c.a};
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer) : r_(renderer) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

SdlPainter::~SdlPainter() {
    for (auto* cache : {&sprites_, &texts_})
        for (auto& [k, t] : *cache)
            if (t.texture) SDL_DestroyTexture(t.texture);
}

Color SdlPainter::PlaceholderColor(const std::string& path) {
    uint32_t h = Fnv1a(path);
    float hue = static_cast<float>(h % 360u) / 360.0f;
    float sat = 0.45f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    float val = 0.70f + static_cast<float>((h >> 17) % 25u) / 100.0f;
    return Color::HSVToRGB(hue, sat, val);
}

int SdlPainter::PlaceholderShape(const std::string& path) { return static_cast<int>((Fnv1a(path) >> 24) % 4u); }

std::string SdlPainter::PlaceholderLabel(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // At most 8 characters (whole UTF-8 sequences).
    std::string out;
    int n = 0;
    for (size_t i = 0; i < name.size() && n < 8; ++n) {
        const utf8::Decoded d = utf8::Decode(name, i);
        if (d.valid) out.append(name, i, d.length);
        else utf8::Append(out, utf8::kReplacement);  // the font renderer gets well-formed text only
        i += d.length;
    }
    return out;
}

void SdlPainter::Clear(Color background) {
    SDL_Color c = ToSdl(background);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_RenderClear(r_);
}

void SdlPainter::DrawQueue(int width, int height) {
    width_ = width;
    height_ = height;
    ++frame_;
    Clear(kBackground);
    const auto& views = RenderQueue::views();
    for (const RenderView& v : views)
        if (v.clearColor) {
            SDL_Color c = ToSdl(v.background);
            SDL_Rect vp{static_cast<int>(v.viewport.x * width), static_cast<int>((1 - v.viewport.yMax()) * height),
                        static_cast<int>(v.viewport.width * width), static_cast<int>(v.viewport.height * height)};
            SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
            SDL_RenderFillRect(r_, &vp);
        }
    for (const RenderQueue::WorldItem* w : RenderQueue::SortedWorldItems())
        Draw(w->item, &views[static_cast<size_t>(w->view)]);
    for (const DrawItem& item : RenderQueue::overlayItems()) Draw(item, nullptr);
    SDL_RenderSetClipRect(r_, nullptr);
    if (frame_ % 60 == 0) Evict();
}

void SdlPainter::Draw(const DrawItem& item, const RenderView* view) {
    if (item.color.a <= 0.0f) return;
    float pts[4][2];
    for (size_t i = 0; i < 4; ++i) {
        Vector3 p = view ? view->worldToScreen.MultiplyPoint(item.corners[i]) : item.corners[i];
        pts[i][0] = p.x;
        pts[i][1] = static_cast<float>(height_) - p.y;  // screen space is y-up, SDL is y-down
    }
    // Clip to the item's mask and, for world items, to its camera's viewport (screen pixels, y up).
    bool clip = item.clip;
    Rect area = item.clipRect;
    if (view && !(view->viewport == Rect{0, 0, 1, 1})) {
        Rect vp{view->viewport.x * width_, view->viewport.y * height_, view->viewport.width * width_,
                view->viewport.height * height_};
        if (clip) {
            float x0 = std::max(area.xMin(), vp.xMin()), y0 = std::max(area.yMin(), vp.yMin());
            float x1 = std::min(area.xMax(), vp.xMax()), y1 = std::min(area.yMax(), vp.yMax());
            area = Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
        } else {
            area = vp;
        }
        clip = true;
    }
    if (clip) {
        SDL_Rect c{static_cast<int>(std::floor(area.xMin())),
                   static_cast<int>(std::floor(static_cast<float>(height_) - area.yMax())),
                   static_cast<int>(std::ceil(area.width)), static_cast<int>(std::ceil(area.height))};
        if (c.w <= 0 || c.h <= 0) return;
        SDL_RenderSetClipRect(r_, &c);
    } else {
        SDL_RenderSetClipRect(r_, nullptr);
    }
    if (item.kind == DrawKind::Text) {
        float scale = 1.0f;
        if (view) {
            Vector3 a = item.corners[0], b = item.corners[3];
            float world = (b - a).magnitude();
            float screen = std::hypot(pts[3][0] - pts[0][0], pts[3][1] - pts[0][1]);
            scale = world > 0.0f ? screen / world : 0.0f;
        }
        DrawText(item, pts, scale);
    } else {
        DrawSprite(item, pts);
    }
}

void SdlPainter::FillPolygon(const float (*pts)[2], int n, Color c) {
    if (n < 3) return;
    SDL_Color col = ToSdl(c);
    std::vector<SDL_Vertex> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) v[static_cast<size_t>(i)] = {{pts[i][0], pts[i][1]}, col, {0, 0}};
    std::vector<int> idx;
    for (int i = 1; i + 1 < n; ++i) idx.insert(idx.end(), {0, i, i + 1});
    SDL_RenderGeometry(r_, nullptr, v.data(), n, idx.data(), static_cast<int>(idx.size()));
}

SdlPainter::Tex* SdlPainter::SpriteTexture(const std::string& path, bool grey) {
    std::string key = path + (grey ? "#grey" : "");
    auto it = sprites_.find(key);
    if (it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    Tex t;
    t.lastUsed = frame_;
    if (auto file = Resources::Resolve(path + ".png")) {
        SDL_Surface* s = IMG_Load(file->string().c_str());
        if (!s) {
            Debug::LogWarning("Sprite " + path + ": cannot read PNG: " + IMG_GetError());
        } else {
            if (grey) {
                SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
                s = conv;
                if (s && SDL_LockSurface(s) == 0) {
                    for (int y = 0; y < s->h; ++y) {
                        auto* row = static_cast<uint8_t*>(s->pixels) + y * s->pitch;
                        for (int x = 0; x < s->w; ++x) {
                            uint8_t* p = row + x * 4;
                            auto g = static_cast<uint8_t>(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]);
                            p[0] = p[1] = p[2] = g;
                        }
                    }
                    SDL_UnlockSurface(s);
                }
            }
            if (s) {
                t.texture = SDL_CreateTextureFromSurface(r_, s);
                t.w = s->w;
                t.h = s->h;
                SDL_FreeSurface(s);
            }
        }
    }
    return &sprites_.emplace(key, t).first->second;
}

void SdlPainter::DrawSprite(const DrawItem& item, const float (*pts)[2]) {
    Color c = item.grey ? Grey(item.color) : item.color;
    Tex* tex = item.sprite.empty() ? nullptr : SpriteTexture(item.sprite.str(), item.grey);
    bool placeholder = !item.sprite.empty() && (!tex || !tex->texture);
    // Radial fill: a fan from the centre, clockwise from the top (in the placeholder's colour
    // when the sprite has no art).
    if (item.radialFill < 1.0f) {
        if (placeholder) {
            Color p = PlaceholderColor(item.sprite.str()) * item.color;
            p.a = item.color.a;
            c = item.grey ? Grey(p) : p;
        }
        if (item.radialFill <= 0.0f) return;
        float cx = (pts[0][0] + pts[2][0]) / 2, cy = (pts[0][1] + pts[2][1]) / 2;
        float hx = std::fabs(pts[2][0] - pts[0][0]) / 2, hy = std::fabs(pts[2][1] - pts[0][1]) / 2;
        int segs = std::max(3, static_cast<int>(48 * item.radialFill));
        std::vector<float> poly;
        poly.insert(poly.end(), {cx, cy});
        for (int i = 0; i <= segs; ++i) {
            float a = 2.0f * 3.14159265f * item.radialFill * static_cast<float>(i) / static_cast<float>(segs);
            // A square's edge, not a circle, so a full fill covers the whole rect.
            float dx = std::sin(a), dy = -std::cos(a);
            float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
            poly.insert(poly.end(), {cx + dx * k * hx, cy + dy * k * hy});
        }
        FillPolygon(reinterpret_cast<const float(*)[2]>(poly.data()), static_cast<int>(poly.size() / 2), c);
        return;
    }
    if (placeholder) {
        DrawPlaceholder(item, pts);
        return;
    }
    if (!tex) {
        FillPolygon(pts, 4, c);
        return;
    }
    SDL_Color col = ToSdl(c);
    const Rect& uv = item.uv;
    // Texture v runs downwards; uv is y-up.
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = 1.0f - uv.y, v1 = 1.0f - (uv.y + uv.height);
    SDL_Vertex v[4] = {{{pts[0][0], pts[0][1]}, col, {u0, v0}},
                       {{pts[1][0], pts[1][1]}, col, {u1, v0}},
                       {{pts[2][0], pts[2][1]}, col, {u1, v1}},
                       {{pts[3][0], pts[3][1]}, col, {u0, v1}}};
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r_, tex->texture, v, 4, idx, 6);
}

void SdlPainter::DrawPlaceholder(const DrawItem& item, const float (*pts)[2]) {
    Color base = PlaceholderColor(item.sprite.str()) * item.color;
    base.a = item.color.a;
    if (item.grey) base = Grey(base);
    float q[4][2];
    std::copy(&pts[0][0], &pts[0][0] + 8, &q[0][0]);
    // Fills crop the placeholder like the sprite.
    float cx = (q[0][0] + q[2][0]) / 2, cy = (q[0][1] + q[2][1]) / 2;
    switch (PlaceholderShape(item.sprite.str())) {
        case 1: {  // ellipse
            float hx = std::fabs(q[2][0] - q[0][0]) / 2, hy = std::fabs(q[2][1] - q[0][1]) / 2;
            float poly[32][2];
            for (int i = 0; i < 32; ++i) {
                float a = 2.0f * 3.14159265f * static_cast<float>(i) / 32.0f;
                poly[i][0] = cx + std::cos(a) * hx;
                poly[i][1] = cy + std::sin(a) * hy;
            }
            FillPolygon(poly, 32, base);
            break;
        }
        case 2: {  // diamond
            float d[4][2] = {{(q[0][0] + q[1][0]) / 2, (q[0][1] + q[1][1]) / 2},
                             {(q[1][0] + q[2][0]) / 2, (q[1][1] + q[2][1]) / 2},
                             {(q[2][0] + q[3][0]) / 2, (q[2][1] + q[3][1]) / 2},
                             {(q[3][0] + q[0][0]) / 2, (q[3][1] + q[0][1]) / 2}};
            FillPolygon(d, 4, base);
            break;
        }
        case 3: {  // framed rect
            FillPolygon(q, 4, base * Color(0.6f, 0.6f, 0.6f, 1));
            float inset[4][2];
            for (int i = 0; i < 4; ++i) {
                inset[i][0] = q[i][0] + (cx - q[i][0]) * 0.15f;
                inset[i][1] = q[i][1] + (cy - q[i][1]) * 0.15f;
            }
            FillPolygon(inset, 4, base);
            break;
        }
        default:
            FillPolygon(q, 4, base);
    }
    // A small label in the top-left corner, out of the way of the widget's own text.
    float w = std::hypot(q[1][0] - q[0][0], q[1][1] - q[0][1]);
    float h = std::hypot(q[3][0] - q[0][0], q[3][1] - q[0][1]);
    if (w >= 32.0f && h >= 20.0f && item.radialFill >= 1.0f) {
        DrawItem label;
        const std::string labelText = PlaceholderLabel(item.sprite.str());
        label.kind = DrawKind::Text;
        label.text = labelText;
        label.fontSize = std::clamp(h * 0.18f, 9.0f, 16.0f);
        label.alignment = TextAnchor::UpperLeft;
        label.richText = false;
        label.wrap = false;
        label.color = Color(0, 0, 0, 0.45f * item.color.a);
        float inset[4][2];
        for (int i = 0; i < 4; ++i) {
            inset[i][0] = q[i][0] + (q[i][0] < cx ? 4.0f : -4.0f);
            inset[i][1] = q[i][1] + (q[i][1] < cy ? 3.0f : -3.0f);
        }
        DrawText(label, inset, 1.0f);
    }
}

SdlPainter::Tex* SdlPainter::TextTexture(const std::string& text, int px, FontFace face, bool rtl) {
    std::string key = std::to_string(px) + static_cast<char>('0' + static_cast<int>(face)) + (rtl ? "r:" : "l:") + text;
    auto it = texts_.find(key);
    if (it != texts_.end()) {
        it->second.lastUsed = frame_;
        return &it->second;
    }
    Tex t;
    t.lastUsed = frame_;
    if (TTF_Font* font = Fonts::Get(px, face, rtl)) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
        if (s) {
            t.texture = SDL_CreateTextureFromSurface(r_, s);
            t.w = s->w;
            t.h = s->h;
            SDL_FreeSurface(s);
        }
    }
    return &texts_.emplace(key, t).first->second;
}

void SdlPainter::DrawText(const DrawItem& item, const float (*pts)[2], float pixelScale) {
    if (item.text.empty() || !Fonts::available()) return;
    float x0 = std::min({pts[0][0], pts[1][0], pts[2][0], pts[3][0]});
    float x1 = std::max({pts[0][0], pts[1][0], pts[2][0], pts[3][0]});
    float y0 = std::min({pts[0][1], pts[1][1], pts[2][1], pts[3][1]});
    float y1 = std::max({pts[0][1], pts[1][1], pts[2][1], pts[3][1]});
    int px = static_cast<int>(std::lround(item.fontSize * pixelScale));
    if (px < 4) return;  // too small to read
    float boxW = x1 - x0, boxH = y1 - y0;
    Color opaque = item.color;
    opaque.a = 1.0f;  // tag colours keep their own alpha; the item's applies on top
    float wrap = item.wrap ? boxW : 0.0f;
    Color32 oc(opaque);
    std::string key = std::to_string(px) + ':' + std::to_string(static_cast<int>(wrap * 4)) + ':' +
                      std::to_string(oc.r) + ',' + std::to_string(oc.g) + ',' + std::to_string(oc.b) +
                      (item.richText ? "r:" : "p:") + std::string(item.text);
    auto cached = layouts_.find(key);
    if (cached == layouts_.end())
        cached = layouts_.emplace(key, CachedBlock{TextLayout::Layout(item.text, px, opaque, item.richText, wrap), 0}).first;
    cached->second.lastUsed = frame_;
    const TextBlock& block = cached->second.block;
    int a = static_cast<int>(item.alignment);
    int column = a % 3;
    if (block.rtl && column == 0) column = 2;  // start-aligned right-to-left text starts on the right
    float hAlign = column * 0.5f, vAlign = (a / 3) * 0.5f;
    float y = y0 + (boxH - block.height) * vAlign;
    for (const TextLine& line : block.lines) {
        float x = x0 + (boxW - line.width) * hAlign;
        for (const TextRun& run : line.runs) {
            if (run.text.empty()) continue;
            Tex* t = TextTexture(run.text, run.px, run.face, run.rtl);
            if (!t || !t->texture) continue;
            SDL_Color c = ToSdl(run.color);
            SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(t->texture, static_cast<uint8_t>(std::lround(std::clamp(run.color.a * item.color.a, 0.0f, 1.0f) * 255.0f)));
            SDL_FRect dst{x + run.x, y + (line.height - static_cast<float>(t->h)) / 2, static_cast<float>(t->w),
                          static_cast<float>(t->h)};
            SDL_RenderCopyF(r_, t->texture, nullptr, &dst);
        }
        y += line.height;
    }
}

void SdlPainter::Evict() {
    for (auto it = layouts_.begin(); it != layouts_.end();)
        it = frame_ - it->second.lastUsed > 120 ? layouts_.erase(it) : std::next(it);
    for (auto* cache : {&sprites_, &texts_})
        for (auto it = cache->begin(); it != cache->end();) {
            if (frame_ - it->second.lastUsed > 120) {
                if (it->second.texture) SDL_DestroyTexture(it->second.texture);
                it = cache->erase(it);
            } else {
                ++it;
            }
        }
}

}  // namespace engine
