#include <algorithm>
#include <cstdarg>
#include <optional>
#include <span>

#include "platform/crt/ascii.h"
#include "platform/crt/unicode.h"
#include "rule_engine/find_last.h"
#include "rule_engine/scratch.h"
#include "rule_engine/smart_string.h"

namespace {

constexpr std::size_t kNotFound = std::string_view::npos;

/// A text being edited from its end to its start: the head that is still the source's, then the tail that
/// has been passed, which grows backwards through a buffer. So no character is moved twice.
class BackwardEdit {
public:
    BackwardEdit(std::string_view source, std::span<char> buffer)
        : m_head(source), m_buffer(buffer), m_free(buffer.size()) {}

    std::string_view head() const { return m_head; }
    std::string_view tail() const { return {m_buffer.data() + m_free, m_buffer.size() - m_free}; }

    /// The last occurrence that begins in the head, wherever it ends.
    std::size_t findLastInHead(std::string_view sought) const {
        for (std::size_t inHead = 1; inHead < sought.size() && inHead <= m_head.size(); ++inHead) {
            if (m_head[m_head.size() - inHead] == sought.front() &&
                m_head.ends_with(sought.substr(0, inHead)) && tail().starts_with(sought.substr(inHead)))
                return m_head.size() - inHead;
        }
        return findLast(m_head, sought);
    }

    /// Replaces `count` characters from `at`, where the head then ends. False when the buffer is too small.
    bool replace(std::size_t at, std::size_t count, std::string_view replacement) {
        const std::size_t inHead = std::min(count, m_head.size() - at);
        const std::string_view passed = m_head.substr(at + inHead);
        m_head = m_head.substr(0, at);
        m_free += count - inHead;
        return prepend(passed) && prepend(replacement);
    }

private:
    bool prepend(std::string_view text) {
        if (text.size() > m_free)
            return false;
        m_free -= text.size();
        text.copy(m_buffer.data() + m_free, text.size());
        return true;
    }

    std::string_view m_head;
    std::span<char> m_buffer;
    /// The buffer's room before the tail.
    std::size_t m_free;
};

}  // namespace

template <class Unit>
bool SmartString::appendUnits(const Unit* units, std::uint64_t count) {
    const std::uint64_t limit = count != 0 ? count : kMaxLength;
    std::size_t unitCount = 0;
    std::uint64_t byteCount = 0;
    for (; unitCount < limit && units[unitCount] != 0; ++unitCount)
        byteCount += crt::encode<char>(units[unitCount]).count;
    if (!reserve(byteCount))
        return false;
    // Still Borrowed only when both texts are empty.
    if (kind() == StorageKind::Borrowed)
        return true;

    char* out = writableData() + length();
    for (const Unit unit : std::span(units, unitCount))
        out = std::ranges::copy(crt::encode<char>(unit).view(), out).out;
    setLength(length() + byteCount);
    return true;
}

void SmartString::appendUtf16(const char16_t* units, std::uint64_t count) {
    appendUnits(units, count);
}

void SmartString::appendUtf16(const std::uint16_t* units, std::uint64_t count) {
    appendUnits(units, count);
}

bool SmartString::appendWide(const char16_t* units) {
    return appendUnits(units, 0);
}

bool SmartString::appendWide(const std::uint16_t* units) {
    return appendUnits(units, 0);
}

bool SmartString::appendFormat(const char* format, ...) {
    const std::size_t limit = kMaxLength - length();
    Scratch<char> scratch;
    std::va_list arguments;
    va_start(arguments, format);
    const std::optional<View> output = scratch.format(limit, format, arguments);
    va_end(arguments);
    if (!output)
        return false;
    if (output->size() >= room() && !reserve(std::min(length() + output->size() + 2, limit)))
        return false;
    appendInPlace(*output);
    return true;
}

bool SmartString::replace(std::uint32_t from, std::uint32_t to, const SmartString& replacement) {
    if (from > to || to > length())
        return false;
    const SmartString edited = join({view().substr(0, from), replacement.view(), view().substr(to)});
    if (edited.length() != length() - (to - from) + replacement.length())
        return false;
    assign(edited);
    return true;
}

bool SmartString::replaceChar(char sought, char replacement) noexcept {
    if (kind() == StorageKind::Borrowed) {
        const SmartString owned = *this;
        if (owned.length() != length())
            return false;
        assign(owned);
    }
    const bool found = findChar(sought, 0) < length();
    std::replace(writableData(), writableData() + length(), sought, replacement);
    return found;
}

SmartString SmartString::replaceAll(const SmartString& sought, const SmartString& replacement) const {
    std::size_t at = findLast(view(), sought.view());
    if (at >= length())
        return *this;

    // Each replacement begins further left than the one before, which bounds their number. All change the
    // length in the same direction, so a text that outgrows the buffer would not fit in the end either.
    const std::size_t growth = replacement.length() - std::min(replacement.length(), sought.length());
    Scratch<char> scratch;
    const std::span<char> buffer =
        scratch.get(std::min<std::size_t>(length() + (at + 1) * growth, kMaxLength));
    if (buffer.empty())
        return {};

    BackwardEdit edit(view(), buffer);
    for (; at != kNotFound; at = edit.findLastInHead(sought.view())) {
        if (!edit.replace(at, sought.length(), replacement.view()))
            return {};
    }
    return join({edit.head(), edit.tail()});
}

SmartString SmartString::convertCase(char (*convert)(char)) const {
    return build(length(), allocator(), [&](char* out) {
        const View letters = beforeZero(view());
        std::ranges::copy(view().substr(letters.size()), std::ranges::transform(letters, out, convert).out);
    });
}

SmartString SmartString::toLower() const {
    return convertCase(crt::toLower<char>);
}

SmartString SmartString::toUpper() const {
    return convertCase(crt::toUpper<char>);
}

bool SmartString::copyTo(char* buffer, std::uint32_t size) const noexcept {
    if (!buffer || size < length())
        return false;
    view().copy(buffer, length());
    if (size > length())
        buffer[length()] = '\0';
    return true;
}
