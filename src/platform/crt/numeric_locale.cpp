#include "platform/crt/numeric_locale.h"

#include <atomic>
#include <new>
#include <utility>

#include "platform/static_order.h"
#include "platform/thread_slot.h"
#include "platform/win32.h"

namespace crt {
namespace {

struct KnownLocale : NumericLocale {
    char16_t widePoint = u'.';
    const KnownLocale* next = nullptr;
};

/// Every locale used so far. None is dropped before the unload, so a thread can point at one without a
/// lock, and leaves nothing to clean up when it ends.
class Locales {
public:
    Locales() = default;
    Locales(const Locales&) = delete;
    Locales& operator=(const Locales&) = delete;
    ~Locales() {
        for (const KnownLocale* known = m_newest; known != &m_classic;)
            delete std::exchange(known, known->next);
    }

    const KnownLocale* find(std::string_view name) const noexcept {
        const KnownLocale* known = m_newest;
        while (known && known->name != name)
            known = known->next;
        return known;
    }

    const KnownLocale* add(NumericLocale locale) {
        auto* known = new KnownLocale{std::move(locale), u'.', m_newest};
        MultiByteToWideChar(CP_UTF8, 0, known->decimalPoint.data(),
                            static_cast<int>(known->decimalPoint.size()),
                            platform::systemText(&known->widePoint), 1);
        while (!m_newest.compare_exchange_weak(known->next, known)) {
        }
        return known;
    }

    const KnownLocale& current() const noexcept {
        const KnownLocale* known = own.get();
        return known ? *known : *shared;
    }

    std::atomic<const KnownLocale*> shared = &m_classic;
    platform::ThreadSlot<const KnownLocale> own;

private:
    const KnownLocale m_classic{{"C", "."}};
    std::atomic<const KnownLocale*> m_newest = &m_classic;
};

[[gnu::init_priority(platform::kPlatformRank)]] Locales locales;

const KnownLocale* hostLocale() noexcept try {
    NumericLocale host = hostNumericLocale();
    const KnownLocale* known = locales.find(host.name);
    return known ? known : locales.add(std::move(host));
} catch (const std::bad_alloc&) {
    // This runs while the module is being loaded, where an exception would end the host.
    return locales.find("C");
}

const KnownLocale* namedLocale(std::string_view name) noexcept try {
    if (const KnownLocale* known = locales.find(name))
        return known;
    const LocaleOwner object = createLocale(name);
    return object ? locales.add({std::string(name), decimalPointOf(object.get())}) : nullptr;
} catch (const std::bad_alloc&) {
    return nullptr;
}

}  // namespace

void enablePerThreadLocale() noexcept {
    if (!locales.own.get())
        locales.own.set(hostLocale());
}

bool setNumericLocale(std::string_view name) noexcept {
    const KnownLocale* known = namedLocale(name);
    if (!known)
        return false;
    if (locales.own.get())
        return locales.own.set(known);
    locales.shared = known;
    return true;
}

const NumericLocale& numericLocale() noexcept {
    return locales.current();
}

template <>
std::string_view decimalPoint() noexcept {
    return locales.current().decimalPoint;
}

template <>
std::u16string_view decimalPoint() noexcept {
    return {&locales.current().widePoint, 1};
}

}  // namespace crt
