#pragma once
// Shared pool of scratch lists; a released list comes back empty. Main thread only.
#include <memory>
#include <vector>

#include "framework/pool/ObjectPool.h"

namespace vomu {

template <class T>
class ListPool {
public:
    static std::shared_ptr<std::vector<T>> Get() { return Pool().Get(); }
    static void Release(std::shared_ptr<std::vector<T>> list) { Pool().Release(std::move(list)); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> s_ListPool({}, [](std::vector<T>& l) { l.clear(); });
        return s_ListPool;
    }
};

}  // namespace vomu
