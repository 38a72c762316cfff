// Cost of the UI per frame on a canvas of 500 widgets: layout, pointer routing and the headless
// draw (building the draw list the back-end would get).
#include <benchmark/benchmark.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

// 100 rows in a vertical layout, each a background, an icon, a label, a value text and a button
// (500 graphics, 100 buttons), as a long panel would have.
Canvas* BuildCanvas() {
    Canvas* canvas = UiFactory::CreateCanvas("Canvas");
    GameObject* column = UiFactory::CreateObject("Column", &canvas->transform());
    auto& crt = static_cast<RectTransform&>(column->transform());
    crt.Stretch();
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    group->spacing = 2;
    group->childControlWidth = true;
    group->childControlHeight = true;
    for (int i = 0; i < 100; ++i) {
        Image* row = UiFactory::CreateImage("Row" + std::to_string(i), &crt, "UI/Panel/row");
        UiFactory::CreateImage("Icon", &row->transform(), "UI/Icon/item" + std::to_string(i % 7))
            ->rectTransform().SetSizeDelta({14, 14});
        Text* label = UiFactory::CreateText("Label", &row->transform(), "Item <color=#FFD700>" + std::to_string(i) + "</color>", 12);
        label->rectTransform().SetSizeDelta({300, 16});
        Text* value = UiFactory::CreateText("Value", &row->transform(), std::to_string(i * 137), 12);
        value->rectTransform().SetAnchoredPosition({200, 0});
        Button* b = UiFactory::CreateButton("Btn", &row->transform(), "", {60, 14}, "UI/Button/green");
        static_cast<RectTransform&>(b->transform()).SetAnchoredPosition({400, 0});
    }
    return canvas;
}

void BM_UiFrame500Widgets(benchmark::State& state) {
    Application::Shutdown();
    Screen::SetSize(540, 960);
    Input::Reset();
    EventSystem::Reset();
    BuildCanvas();
    // Settle once (layout, first placement).
    UiSystem::UpdateLayout();
    int frame = 0;
    long before = 0;
    for (auto _ : state) {
        if (frame == 2) before = benchsupport::Allocations();  // the press and first move are set up
        // A finger held down and moving over the list, so routing hit-tests every frame.
        if (frame == 0) {
            Input::QueueMouseMove({270, 500});
            Input::QueueMouseButton(0, true);
        } else {
            Input::QueueMouseMove({270.0f + static_cast<float>(frame % 5), 500});
        }
        ++frame;
        Input::ApplyQueued(frame / 30.0);
        EventSystem::Process();
        UiSystem::UpdateLayout();
        UiSystem::Collect();
        UiSystem::SubmitDraw();
        Renderer::backend().DrawFrame();  // headless: nothing
        benchmark::DoNotOptimize(RenderQueue::overlayItems().size());
        RenderQueue::Clear();
    }
    if (state.iterations() > 2)
        state.counters["allocs_per_iter"] = static_cast<double>(benchsupport::Allocations() - before) /
                                            static_cast<double>(state.iterations() - 2);
    state.counters["graphics"] = UiSystem::collectedGraphicCount();
    Application::Shutdown();
}
BENCHMARK(BM_UiFrame500Widgets)->Unit(benchmark::kMicrosecond);

// The same canvas in a headless game frame: no pointer and nothing drawn, only layout.
void BM_UiHeadlessIdleFrame500Widgets(benchmark::State& state) {
    Application::Shutdown();
    Screen::SetSize(540, 960);
    Input::Reset();
    EventSystem::Reset();
    BuildCanvas();
    UiSystem::UpdateLayout();
    EventSystem::Process();
    UiSystem::UpdateLayout();
    long before = benchsupport::Allocations();
    for (auto _ : state) {
        EventSystem::Process();
        UiSystem::UpdateLayout();
        benchmark::DoNotOptimize(Renderer::frameWanted());
    }
    benchsupport::ReportAllocationsPerIteration(state, before);
    Application::Shutdown();
}
BENCHMARK(BM_UiHeadlessIdleFrame500Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
