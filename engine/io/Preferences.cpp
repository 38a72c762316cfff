/*
 * Keeps preferences in a SaveStore and writes the file inside the same locked call that changed a
 * value. Getters check the stored kind before loading; setters meet in Set, which skips unchanged
 * values, and changes end in WriteLocked. Shared hands out one instance for the current data
 * folder.
 */
#include "engine/io/Preferences.h"

#include <memory>

#include "engine/io/DataFolder.h"

namespace engine {

Preferences::Preferences() : Preferences(DataFolder::Get()) {}

Preferences& Preferences::Shared() {
    static std::mutex m;
    static std::unique_ptr<Preferences> shared;
    static std::filesystem::path folder;
    std::lock_guard lock(m);
    std::filesystem::path now = DataFolder::Get();
    // The folder is compared on each call, so a changed data folder replaces the instance. The old
    // one is destroyed then, and references to it end with it.
    if (!shared || now != folder) {
        shared = std::make_unique<Preferences>(now);
        folder = std::move(now);
    }
    return *shared;
}

Preferences::Preferences(std::filesystem::path folder) : store_(SaveSettings(kFileName, std::move(folder))) {}

std::int32_t Preferences::GetInt(std::string_view key, std::int32_t fallback) const {
    std::lock_guard lock(mutex_);
    if (store_.KindOf(key) != SaveKind::Int) return fallback;
    return store_.Load(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    std::lock_guard lock(mutex_);
    if (store_.KindOf(key) != SaveKind::Float) return fallback;
    return store_.Load(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    std::lock_guard lock(mutex_);
    if (store_.KindOf(key) != SaveKind::String) return std::string(fallback);
    return store_.Load(key, std::string(fallback));
}

bool Preferences::HasKey(std::string_view key) const {
    std::lock_guard lock(mutex_);
    return store_.KeyExists(key);
}

template <class T>
void Preferences::Set(std::string_view key, const T& value) {
    std::lock_guard lock(mutex_);
    // Unchanged values cost no write (a volume slider sends many).
    if (store_.KindOf(key) == SaveCodec<T>::kind && store_.AllEntries().find(key)->second.value == SaveCodec<T>::Encode(value))
        return;
    store_.Save(key, value);
    WriteLocked();
}

void Preferences::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void Preferences::DeleteKey(std::string_view key) {
    std::lock_guard lock(mutex_);
    // Deleting an absent key changes nothing and so costs no write.
    if (store_.DeleteKey(key)) WriteLocked();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(mutex_);
    store_.Clear();
    WriteLocked();
}

// The caller must already hold mutex_. It is not recursive, so locking it again here would
// deadlock.
bool Preferences::WriteLocked() {
    // An empty store writes nothing, so the file has to go explicitly.
    if (store_.Size() == 0) return SaveStore::DeleteFile(store_.Settings());
    return store_.Sync();
}

} // namespace engine
