#pragma once

#include "platform/win32.h"

namespace platform {

/// A pointer of which each thread has its own, null at first. Unlike a `thread_local`, which on MinGW
/// keeps its index and memory for the life of the process, it is returned when the module is unloaded.
/// Where the process has run out of slots, it stays null.
template <class T>
class ThreadSlot {
public:
    ThreadSlot() = default;
    ThreadSlot(const ThreadSlot&) = delete;
    ThreadSlot& operator=(const ThreadSlot&) = delete;
    ~ThreadSlot() {
        if (usable())
            TlsFree(m_index);
    }

    T* get() const noexcept { return usable() ? static_cast<T*>(TlsGetValue(m_index)) : nullptr; }

    /// False when the pointer could not be stored.
    bool set(T* pointer) noexcept {
        return usable() && TlsSetValue(m_index, const_cast<void*>(static_cast<const void*>(pointer)));
    }

private:
    bool usable() const noexcept { return m_index != TLS_OUT_OF_INDEXES; }

    const DWORD m_index = TlsAlloc();
};

}  // namespace platform
