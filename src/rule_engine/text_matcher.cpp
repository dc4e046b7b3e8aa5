/*
 * Decides whether a text equals, contains or satisfies a pattern. The first two kinds ask the
 * string class directly. A search first splits its pattern into terms that must occur, must not
 * occur or must be the whole text, then tests the text against the three lists. The terms are
 * built for one call and dropped with it, so calls share no state.
 */
#include "rule_engine/text_matcher.h"

#include <algorithm>
#include <new>

namespace {

bool contains(const SmartWString& text, const SmartWString& term) {
    // A position at or past the end means "not found", so an empty text, whose length is 0,
    // contains nothing.
    return text.find(term, 0) < text.length();
}

/// `mid`, but a piece whose storage cannot be had does not pass for an empty one: as a term, that would
/// match any text.
SmartWString cut(const SmartWString& text, std::uint32_t from, std::uint32_t to) {
    SmartWString piece = text.mid(from, to);
    if (piece.empty() && from < to && !text.view().starts_with(u'\0'))
        throw std::bad_alloc();
    return piece;
}

class SearchExpression {
public:
    explicit SearchExpression(const SmartWString& pattern) {
        std::uint32_t start = 0;
        while (true) {
            const std::uint32_t open = pattern.findChar(u'"', start);
            // Without another quote `open` is the length, and the search from one past it must
            // give the length again for the loop to end.
            const std::uint32_t close = pattern.findChar(u'"', open + 1);
            if (close == pattern.length())
                break;
            SmartWStringVector& list = listFor(pattern, open);
            list.push_back(cut(pattern, open + 1, close));
            // The words before the phrase, less a "-" or "=" that belongs to it. In `foo -"a b"`
            // the quotes are at 5 and 9: units 6 to 8 become an excluded phrase, units 0 to 3 go
            // on as "foo ", and the next round starts at 10. A "+" stays in, as `addWords` skips
            // it.
            addWords(cut(pattern, start, &list == &m_included ? open : open - 1));
            start = close + 1;
        }
        addWords(cut(pattern, start, pattern.length()));
    }

    bool empty() const { return m_included.empty() && m_excluded.empty() && m_exact.empty(); }

    bool matches(const SmartWString& text) const {
        const auto occurs = [&](const SmartWString& term) { return contains(text, term); };
        const auto isWholeText = [&](const SmartWString& term) { return text.compare(term) == 0; };
        // An empty list must not decide: the first two tests hold for one by themselves, but
        // `any_of` would fail.
        return std::ranges::all_of(m_included, occurs) && std::ranges::none_of(m_excluded, occurs) &&
               (m_exact.empty() || std::ranges::any_of(m_exact, isWholeText));
    }

private:
    /// The list that the unit before `termStart` names.
    SmartWStringVector& listFor(const SmartWString& text, std::uint32_t termStart) {
        const std::u16string_view before = text.view().substr(0, termStart);
        return before.ends_with(u'=') ? m_exact : before.ends_with(u'-') ? m_excluded : m_included;
    }

    void addWords(const SmartWString& plain) {
        const SmartWString markers = SmartWString::borrow(u" -=+");
        // Markers count only ahead of a word: "-=a-b" gives the exact term "a-b", its inner "-"
        // kept.
        for (std::uint32_t start = plain.findFirstNotOf(markers, 0); start < plain.length();) {
            const std::uint32_t end = plain.findChar(u' ', start);
            listFor(plain, start).push_back(cut(plain, start, end));
            start = plain.findFirstNotOf(markers, end);
        }
    }

    SmartWStringVector m_included;
    SmartWStringVector m_excluded;
    SmartWStringVector m_exact;
};

}  // namespace

bool matchText(const SmartWString& text, const SmartWString& pattern, TextMatchKind kind) {
    switch (kind) {
        case TextMatchKind::Equals:
            return text.compare(pattern) == 0;
        case TextMatchKind::Contains:
            return contains(text, pattern);
        case TextMatchKind::Search: {
            const SearchExpression expression(pattern);
            // Without this, a pattern of markers alone, such as "--", would leave three empty
            // lists and match any text.
            return expression.empty() ? contains(text, pattern) : expression.matches(text);
        }
    }
    return false;
}
