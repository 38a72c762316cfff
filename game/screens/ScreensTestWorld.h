#pragma once
// Shared by the panel tests of screens/ and meta/: the progression world (tables in code, a
// fresh save) plus a canvas with the panel manager and this game's panel templates, and helpers
// that press widgets by object path.
#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/io/Templates.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestFixture.h"
#include "framework/ui/UIManager.h"
#include "meta/MetaGamePanels.h"
#include "player/PlayerTestWorld.h"
#include "screens/ScreenPanels.h"

namespace stest {

class PanelWorld : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        ptest::PlayerWorld::SetUp();
        mktest::InstallUi();
        engine::Templates::Clear();
        ScreenPanels::Register();
        MetaGamePanels::Register();
    }
    void TearDown() override {
        mktest::ResetUi();
        ptest::PlayerWorld::TearDown();
    }

    // Opens the save and puts the panel manager on a canvas.
    PlayerData& Begin() {
        PlayerData& pd = Start();
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas");
        canvas->gameObject().AddComponent<UIManager>();
        Frames(1);
        return pd;
    }

    static std::any Args(std::vector<std::any> a) { return std::any(std::move(a)); }

    // Presses the button at a path under the canvas ("Layer_4/BagPanel/UIBagPanel/Box/...").
    static bool Press(std::string_view path) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/" + std::string(path));
        engine::Button* b = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!b || !go->activeInHierarchy() || !b->IsInteractable()) return false;
        b->Press();
        return true;
    }
    static std::string TextAt(std::string_view path) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/" + std::string(path));
        engine::Text* t = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return t ? t->text() : "(none)";
    }
    static bool ActiveAt(std::string_view path) {
        engine::GameObject* go = engine::GameObject::Find("Canvas/" + std::string(path));
        return go && go->activeInHierarchy();
    }

    // An item row: type, quality, and the optional chest values, piece and price.
    void Item(int id, ItemType type, int quality = 1, std::vector<std::int32_t> values = {}, int preId = 0,
              int nextNeed = 0, int price = 0) {
        tables.Add("ItemConfig", {id, 1,
                                  {{"type", static_cast<int>(type)},
                                   {"quality", quality},
                                   {"icon", std::string("UI/Icon/Item/item_") + std::to_string(id)},
                                   {"maxMum", -1},
                                   {"values", values},
                                   {"preId", preId},
                                   {"nextNeed", nextNeed},
                                   {"price", price}}});
    }
};

}  // namespace stest
