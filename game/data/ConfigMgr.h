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

// The records of one table in the order of their first appearance, with an id index (a plain
// array while ids stay small and dense, as the data keeps them) and a group index.
template <class T>
class ConfigTable {
public:
    std::shared_ptr<const T> Get(int id) const {
        const std::size_t pos = Find(id);
        return pos == kNone ? nullptr : records_[pos];
    }
    bool Contains(int id) const { return Find(id) != kNone; }
    int Size() const { return static_cast<int>(records_.size()); }
    const ConfigArray<T>& Records() const { return records_; }

    // Positions of the records of one group, in table order (nullptr when none).
    const std::vector<std::size_t>* Group(int subId) const {
        auto it = bySubId_.find(subId);
        return it == bySubId_.end() ? nullptr : &it->second;
    }

    void Add(std::shared_ptr<const T> record) {
        const std::size_t pos = records_.size();
        const int id = record->id();
        if (id >= 0 && static_cast<std::size_t>(id) < DenseLimit()) {
            if (static_cast<std::size_t>(id) >= dense_.size()) dense_.resize(static_cast<std::size_t>(id) + 1, kNone);
            dense_[static_cast<std::size_t>(id)] = pos;
        } else {
            sparse_.emplace(id, pos);
        }
        if (!lastGroup_ || lastSubId_ != record->sub_id()) {
            lastSubId_ = record->sub_id();
            lastGroup_ = &bySubId_[lastSubId_];
        }
        lastGroup_->push_back(pos);
        records_.push_back(std::move(record));
    }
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

    ConfigArray<T> records_;
    std::vector<std::size_t> dense_;
    std::unordered_map<int, std::size_t> sparse_;
    std::unordered_map<int, std::vector<std::size_t>> bySubId_;
    std::vector<std::size_t>* lastGroup_ = nullptr;  // nodes of bySubId_ do not move
    int lastSubId_ = 0;
    std::size_t reserved_ = 0;
};

template <class T>
concept HasConfigPath = requires { { T::ConfigPath } -> std::convertible_to<std::string_view>; };

class ConfigMgr : public Singleton<ConfigMgr> {
public:
    // Returns the payload stored under a resource path, or nothing when there is none.
    using PayloadSource = std::function<std::optional<std::vector<std::uint8_t>>(std::string_view path)>;

    ConfigMgr();  // payloads from the asset root (ConfigAssets)
    explicit ConfigMgr(PayloadSource source);
    ConfigMgr(const ConfigMgr&) = delete;
    ConfigMgr& operator=(const ConfigMgr&) = delete;

    template <class T> std::shared_ptr<const T> GetConfig(int id) { return LoadConfig<T>().Get(id); }
    template <class T> int GetConfigSize() { return LoadConfig<T>().Size(); }
    template <class T> ConfigArray<T> GetAllConfig() { return LoadConfig<T>().Records(); }

    template <class T> ConfigArray<T> FindConfigArray(int fieldValue) {
        const ConfigTable<T>& table = LoadConfig<T>();
        ConfigArray<T> out;
        if (const auto* positions = table.Group(fieldValue)) {
            out.reserve(positions->size());
            for (std::size_t i : *positions) out.push_back(table.Records()[i]);
        }
        return out;
    }

    template <class T> std::shared_ptr<const T> FindConfig(int fieldValue) {
        const ConfigTable<T>& table = LoadConfig<T>();
        const auto* positions = table.Group(fieldValue);
        return positions ? table.Records()[positions->front()] : nullptr;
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
        // Every record takes at least its 4-byte id: never reserve more than the bytes allow.
        const std::size_t left = data.size() - static_cast<std::size_t>(index);
        table.Reserve(std::min<std::size_t>(static_cast<std::size_t>(count), left / 4));
        for (int i = 0; i < count; ++i) {
            auto record = std::make_shared<T>();
            try {
                record->Serialize(data, index, *this);
            } catch (const ConfigLoadError&) {
                throw;  // a nested table failed and has reported it
            } catch (const std::exception& e) {
                Fail(className, i, e.what());
            }
            if (table.Contains(record->id())) {
                ReportDuplicate(*record);
            } else {
                table.Add(std::move(record));
            }
        }
    }
}

}  // namespace DezureduzE
