#pragma once
// As MonoSingleton, but a missing instance is put on a scene object with the engine's default
// name.
#include "framework/core/MonoSingleton.h"

namespace DezureduzE {

template <class T>
class NormalSingleMono : public detail::ComponentSingleton<T, false> {
protected:
    NormalSingleMono() = default;
    NormalSingleMono(const NormalSingleMono& o) : detail::ComponentSingleton<T, false>(o) {}
};

} // namespace DezureduzE
