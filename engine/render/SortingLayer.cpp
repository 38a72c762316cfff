#include "engine/render/SortingLayer.h"

namespace engine {

namespace {
std::vector<SortingLayer::Layer>& L() {
    static std::vector<SortingLayer::Layer> layers{{0, "Default"}};
    return layers;
}
int g_nextId = 1;
}  // namespace

int SortingLayer::Add(std::string_view name) {
    for (const auto& l : L())
        if (l.name == name) return l.id;
    int id = g_nextId++;
    L().push_back({id, std::string(name)});
    return id;
}

int SortingLayer::NameToID(std::string_view name) {
    for (const auto& l : L())
        if (l.name == name) return l.id;
    return 0;
}

bool SortingLayer::Exists(std::string_view name) {
    for (const auto& l : L())
        if (l.name == name) return true;
    return false;
}

const std::string& SortingLayer::IDToName(int id) {
    static const std::string none;
    for (const auto& l : L())
        if (l.id == id) return l.name;
    return none;
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& layers = L();
    int defaultIndex = 0;
    for (int i = 0; i < static_cast<int>(layers.size()); ++i)
        if (layers[i].id == 0) defaultIndex = i;
    for (int i = 0; i < static_cast<int>(layers.size()); ++i)
        if (layers[i].id == id) return i - defaultIndex;
    return 0;
}

std::vector<SortingLayer::Layer> SortingLayer::layers() { return L(); }

void SortingLayer::Reset() {
    L() = {{0, "Default"}};
    g_nextId = 1;
}

} // namespace engine
