#pragma once
// Keeper of the configuration tables. A table is read from its payload "Configs/<Class>" the
// first time any code asks for it, then kept for the whole run; look-ups go by id, by group
// number (sub_id) or over the whole table in payload order.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "data/ConfigRecords.h"
#include "framework/core/Singleton.h"

namespace DezureduzE {

// A table that could not be read (missing payload, cut short, negative count). It reaches the
// caller of the ConfigMgr operation that first loaded the table; the table keeps the records
// read before the fault and is never read again.
class ConfigLoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The records of one table in the order of their first appearance, stored once and side by
// side, with an id index (a plain array while ids stay small and dense, as the data keeps them)
// and a group index. Storage is reserved for every record the payload can hold before the first
// is added, so a record never moves: group references and look-ups hand out plain pointers.
template <class T>
class ConfigTable {
public:
    ConfigTable() = default;
    ConfigTable(const ConfigTable&) = delete;  // a copy's groups would point into the original
    ConfigTable& operator=(const ConfigTable&) = delete;
    ConfigTable(ConfigTable&&) noexcept = default;
    ConfigTable& operator=(ConfigTable&&) noexcept = default;

    const T* Get(int id) const {
        const std::size_t pos = Find(id);
        return pos == kNone ? nullptr : &records_[pos];
    }
    bool Contains(int id) const { return Find(id) != kNone; }
    int Size() const { return static_cast<int>(records_.size()); }
    std::span<const T> Records() const { return records_; }

    // The records of one group, in table order (empty when none).
    std::span<const T* const> Group(int subId) const {
        auto it = bySubId_.find(subId);
        return it == bySubId_.end() ? std::span<const T* const>{} : std::span<const T* const>(it->second);
    }

    // Room for another record without moving the ones stored.
    bool HasRoom() const { return records_.size() < records_.capacity(); }

    void Add(T&& record) {
        if (!HasRoom()) throw std::logic_error("configuration table full");  // would move records
        const std::size_t pos = records_.size();
        const T& stored = records_.emplace_back(std::move(record));
        const int id = stored.id();
        if (id >= 0 && static_cast<std::size_t>(id) < DenseLimit()) {
            if (static_cast<std::size_t>(id) >= dense_.size()) dense_.resize(static_cast<std::size_t>(id) + 1, kNone);
            dense_[static_cast<std::size_t>(id)] = pos;
        } else {
            sparse_.emplace(id, pos);
        }
        if (!lastGroup_ || lastSubId_ != stored.sub_id()) {
            lastSubId_ = stored.sub_id();
            lastGroup_ = &bySubId_[lastSubId_];
        }
        lastGroup_->push_back(&stored);
    }
    // Called once, before the first Add, with the most records the table will hold.
    void Reserve(std::size_t n) {
        records_.reserve(n);
        reserved_ = n;
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Ids up to a few times the table size go into the array; far-off ids into the map, so a
    // hostile id cannot make the array huge.
    std::size_t DenseLimit() const { return 4 * std::max(records_.size() + 1, reserved_) + 64; }
    std::size_t Find(int id) const {
        if (id >= 0 && static_cast<std::size_t>(id) < dense_.size()) {
            if (dense_[static_cast<std::size_t>(id)] != kNone) return dense_[static_cast<std::size_t>(id)];
        }
        if (sparse_.empty()) return kNone;
        auto it = sparse_.find(id);
        return it == sparse_.end() ? kNone : it->second;
    }

    std::vector<T> records_;
    std::vector<std::size_t> dense_;
    std::unordered_map<int, std::size_t> sparse_;
    std::unordered_map<int, std::vector<const T*>> bySubId_;
    std::vector<const T*>* lastGroup_ = nullptr;  // nodes of bySubId_ do not move
    int lastSubId_ = 0;
    std::size_t reserved_ = 0;
};

template <class T>
concept HasConfigPath = requires { { T::ConfigPath } -> std::convertible_to<std::string_view>; };

// Fewest payload bytes one record of T takes (at least its 4-byte id).
template <class T> constexpr std::size_t MinRecordBytes() {
    if constexpr (requires { { T::MinBytes } -> std::convertible_to<std::size_t>; }) {
        return T::MinBytes;
    } else {
        return 4;
    }
}

class ConfigMgr : public Singleton<ConfigMgr> {
public:
    // Returns the payload stored under a resource path, or nothing when there is none.
    using PayloadSource = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view path)>;

