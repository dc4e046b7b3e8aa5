/*
 * Finds the first place in a text where a small pattern language matches. `findPattern` strips the
 * anchor and makes a new `Attempt` for each start position, which walks the pattern with `m_next`
 * and the text with `m_taken`, item by item. Repeats are greedy and nothing taken is given back,
 * so "a*a" does not match "aaa".
 */
#include <optional>
#include <string_view>

#include "rule_engine/smart_string.h"

namespace {

/// The characters that an item accepts.
struct CharClass {
    std::string_view members;
    bool negated = false;

    // Members are single characters, not ranges: "[a-z]" accepts "a", "-" and "z".
    bool accepts(char c) const { return (members.find(c) != std::string_view::npos) != negated; }
};

constexpr CharClass kAnyCharacter{"", true};

/// One attempt to match a pattern, less its anchor, at the beginning of a text.
class Attempt {
public:
    Attempt(std::string_view items, std::string_view text) : m_items(items), m_text(text) {}

    /// The length of the match.
    std::optional<std::size_t> run() {
        while (m_next < m_items.size()) {
            if (!matchItem())
                return std::nullopt;
        }
        return m_taken;
    }

private:
    bool matchItem() {
        const std::size_t at = m_next++;
        const bool last = m_next == m_items.size();
        switch (m_items[at]) {
            case '.':
                return take(kAnyCharacter);
            case '[':
                return matchSet();
            case '\\':
                // A backslash at the end of the pattern succeeds and takes nothing; elsewhere it
                // makes the next character a literal.
                return last || matchLiteral(m_next++);
            case '$':
                return last ? m_taken == m_text.size() : matchLiteral(at);
            case '*':
            case '+':
                // Repeats the pattern character before it: for "ab+" on "abbb" the literals take
                // "ab" and the repeat takes "bb". With nothing before it, the sign is a literal.
                return at == 0 ? matchLiteral(at) : takeAll(characterAt(at - 1));
            default:
                return matchLiteral(at);
        }
    }

    bool matchLiteral(std::size_t at) {
        if (skip('?')) {
            // The result is ignored, which is what makes the character optional.
            take(characterAt(at));
            return true;
        }
        // Before a "*" the literal takes nothing: that is left to the repeat, which is the next item.
        return m_items.substr(m_next).starts_with('*') || take(characterAt(at));
    }

    bool matchSet() {
        const bool negated = skip('^');
        const std::size_t close = m_items.find(']', m_next);
        if (close == std::string_view::npos)
            return false;
        const CharClass set{m_items.substr(m_next, close - m_next), negated};
        m_next = close + 1;
        if (set.members.empty())
            return true;
        // "*" is looked for before a character is demanded, as it allows none; "+" demands one and
        // then repeats.
        if (skip('*'))
            return takeAll(set);
        return take(set) && (!skip('+') || takeAll(set));
    }

    CharClass characterAt(std::size_t at) const { return {m_items.substr(at, 1)}; }

    /// Passes over the next character of the pattern if it is `c`.
    bool skip(char c) {
        const bool found = m_items.substr(m_next).starts_with(c);
        m_next += found ? 1 : 0;
        return found;
    }

    bool take(const CharClass& wanted) {
        const bool found = m_taken < m_text.size() && wanted.accepts(m_text[m_taken]);
        m_taken += found ? 1 : 0;
        return found;
    }

    /// Always succeeds.
    bool takeAll(const CharClass& wanted) {
        while (take(wanted)) {
        }
        return true;
    }

    std::string_view m_items;
    std::string_view m_text;
    std::size_t m_next = 0;
    std::size_t m_taken = 0;
};

}  // namespace

// On input a zero in `*end` means the end of the text; on success it stands for an empty match. On
// failure both positions stay as given.
bool SmartString::findPattern(const char* pattern, std::uint32_t* start, std::uint32_t* end) const noexcept {
    View items = pattern;
    if (*start > length() || items.empty())
        return false;
    if (items == "^") {
        *end = 0;
        return true;
    }
    const bool anchored = items.starts_with('^');
    items.remove_prefix(anchored ? 1 : 0);

    const View range = view().substr(0, *end != 0 ? *end : length());
    // The end of the range is tried too, so that "$" can match there. With "b+" in "abbc" the
    // attempt at 1 succeeds and takes 2 characters.
    for (std::uint32_t at = *start; at <= range.size(); ++at) {
        if (const std::optional<std::size_t> taken = Attempt(items, range.substr(at)).run()) {
            *start = at;
            *end = *taken != 0 ? position(at + *taken) : 0;
            return true;
        }
        // The anchor ties the match to `*start`, not to the beginning of the text.
        if (anchored)
            break;
    }
    return false;
}
