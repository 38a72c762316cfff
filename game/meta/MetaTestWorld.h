#pragma once
// Shared by this folder's tests: a fresh save and bus (the progression test world), the SDK
// stand-in installed with a chosen advert outcome, and the bridge's scene components placed in
// the order the first scene places them. Advert results need frames: Deliver() runs the frame
// that releases an advert, waits for the SDK's worker and runs the frame that hands the result
// to the main thread.
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/PublisherSdk.h"
#include "framework/time/MainTherd.h"
#include "meta/AD.h"
#include "meta/Analytics.h"
#include "meta/JavaCall.h"
#include "player/PlayerTestWorld.h"

namespace metatest {

class MetaWorld : public ptest::PlayerWorld {
protected:
    void SetUp() override {
        ptest::PlayerWorld::SetUp();
        engine::PublisherSdk::Install();
        engine::PublisherSdk::SetOutcome(engine::AdOutcome::Reward);
        engine::PublisherSdk::SetPresenter(nullptr);
        engine::PublisherSdk::ResetStats();
        MainTherd::Clear();
        Analytics::ClearQueue();
        Start();
        bridge = engine::GameObject::Create("Bridge");
        bridge->AddComponent<MainTherd>();
        bridge->AddComponent<JavaCall>();
        analytics = bridge->AddComponent<Analytics>();
        (void)AD::Instance();  // its start reports the launch: out of the way of what a test checks
        Frames(1);
        std::filesystem::remove(engine::AnalyticsLog::Path());
    }
    void TearDown() override {
        engine::PublisherSdk::Shutdown();
        MainTherd::Clear();
        Analytics::ClearQueue();
        ptest::PlayerWorld::TearDown();
    }

    static void Deliver() {
        Frames(1);
        engine::PublisherSdk::Flush();
        Frames(1);
    }

    // Event names of analytics.log, in file order.
    static std::vector<std::string> Events() {
        std::vector<std::string> out;
        std::ifstream in(engine::AnalyticsLog::Path());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line).at("event"));
        return out;
    }

    engine::GameObject* bridge = nullptr;
    Analytics* analytics = nullptr;
};

}  // namespace metatest
