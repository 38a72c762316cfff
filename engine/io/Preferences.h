#pragma once
// The device's key/value preference store (language, audio volumes): int, float and text by
// key. Every change is written through at once, atomically, to one file in the data folder, so
// a preference never depends on a later save. Thread-safe.
#include "engine/io/SaveStore.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace engine {

class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    // The one store of the data folder that game code shares: separate instances of one file
    // would each write their own picture of it over the others' changes. Re-opened when the
    // data folder changes (tests).
    static Preferences& Shared();

    // The preferences of the data folder.
    Preferences();
    // The preferences kept in `folder`.
    explicit Preferences(std::filesystem::path folder);

    // A key of another kind reads as the default, as an absent key does.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, std::int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

private:
    template <class T>
    void Set(std::string_view key, const T& value);
    bool WriteLocked();

    mutable std::mutex mutex_;
    SaveStore store_;
};

} // namespace engine
