#pragma once

#include <pthread.h>

#include <mutex>

namespace platform {

/// Returns what the system keeps for a free mutex that is about to end. MinGW allocates a record at the
/// first lock and its `std::recursive_mutex` never frees it, so every unload would leave one behind.
inline void cleanUp(std::recursive_mutex& mutex) noexcept {
    pthread_mutex_destroy(mutex.native_handle());
}

}  // namespace platform
