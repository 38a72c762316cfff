#pragma once
// Pool of copies of a scene object, made beside its template.
#include "framework/pool/PoolBase.h"

class GameObjectPool : public DezureduzE::detail::PoolBase<engine::GameObject> {
public:
    void CreatePool(engine::GameObject* tpl, int count = 0) { Create(tpl, count, nullptr); }
};
