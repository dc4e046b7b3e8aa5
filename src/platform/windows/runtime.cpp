// The DLL has its own copy of the C++ library, which expects to last as long as the process. Here it is
// made to leave nothing behind at unload.

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

#include "platform/static_order.h"
#include "platform/thread_slot.h"

namespace __gnu_cxx {
/// Frees the 70 KB that the library sets aside for exceptions at every load.
void __freeres() noexcept;
}  // namespace __gnu_cxx

/// A thread's exceptions, as the Itanium C++ ABI lays them out.
struct __cxxabiv1::__cxa_eh_globals {
    void* caughtExceptions;
    unsigned int uncaughtExceptions;
};

namespace {

class Runtime {
public:
    ~Runtime() {
        for (Record* record = m_newest; record;)
            std::free(std::exchange(record, record->next));
        __gnu_cxx::__freeres();
    }

    /// The calling thread's. Threads for which there is no memory or no slot have to share one.
    abi::__cxa_eh_globals* exceptions() noexcept {
        if (!m_own.get() && m_own.set(&m_spare)) {
            // Not `new`, whose failure may be the very exception that is being thrown.
            if (void* memory = std::malloc(sizeof(Record))) {
                auto* record = new (memory) Record{{}, m_newest};
                while (!m_newest.compare_exchange_weak(record->next, record)) {
                }
                m_own.set(&record->exceptions);
            }
        }
        return m_own.get() ? m_own.get() : &m_spare;
    }

private:
    struct Record {
        abi::__cxa_eh_globals exceptions;
        Record* next;
    };

    platform::ThreadSlot<abi::__cxa_eh_globals> m_own;
    std::atomic<Record*> m_newest = nullptr;
    abi::__cxa_eh_globals m_spare{};
};

[[gnu::init_priority(platform::kRuntimeRank)]] Runtime runtime;

}  // namespace

// The library's own forms of these two use a `thread_local`, whose memory and handles outlive the DLL.

abi::__cxa_eh_globals* abi::__cxa_get_globals() noexcept {
    return runtime.exceptions();
}

abi::__cxa_eh_globals* abi::__cxa_get_globals_fast() noexcept {
    return runtime.exceptions();
}
