#pragma once
// The phone's small services on the desktop: the share sheet and the link handler. Sharing is
// logged (there is no sheet); a link opens in the desktop's browser from a window run and is
// only logged in headless runs. Main thread.
#include <string>
#include <string_view>

namespace engine {

class NativeServices {
public:
    // Only http and https links are opened: a link naming a file or a program is refused (logged).
    static bool OpenURL(std::string_view url);
    static void ShareText(std::string_view text);
    static void ShareImage(std::string_view description);

    // What the last calls did, for tests.
    static const std::string& LastOpened();
    static const std::string& LastShared();
    static int Shares();
};

}  // namespace engine
