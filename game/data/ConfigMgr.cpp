/*
 * Fetches payloads, reads record counts and words the errors for the table-reading template in the
 * header. Faults that end a load are logged and then thrown as ConfigLoadError, while a missing
 * path or a duplicate id is only logged.
 */
#include "data/ConfigMgr.h"

#include <limits>

#include "data/ConfigAssets.h"
#include "framework/util/DezureduzEUtil.h"
#include "framework/log/Log.h"

namespace DezureduzE {

ConfigMgr::ConfigMgr() : ConfigMgr(PayloadSource(&LoadConfigAsset)) {}

ConfigMgr::ConfigMgr(PayloadSource source) : source_(std::move(source)) {}

std::vector<std::uint8_t> ConfigMgr::FetchPayload(std::string_view path, const std::string& className) {
    // An empty source counts as a missing payload; calling it would throw std::bad_function_call.
    std::optional<std::vector<std::uint8_t>> payload = source_ ? source_(path) : std::nullopt;
    if (!payload) {
        const std::string msg = "配置资源不存在:" + className + " (" + std::string(path) + ")";
        Log::Error(msg);
        throw ConfigLoadError(msg);
    }
    // Read positions are ints, so a payload may have at most 2147483647 bytes.
    if (payload->size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        const std::string msg = "配置资源过大:" + className;
        Log::Error(msg);
        throw ConfigLoadError(msg);
    }
    return std::move(*payload);
}

int ConfigMgr::ReadRecordCount(const std::vector<std::uint8_t>& data, int& index, const std::string& className) {
    try {
        return Util::ReadIntU(data, index);
    } catch (const std::exception& e) {
        // Fail never returns, so no value is needed after the catch; -1 marks the count rather
        // than a record.
        Fail(className, -1, e.what());
    }
}

void ConfigMgr::ReportMissingPath(const std::string& className) { Log::Error("加载配置失败:" + className); }

void ConfigMgr::ReportDuplicate(const BaseConfig& record) { Log::Error("存在重复配置:" + record.ToString()); }

void ConfigMgr::Fail(const std::string& className, int recordIndex, const char* what) {
    std::string msg = "配置数据损坏:" + className;
    if (recordIndex >= 0) {
        // Indexes start at 0 but the message counts from 1: index 0 is reported as record 1.
        msg += " 第" + std::to_string(recordIndex + 1) + "条记录";
    } else {
        msg += " 记录数";
    }
    msg += ": ";
    msg += what;
    Log::Error(msg);
    throw ConfigLoadError(msg);
}

}  // namespace DezureduzE
