#pragma once

// The calls that tests watch or answer in the system's place. The linker routes them here (--wrap), so
// the module's code is the same as in the product.

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/crt/system_locale.h"
#include "platform/win32.h"

template <class Signature>
struct Seam;

/// Needs neither construction nor destruction, so it also serves the module's static objects.
template <class Result, class... Arguments>
struct Seam<Result(Arguments...)> {
    Result (*real)(Arguments...);
    const std::function<Result(Arguments...)>* standIn = nullptr;
    std::atomic<int> calls = 0;

    Result operator()(Arguments... arguments) {
        ++calls;
        return standIn ? (*standIn)(arguments...) : real(arguments...);
    }
};

struct Seams {
    Seam<std::optional<std::string>(const char*)> findFile;
    Seam<void(const char*)> registerPrivateFont;
    Seam<decltype(::GetWindowDC)> GetWindowDC;
    Seam<decltype(::ReleaseDC)> ReleaseDC;
    Seam<decltype(::GetDeviceCaps)> GetDeviceCaps;
    Seam<decltype(::CreateFontW)> CreateFontW;
    Seam<decltype(::DeleteObject)> DeleteObject;
    Seam<decltype(::GetTextExtentPoint32W)> GetTextExtentPoint32W;
    Seam<decltype(::SetWindowsHookExW)> SetWindowsHookExW;
    Seam<decltype(::UnhookWindowsHookEx)> UnhookWindowsHookEx;
    Seam<decltype(::CallNextHookEx)> CallNextHookEx;
    Seam<void(_locale_t)> _free_locale;
};

extern constinit Seams seams;

/// Answers a seam's calls for the life of the object.
template <class Signature>
class StandIn {
public:
    StandIn(Seam<Signature>& seam, std::type_identity_t<std::function<Signature>> answer)
        : m_seam(seam), m_answer(std::move(answer)) {
        m_seam.standIn = &m_answer;
    }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() { m_seam.standIn = nullptr; }

private:
    Seam<Signature>& m_seam;
    std::function<Signature> m_answer;
};

/// Counts a seam's calls from now on.
class Calls {
public:
    template <class Signature>
    explicit Calls(const Seam<Signature>& seam) : m_calls(seam.calls), m_start(m_calls) {}

    int count() const { return m_calls - m_start; }

private:
    const std::atomic<int>& m_calls;
    int m_start;
};
