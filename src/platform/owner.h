#pragma once

#include <memory>

namespace platform {

template <auto release>
struct ReleaseWith {
    void operator()(auto* handle) const noexcept { release(handle); }
};

/// Owns a C library's `T*` and returns it through the function `release`.
template <class T, auto release>
using Owner = std::unique_ptr<T, ReleaseWith<release>>;

}  // namespace platform
