// Framework hot paths: table reading, debug-service records, the two event buses, number texts.
#include <benchmark/benchmark.h>

#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "framework/util/DezureduzEUtil.h"
#include "framework/bus/EventMgr.h"
#include "framework/bus/MsgCenter.h"
#include "framework/text/NumberConvert.h"
#include "framework/serial/SerializedData.h"
#include "framework/text/TextFormat.h"
#include "support/AllocationCounter.h"

namespace {

// The input is encoded once before the timed loop, so only decoding is measured. The values 0 to
// 4095 lie back to back in one buffer.
void BM_ReadIntU(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 4096; ++i) DezureduzE::Util::WriteIntU(bytes, i);
    for (auto _ : state) {
        // Each pass starts again at offset 0. ReadIntU moves pos past the value it has read, and
        // that is what ends the inner loop.
        std::int32_t pos = 0;
        std::int64_t sum = 0;
        while (pos < static_cast<std::int32_t>(bytes.size())) sum += DezureduzE::Util::ReadIntU(bytes, pos);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_ReadIntU);

void BM_ReadStringU(benchmark::State& state) {
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 1024; ++i) DezureduzE::Util::WriteStringU(bytes, "Effect/UiEffect/hit_" + std::to_string(i));
    for (auto _ : state) {
        std::int32_t pos = 0;
        while (pos < static_cast<std::int32_t>(bytes.size())) benchmark::DoNotOptimize(DezureduzE::Util::ReadStringU(bytes, pos));
    }
    state.SetItemsProcessed(state.iterations() * 1024);
}
BENCHMARK(BM_ReadStringU);

// An iteration covers both directions, including building the two string streams and copying the
// text out of the first, so the figure is more than the cost of the record's own code.
void BM_SerializedDataRoundTrip(benchmark::State& state) {
    DezureduzE::SerializedData d;
    d.SetInt("id", 3);
    d.SetString("msg", "[12:00:00] [Info] a log line of ordinary length");
    d.SetInt("type", 3);
    for (auto _ : state) {
        std::ostringstream out;
        d.WriteStreamData(out);
        std::istringstream in(out.str());
        DezureduzE::SerializedData back;
        back.ReadStreamData(in);
        benchmark::DoNotOptimize(back);
    }
}
BENCHMARK(BM_SerializedDataRoundTrip);

// Bound by its address, so the vector holding the sinks gets its full size up front and must not
// grow once they are registered.
struct Sink {
    long n = 0;
    void On(MsgType, const MsgArgs&) { ++n; }
};

void BM_MsgCenterSend(benchmark::State& state) {
    // The message center is shared by all runs, so this comes before the sinks of this run are
    // registered.
    MsgCenter::Instance().Destory();
    std::vector<Sink> sinks(static_cast<std::size_t>(state.range(0)));
    for (auto& s : sinks) MsgCenter::Instance().RegisterObserver(MsgType::GoldChange, EventListenerDelegate::Bind<&Sink::On>(&s));
    // One send ahead of the allocation count, so that whatever only the first send allocates is
    // left out.
    MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    long before = benchsupport::Allocations();
    for (auto _ : state) MsgCenter::Instance().SendMsg(MsgType::GoldChange);
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_MsgCenterSend)->Arg(1)->Arg(10);

struct Label : engine::Behaviour {
    long n = 0;
};

// The language switch event with N subscriptions that belong to components.
void BM_EventMgrSend(benchmark::State& state) {
    engine::Application::Shutdown();
    auto& mgr = DezureduzE::EventMgr::Instance();
    mgr.RemoveAll();
    for (int i = 0; i < state.range(0); ++i) {
        Label* l = engine::GameObject::Create("L")->AddComponent<Label>();
        mgr.Add(DezureduzE::ExtensionEventList::ChangeLangEvent, l, [l](const std::any&) { ++l->n; });
    }
    mgr.Send(DezureduzE::ExtensionEventList::ChangeLangEvent);
    long before = benchsupport::Allocations();
    for (auto _ : state) mgr.Send(DezureduzE::ExtensionEventList::ChangeLangEvent);
    benchsupport::ReportAllocationsPerIteration(state, before);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The handlers hold raw Label pointers, so they are dropped before Shutdown takes the
    // components down.
    mgr.RemoveAll();
    engine::Application::Shutdown();
}
BENCHMARK(BM_EventMgrSend)->Arg(1)->Arg(100);

void BM_FormatUnit(benchmark::State& state) {
    double v = 12345.678;
    for (auto _ : state) benchmark::DoNotOptimize(TextFormat::Format("{0:0.##}K", v));
}
BENCHMARK(BM_FormatUnit);

// The input grows by about 1.37 times a call (1, 2.37, 4.2469 and so on), so one sweep passes
// through the whole range of magnitudes in roughly 580 calls.
void BM_NumberConvert(benchmark::State& state) {
    // Gives the same pattern for every id, so no language table has to be loaded.
    NumberConvert::SetTextSource([](int) { return std::optional<std::string>("{0:0.##}K"); });
    double v = 1.0;
    for (auto _ : state) {
        v = v * 1.37 + 1;
        // Starting over keeps v finite; without it the growth would end at infinity and every
        // later call would convert that.
        if (v > 1e80) v = 1;
        benchmark::DoNotOptimize(NumberConvert::ConvertNumberToUnit(v));
    }
}
BENCHMARK(BM_NumberConvert);

} // namespace
