#pragma once
// Records of the older text configuration files (JSON or XML records set by field name). The
// game's own tables are DezureduzE::BaseConfig records read by ConfigMgr; these live apart in
// namespace Config.
//
// A record class registers itself with Config::BaseConfig among its bases and adds the two
// common fields:
//   Config::BaseConfig::RegisterFields<MyRecord>(
//       engine::TypeRegistry::Register<MyRecord, Config::BaseConfig>("Config.MyRecord"))
//       .Field("hp", &MyRecord::hp);
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Debug.h"
#include "engine/reflect/TypeRegistry.h"
#include "framework/reflection/ObjectExtension.h"
#include "framework/text/TextFormat.h"
#include "framework/reflection/TypeName.h"

namespace Config {

class BaseConfig : public std::enable_shared_from_this<BaseConfig> {
public:
    virtual ~BaseConfig() = default;

    std::string id;
    std::string name;

    virtual std::string Key() const { return id; }
    virtual void OnParseAfter() {}
    // Sets the fields from the map by name; a record without a key is logged. A text that does
    // not fit throws (after logging).
    virtual void OnParse(const KoExtension::TextMap& map);

    void Parse2Map(const KoExtension::TextMap& map) {
        OnParse(map);
        OnParseAfter();
    }

    template <class T>
    static engine::TypeInfo& RegisterFields(engine::TypeInfo& info) {
        info.Field<T, std::string>("id", &T::id);
        info.Field<T, std::string>("name", &T::name);
        return info;
    }
};

// Records of one class by key. Records must be owned by a shared_ptr when parsed (the
// configuration manager makes them so) for the table to hold them.
template <class T>
class TBaseConfig : public BaseConfig {
public:
    void OnParse(const KoExtension::TextMap& map) override {
        BaseConfig::OnParse(map);
        const std::string key = Key();
        if (key.empty()) return;
        std::shared_ptr<BaseConfig> self = weak_from_this().lock();
        if (!self) {
            engine::Debug::LogError("Config: a record of " + DezureduzE::ShortClassName<T>() + " was parsed outside a shared_ptr and is not kept");
            return;
        }
        if (_dataMap.contains(key))
            engine::Debug::LogWarning(TextFormat::Format("配置表{0}中发现重复key:{1},已经被新的value覆盖",
                                                         engine::TypeRegistry::ClassName(*this), key));
        _dataMap[key] = std::move(self);
    }

    static void ClearMap() { _dataMap.clear(); }

    static std::shared_ptr<BaseConfig> GetBase(std::string_view id) {
        auto it = _dataMap.find(id);
        if (it != _dataMap.end()) return it->second;
        if (id != "0") engine::Debug::LogWarning(TextFormat::Format("id = {0} 不存在{1}", id, DezureduzE::ShortClassName<T>()));
        return nullptr;
    }

    // Records are stored by T's own table only, so every one of them is a T.
    static std::shared_ptr<T> Get(std::string_view id) { return std::static_pointer_cast<T>(GetBase(id)); }

    static std::size_t Count() { return _dataMap.size(); }

private:
    static inline std::map<std::string, std::shared_ptr<BaseConfig>, std::less<>> _dataMap;
};

} // namespace Config
