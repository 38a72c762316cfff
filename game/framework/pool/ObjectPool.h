/*
 * Hands out objects last-in first-out and default-constructs a new one when the stack is empty. A
 * fresh object gets the new action and then the get action, a reused one just the get action.
 * Release runs its action before pushing the object back. Nothing here locks, so callers on
 * several threads must do so themselves.
 */
#pragma once
// Stack pools of plain objects. Objects are shared handles, so one released by mistake while
// still in use never dangles.
#include <functional>
#include <memory>
#include <stack>
#include <vector>

#include "engine/base/Debug.h"

namespace vomu {

template <class T>
class ObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {}, Action actionOnNew = {})
        : m_ActionOnGet(std::move(actionOnGet)),
          m_ActionOnRelease(std::move(actionOnRelease)),
          m_ActionOnNew(std::move(actionOnNew)) {}

    // Counts objects made and never falls; with two made and one on the stack, countActive is 2 -
    // 1 = 1.
    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll_ - countInactive(); }

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (!m_Stack.empty()) {
            element = std::move(m_Stack.top());
            m_Stack.pop();
        } else {
            element = std::make_shared<T>();
            ++countAll_;
            if (m_ActionOnNew) m_ActionOnNew(*element);
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(std::shared_ptr<T> element) {
        // Null is ignored, without an error line or an action.
        if (!element) return;
        if (!m_Stack.empty() && m_Stack.top() == element)
            engine::Debug::LogError("Internal error. Trying to destroy object that is already released to pool.");
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push(std::move(element));
    }

private:
    std::stack<std::shared_ptr<T>, std::vector<std::shared_ptr<T>>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    Action m_ActionOnNew;
    int countAll_ = 0;
};

}  // namespace vomu
