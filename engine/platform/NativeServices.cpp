/*
 * Checks that a link is a web address before handing it to SDL, and answers share requests with a
 * log line alone. The last link, the last shared text and the share count sit in file-level
 * variables without a lock, so calls belong on one thread. The accessors return references to
 * those strings, so what they show changes with the next call.
 */
#include "engine/platform/NativeServices.h"

#include <cctype>

#include <SDL.h>

#include "engine/base/Debug.h"
#include "engine/core/Application.h"

namespace engine {

namespace {
std::string g_opened, g_shared;
int g_shares = 0;

bool WebLink(std::string_view url) {
    auto starts = [&](std::string_view p) {
        if (url.size() <= p.size()) return false;
        for (std::size_t i = 0; i < p.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        return true;
    };
    if (!starts("http://") && !starts("https://")) return false;
    // The cast keeps UTF-8 bytes above 127 from turning negative and being refused as control
    // characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}
}  // namespace

bool NativeServices::OpenURL(std::string_view url) {
    if (!WebLink(url)) {
        Debug::LogWarning("open link: refused (not an http or https link): " + std::string(url));
        return false;
    }
    // Stored before SDL is asked, so LastOpened also reports a link that SDL could not open.
    g_opened = std::string(url);
    if (Application::isHeadless()) {
        Debug::Log("open link (headless, not opened): " + g_opened);
        return true;
    }
    if (SDL_OpenURL(g_opened.c_str()) != 0) {
        Debug::LogWarning("open link: " + g_opened + ": " + SDL_GetError());
        return false;
    }
    Debug::Log("open link: " + g_opened);
    return true;
}

void NativeServices::ShareText(std::string_view text) {
    g_shared = std::string(text);
    ++g_shares;
    Debug::Log("share (no share sheet on this machine): " + g_shared);
}

void NativeServices::ShareImage(std::string_view description) {
    g_shared = std::string(description);
    ++g_shares;
    Debug::Log("share image (no share sheet on this machine): " + g_shared);
}

const std::string& NativeServices::LastOpened() { return g_opened; }
const std::string& NativeServices::LastShared() { return g_shared; }
int NativeServices::Shares() { return g_shares; }

}  // namespace engine
