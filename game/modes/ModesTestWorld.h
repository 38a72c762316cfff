#pragma once
// Shared by the side-mode and store panel tests: the progression world of the player tests
// (tables in code, a save in a temporary folder) with a canvas, the panel manager and the panel
// templates, and a small data set: gold (1), diamonds (2), keys (304, 305), cream (306), two
// held items (10, 11) and a chest of both (20).
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/io/Templates.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestFixture.h"
#include "framework/ui/FrameworkPanels.h"
#include "framework/ui/UIManager.h"
#include "meta/StorePanels.h"
#include "modes/ModesPanels.h"
#include "player/ItemType.h"
#include "player/PlayerTestWorld.h"
#include "screens/ScreenPanels.h"

namespace modestest {

using V = std::vector<std::int32_t>;

class ModesWorld : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        PlayerWorld::SetUp();
        mktest::InstallUi();
        engine::Templates::Clear();
        FrameworkPanels::Register();
        ScreenPanels::Register();
        ModesPanels::Register();
        StorePanels::Register();
        Item(1, ItemType::Gold);
        Item(2, ItemType::Diamond);
        Item(304, ItemType::MaterialDebrisKey);
        Item(305, ItemType::HeroDebrisKey);
        Item(306, ItemType::Integral);
        Item(10, ItemType::AdTicket);
        Item(11, ItemType::AdTicket);
        Item(20, ItemType::Chest, {{"values", V{10, 2, 11, 3}}});
    }
    void TearDown() override {
        engine::Templates::Clear();
        mktest::ResetUi();
        PlayerWorld::TearDown();
    }

    // Items are looked up by position: Begin writes ids 1 to the largest one given, the others
    // plain props.
    void Item(std::int32_t id, ItemType type, std::map<std::string, ptest::Value, std::less<>> f = {}) {
        f["type"] = static_cast<int>(type);
        if (!f.contains("maxMum")) f["maxMum"] = -1;
        f["icon"] = std::string("UI/Item/") + std::to_string(id);
        items_[id] = std::move(f);
    }

    // Starts the process on the tables and puts the panel manager on a fresh canvas.
    PlayerData& Begin() {
        tables.Clear("ItemConfig");
        const std::int32_t last = items_.empty() ? 0 : items_.rbegin()->first;
        for (std::int32_t id = 1; id <= last; ++id) {
            auto it = items_.find(id);
            std::map<std::string, ptest::Value, std::less<>> f =
                it != items_.end() ? it->second
                                   : std::map<std::string, ptest::Value, std::less<>>{{"type", 1}, {"maxMum", -1}};
            tables.Add("ItemConfig", {id, 1, std::move(f)});
        }
        PlayerData& pd = Start();
        engine::UiFactory::CreateCanvas("Canvas")->gameObject().AddComponent<UIManager>();
        return pd;
    }
    template <class T>
    T* Open(int layer = 4, const std::any& arg = {}) {
        return UIManager::Instance().Show<T>(layer, true, true, true, arg);
    }
    static void Seconds(double s) { engine::Application::RunSeconds(s); }
    static void Back() {
        engine::Input::QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::QueueKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    std::map<std::int32_t, std::map<std::string, ptest::Value, std::less<>>> items_;
    std::int32_t Num(std::int32_t id) { return ItemHelp::Instance().GetItemNum(id); }
    // Errors logged so far that hold text.
    int CountLog(std::string_view text) {
        int n = 0;
        for (const auto& line : Errors()) n += line.find(text) != std::string::npos;
        return n;
    }
};

}  // namespace modestest
