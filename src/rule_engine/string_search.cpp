/*
 * Compares, searches and cuts out parts of a text. The searches pass the view's result through
 * `position`, and the cutting methods feed such positions to `mid`, whose second argument is an
 * end and not a count.
 */
#include <algorithm>

#include "rule_engine/find_last.h"
#include "rule_engine/smart_string.h"

std::int32_t SmartString::compare(const SmartString& other) const noexcept {
    // Length decides first, so "b" comes before "aa". With lengths up to 65,535 the wrapped
    // difference converts to the right negative number.
    if (length() != other.length())
        return static_cast<std::int32_t>(length() - other.length());
    return compareElements(other);
}

bool SmartString::endsWith(const SmartString& suffix) const noexcept {
    return view().ends_with(suffix.view());
}

std::uint32_t SmartString::find(const SmartString& needle, std::uint32_t start) const noexcept {
    return position(view().find(needle.view(), start));
}

std::uint32_t SmartString::rfind(const SmartString& needle, std::uint32_t start) const noexcept {
    return position(findLast(view(), needle.view(), start));
}

std::uint32_t SmartString::rfindChar(char c, std::uint32_t start) const noexcept {
    // The view leaves out the terminator, so a search for zero from there is answered separately.
    return c == '\0' && start >= length() ? length() : position(view().rfind(c, start));
}

std::uint32_t SmartString::countChar(char c, std::uint32_t from, std::uint32_t to) const noexcept {
    // Keeps `to - from` from wrapping and `substr` from throwing.
    if (from >= std::min(to, length()))
        return 0;
    return static_cast<std::uint32_t>(std::ranges::count(beforeZero(view().substr(from, to - from)), c));
}

SmartString SmartString::mid(std::uint32_t from, std::uint32_t to) const {
    return join({slice(from, to)});
}

SmartString SmartString::midToEnd(std::uint32_t from) const {
    return mid(from, length());
}

SmartString SmartString::beforeFirst(const SmartString& needle) const {
    return mid(0, find(needle, 0));
}

SmartString SmartString::afterLast(const SmartString& needle) const {
    return midToEnd(rfind(needle, length()) + needle.length());
}

SmartString SmartString::token(char separator, std::uint32_t* end, std::uint32_t from) const {
    *end = findChar(separator, from);
    return mid(from, *end);
}

SmartString fileTitle(const char* path) noexcept {
    const SmartString whole = SmartString::borrow(path);
    std::string_view name = whole.view();
    if (const std::size_t separator = name.rfind('\\'); separator != std::string_view::npos)
        name.remove_prefix(separator + 1);
    // The folder is gone by now, so a dot in its name cannot cut the title. Only the last dot
    // counts: "x.tar.gz" gives "x.tar".
    return SmartString::fromBuffer(name.data(), std::min(name.rfind('.'), name.size()));
}