    ConfigMgr();  // payloads from the asset root (ConfigAssets)
    explicit ConfigMgr(PayloadSource source);
    ConfigMgr(const ConfigMgr&) = delete;
    ConfigMgr& operator=(const ConfigMgr&) = delete;

    // Look-ups hand out views into the stored records, valid as long as this manager. A group
    // taken while its own table is still being read holds the records read so far and must be
    // copied before reading goes on (as group references are).
    template <class T> const T* GetConfig(int id) { return LoadConfig<T>().Get(id); }
    template <class T> int GetConfigSize() { return LoadConfig<T>().Size(); }
    template <class T> std::span<const T> GetAllConfig() { return LoadConfig<T>().Records(); }
    template <class T> std::span<const T* const> FindConfigArray(int fieldValue) { return LoadConfig<T>().Group(fieldValue); }
    template <class T> const T* FindConfig(int fieldValue) {
        const auto group = LoadConfig<T>().Group(fieldValue);
        return group.empty() ? nullptr : group.front();
    }

    // Reads T's payload exactly as a first request would, into a table of its own; the cache is
    // neither read nor changed (group references still resolve through the cache).
    template <class T> ConfigTable<T> LoadConfigNoCache() {
        ConfigTable<T> table;
        ReadTable<T>(table);
        return table;
    }

    // Whether T has been requested (registered) in this manager, and how many tables have.
    template <class T> bool IsRegistered() const { return m_allConfig.contains(std::type_index(typeid(T))); }
    int RegisteredCount() const { return static_cast<int>(m_allConfig.size()); }

    template <class T> static std::string FullClassName() { return "DezureduzE." + std::string(T::ClassName); }

private:
    struct TableBase {
        virtual ~TableBase() = default;
    };
    template <class T> struct TableHolder final : TableBase {
        ConfigTable<T> table;
    };

    template <class T> ConfigTable<T>& LoadConfig() {
        auto [it, inserted] = m_allConfig.try_emplace(std::type_index(typeid(T)));
        if (!inserted) return static_cast<TableHolder<T>&>(*it->second).table;
        // Registered before reading: a failed table stays as far as it got, and a group
        // reference back into a table under way sees the records added so far.
        auto holder = std::make_unique<TableHolder<T>>();
        auto& table = holder->table;
        it->second = std::move(holder);
        ReadTable<T>(table);
        return table;
    }

    template <class T> void ReadTable(ConfigTable<T>& table);

    std::vector<std::uint8_t> FetchPayload(std::string_view path, const std::string& className);
    int ReadRecordCount(const std::vector<std::uint8_t>& data, int& index, const std::string& className);
    void ReportMissingPath(const std::string& className);
    void ReportDuplicate(const BaseConfig& record);
    [[noreturn]] void Fail(const std::string& className, int recordIndex, const char* what);

    PayloadSource source_;
    std::unordered_map<std::type_index, std::unique_ptr<TableBase>> m_allConfig;
};

template <class T>
void ConfigMgr::ReadTable(ConfigTable<T>& table) {
    const std::string className = FullClassName<T>();
    if constexpr (!HasConfigPath<T>) {
        ReportMissingPath(className);
        return;
    } else {
        const std::vector<std::uint8_t> data = FetchPayload(T::ConfigPath, className);
        int index = 0;
        const int count = ReadRecordCount(data, index, className);
        if (count < 1) return;
        // Every record takes at least MinRecordBytes: never reserve more than the bytes allow, and
        // never fewer than the records the bytes can hold, so that stored records never move.
        const std::size_t left = data.size() - static_cast<std::size_t>(index);
        table.Reserve(std::min<std::size_t>(static_cast<std::size_t>(count), left / MinRecordBytes<T>()));
        for (int i = 0; i < count; ++i) {
            T record;
            try {
                record.Serialize(data, index, *this);
            } catch (const ConfigLoadError&) {
                throw;  // a nested table failed and has reported it
            } catch (const std::exception& e) {
                Fail(className, i, e.what());
            }
            if (table.Contains(record.id())) {
                ReportDuplicate(record);
            } else {
                if (!table.HasRoom()) Fail(className, i, "record storage exhausted");
                table.Add(std::move(record));
            }
        }
    }
}

}  // namespace DezureduzE
