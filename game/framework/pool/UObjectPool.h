#pragma once
// Pool of copies of a component (or of a scene object) with an optional parent for new copies.
#include "framework/pool/PoolBase.h"

template <class T>
class UObjectPool : public DezureduzE::detail::PoolBase<T> {
public:
    void CreatePool(T* tpl, int count = 0, engine::Transform* parent = nullptr) { this->Create(tpl, count, parent); }
};
