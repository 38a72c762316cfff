#pragma once
// Pool of copies of a component, made beside its template.
#include "framework/pool/PoolBase.h"

template <class T>
class ComponentPool : public DezureduzE::detail::PoolBase<T> {
    static_assert(std::is_base_of_v<engine::Component, T>, "ComponentPool holds components");

public:
    void CreatePool(T* tpl, int count = 0) { this->Create(tpl, count, nullptr); }
};
