#pragma once

#include "lock/mutex.h"

namespace lock {

/// Holds a lock until its scope ends, by a return or by an exception. The lock must outlive the guard.
class Guard {
public:
    /// When taking the lock throws, nothing is held and nothing is given back.
    [[nodiscard]] explicit Guard(MutexI& mutex) : m_lock(&mutex) {
        m_lock->lock();
        m_owns = true;
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() {
        if (m_owns)
            m_lock->unlock();
    }

private:
    bool m_owns = false;
    MutexI* m_lock;
};

}  // namespace lock
