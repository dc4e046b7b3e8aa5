#pragma once

#include <mutex>

#include "platform/mutex_cleanup.h"

namespace lock {

/// A lock, as a `Guard` sees it.
class MutexI {
public:
    MutexI(const MutexI&) = delete;
    MutexI& operator=(const MutexI&) = delete;
    virtual ~MutexI() = default;

    /// Takes the lock for the calling thread, waiting while another holds it.
    virtual void lock() = 0;
    /// Gives back one hold of the calling thread. Does not throw.
    virtual void unlock() = 0;

protected:
    constexpr MutexI() = default;
};

/// A recursive lock: the thread that holds it may take it again. Its construction is a constant
/// expression, so a static one is usable before any code has run. It must be free when it is destroyed.
class Mutex : public MutexI {
public:
    constexpr Mutex() = default;
    ~Mutex() override { platform::cleanUp(m_impl); }

    /// Throws `std::system_error`, and takes no hold, when the holds can no longer be counted.
    void lock() override { m_impl.lock(); }
    void unlock() override { m_impl.unlock(); }

private:
    std::recursive_mutex m_impl;
};

}  // namespace lock
