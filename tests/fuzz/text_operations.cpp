// Sequences of operations on texts of all four kinds that share blocks, with allocations failing. Each
// result is held against the same operation on a standard string.

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fuzz/fuzz.h"
#include "support/blocks.h"
#include "support/models.h"
#include "support/texts.h"

namespace {

constexpr std::size_t kMaxLength = SmartString::kMaxLength;

// Holds four texts that steps change, replace and copy into one another, so that they come to
// share blocks. `derive` and `edit` compare an operation with its model on a standard string and
// require the other texts to keep their content. `requireSoundStorage` counts blocks, so it
// belongs between steps, when no text outside the pool still holds one.
template <class Text>
class Pool {
public:
    using String = std::basic_string<typename Text::View::value_type>;

    explicit Pool(FuzzedDataProvider& input) : m_input(input) { m_allocator.throws = input.ConsumeBool(); }

    Text& any() { return m_values[m_input.ConsumeIntegralInRange<std::size_t>(0, m_values.size() - 1)]; }

    /// A position in the value, or just beyond it.
    std::uint32_t positionIn(const Text& value) {
        return m_input.ConsumeIntegralInRange<std::uint32_t>(0, value.length() + 1);
    }

    /// Puts a new text of any kind and, now and then, of great length in the place of `value`.
    void renew(Text& value) {
        const std::string bytes = m_input.ConsumeRandomLengthString(40);
        String content(bytes.begin(), bytes.end());
        if (m_input.ConsumeIntegral<std::uint8_t>() == 1)
            content.resize(m_input.PickValueInArray({600U, 32'767U, 65'520U, 65'535U}), 'x');

        std::destroy_at(&value);
        if (m_input.ConsumeBool()) {
            // The second copy is never lent and shows whether a write went through to the first.
            m_lent.push_back({content, content});
            // Built in place: a copy would own its text.
            new (&value) Text(Text::borrow(m_lent.back().text.c_str()));
            return;
        }
        std::construct_at(&value);
        const std::size_t room = m_input.ConsumeIntegralInRange<std::size_t>(0, 30);
        value.init(content.size() + room, m_input.ConsumeBool() ? &m_allocator : nullptr);
        appendInRoom(value, content);
    }

    /// `operation` returns a new text, or the empty one if it has a reason to, and changes no value.
    void derive(const String& expected, auto operation) {
        const auto before = contents();
        Text result;
        const bool starved = run([&] { result = operation(); });
        REQUIRE(result.view() == expected || (result.empty() && (starved || expected.size() > kMaxLength)));
        REQUIRE(contents() == before);
        // The result lands on a random value, which is how blocks come to be shared.
        any() = result;
    }

    /// `operation` changes `value` and returns true or, if it has a reason to, changes no value at all. Only
    /// values that still share its block afterwards may have changed with it.
    void edit(const Text& value, const String& expected, bool possible, auto operation) {
        const auto before = contents();
        bool done = false;
        const bool starved = run([&] { done = operation(); });
        if (done)
            REQUIRE(possible && value.view() == expected);
        else
            REQUIRE(starved || !possible || expected.size() > kMaxLength);
        // If `operation` reported failure, no value may differ. After a success, a changed value
        // has to point at the same data as `value`: of two texts on one block, either both show
        // the edit, or the other keeps the old content.
        for (std::size_t i = 0; i < m_values.size(); ++i)
            REQUIRE(m_values[i].view() == before[i] || (done && m_values[i].data() == value.data()));
    }

    /// Runs `operation`, perhaps with allocations failing, and tells whether any did.
    bool run(auto operation) {
        const long first = m_input.PickValueInArray({1'000'000, 1'000'000, 0, 1, 2});
        return failAllocation(first, operation, m_input.ConsumeIntegralInRange(1, 2)).starved;
    }

    // Checks the values one by one and then the blocks as a whole. If three of the four values
    // share a block, its reference count has to be 3 while the set holds its address once. The
    // live blocks of both sources have to equal the size of that set, so a leak shows here.
    void requireSoundStorage() const {
        std::set<const void*> blocks;
        for (const Text& value : m_values) {
            if (value.kind() == StorageKind::Borrowed)
                continue;
            REQUIRE(value.length() <= value.capacity() && value.data()[value.capacity()] == 0);
            if (value.kind() != StorageKind::Inline) {
                const auto shares = [&](const Text& other) { return other.data() == value.data(); };
                REQUIRE(referenceCount(value) == std::ranges::count_if(m_values, shares));
                blocks.insert(value.data());
            }
        }
        REQUIRE(hookLog().liveBlocks + m_allocator.liveBlocks == std::ssize(blocks));
        for (const auto& [text, asLent] : m_lent)
            REQUIRE(text == asLent);
    }

private:
    struct Lent {
        String text;
        String asLent;
    };

    // Fills a fresh text within the room it was given. `%s` would stop at a zero byte, so content
    // that has one is assigned whole instead.
    static void appendInRoom(Text& value, const String& content) {
        if constexpr (std::same_as<Text, SmartWString>)
            value.appendNarrow(std::string(content.begin(), content.end()));
        else if (content.find('\0') == String::npos)
            value.appendFormat("%s", content.c_str());
        else
            value = text(content);
    }

    std::vector<String> contents() const {
        std::vector<String> all;
        for (const Text& value : m_values)
            all.emplace_back(value.view());
        return all;
    }

    // The order matters: members are destroyed last to first, so the values go before the
    // allocator and the lent texts that they may still point to.
    FuzzedDataProvider& m_input;
    TestAllocator m_allocator;
    // A deque, because `push_back` must not move the strings: a short one keeps its characters
    // inside itself, and borrowed pointers would dangle.
    std::deque<Lent> m_lent;
    std::array<Text, 4> m_values;
};

// Models `mid`. Of "hello", 3 to 9 gives "lo", as `substr` cuts at the end, and 4 to 2 gives
// nothing. `content[0]` may be read even for an empty string, where it is zero.
template <class String>
String piece(const String& content, std::uint32_t from, std::uint32_t to) {
    return content[0] == 0 || from >= std::min<std::size_t>(to, content.size())
               ? String()
               : content.substr(from, to - from);
}

// Reads the list token by token and expects the split functions to find the same numbers in the
// same order. `token` moves `start` on through the pointer, and the loop then steps one further.
void requireSplitsAsItsTokensRead(Pool<SmartString>& pool, const SmartString& list, char separator,
                                  char valueSeparator) {
    std::vector<std::int32_t> ints;
    std::vector<std::uint32_t> uints;
    for (std::uint32_t start = 0; start < list.length(); ++start) {
        const SmartString token = list.token(separator, &start, start);
        ints.push_back(token.toInt());
        uints.push_back(token.toUInt());
    }
    REQUIRE(std::ranges::equal(list.splitUInts(separator).view(), uints));

    SmartArray<std::int32_t> numbers;
    const bool starved = pool.run([&] { numbers = list.splitInts(separator); });
    // A failed allocation may give no numbers, but not just some of them.
    REQUIRE(std::ranges::equal(numbers.view(), ints) || (starved && numbers.empty()));
    pool.run([&] { REQUIRE(list.splitKeyed(separator, valueSeparator).size() == ints.size()); });
}

void stepOfItsOwn(FuzzedDataProvider& input, Pool<SmartString>& pool, SmartString& a, const SmartString& b) {
    // Copies, as `a` and `b` may be the same text and the operation may change it.
    const std::string first(a.view());
    const std::string second(b.view());
    const std::uint32_t from = pool.positionIn(a);
    const std::uint32_t to = pool.positionIn(a);
    switch (input.ConsumeIntegralInRange(0, 9)) {
        case 0:
            return pool.derive(piece(first, from, to), [&] { return a.mid(from, to); });
        case 1: {
            // Bounds out of order or beyond the end have to be refused with the text unchanged.
            // Within them, 1 to 3 of "abcde" replaced by "X" gives "aXde".
            const bool within = from <= to && to <= first.size();
            return pool.edit(a, within ? std::string(first).replace(from, to - from, second) : first, within,
                             [&] { return a.replace(from, to, b); });
        }
        case 2: {
            // The model is too slow for more.
            if (first.size() > 1000)
                return;
            const SmartString& replacement = pool.any();
            return pool.derive(replaceOneByOne(first, second, replacement.view()),
                               [&] { return a.replaceAll(b, replacement); });
        }
        case 3: {
            const char sought = input.ConsumeIntegral<char>();
            const char replacement = input.ConsumeIntegral<char>();
            std::string expected = first;
            std::ranges::replace(expected, sought, replacement);
            return pool.edit(a, expected, first.find(sought) != std::string::npos,
                             [&] { return a.replaceChar(sought, replacement); });
        }
        case 4:
            // `c_str` ends the model at the first zero byte, as `%.*s` does even with the whole
            // length as its precision.
            return pool.edit(a, first + second.c_str(), true,
                             [&] { return a.appendFormat("%.*s", static_cast<int>(b.length()), b.data()); });
        case 5:
            return pool.edit(a, first + "a\xC3\xA9", true, [&] { return a.appendWide(u"a\u00E9"); });
        case 6:
            return pool.edit(a, first, first.size() + to <= kMaxLength, [&] {
                const bool reserved = a.reserve(to);
                REQUIRE(!reserved || a.capacity() >= a.length() + to);
                return reserved;
            });
        case 7: {
            std::string kept = first;
            // Escaping drops these three control characters, so the way back cannot restore them.
            std::erase_if(kept, [](char c) { return c == '\x0C' || c == '\x0E' || c == '\x1B'; });
            const SmartString escaped = a.escapeMarkup();
            REQUIRE(escaped.view().find_first_of("<>\"'\xA7") == std::string::npos);
            // Escaping is taken to grow a text sixfold at most, so only a text beyond a sixth of
            // the limit may fail to fit.
            if (escaped.empty() && first.size() > kMaxLength / 6)
                return;
            REQUIRE(escaped.unescapeMarkup().view() == kept);
            return pool.derive(std::string(escaped.view()), [&] { return a.escapeMarkup(); });
        }
        case 8: {
            const char separator = input.ConsumeIntegral<char>();
            // Separators after a zero byte are not counted.
            if (first.find('\0') != std::string::npos)
                return static_cast<void>(a.splitKeyed(separator, input.ConsumeIntegral<char>()));
            return requireSplitsAsItsTokensRead(pool, a, separator, input.ConsumeIntegral<char>());
        }
        default:
            // `std::min` turns the standard string's npos into the length, which is how
            // `SmartString` reports a miss.
            if (second.size() <= 40)
                REQUIRE(a.rfind(b, from) == std::min(first.rfind(second, from), first.size()));
    }
}

void stepOfItsOwn(FuzzedDataProvider& input, Pool<SmartWString>& pool, SmartWString& a,
                  const SmartWString& b) {
    const std::u16string first(a.view());
    // The wide appends have to work within the capacity there is and refuse what does not fit.
    const auto fits = [&](std::size_t added) { return first.size() + added <= a.capacity(); };
    switch (input.ConsumeIntegralInRange(0, 3)) {
        case 0: {
            const std::uint32_t from = pool.positionIn(a);
            const std::uint32_t to = pool.positionIn(a);
            // Unlike the narrow `mid`, the wide one gives nothing when `to` lies beyond the end,
            // rather than the rest.
            return pool.derive(to > first.size() ? u"" : piece(first, from, to),
                               [&] { return a.mid(from, to); });
        }
        case 1:
            // The byte E9 has to widen to U+00E9, not to a sign-extended FFE9.
            return pool.edit(a, first + u"a\u00E9", fits(2), [&] { return a.appendNarrow("a\xE9"); });
        case 2: {
            const std::u16string added(beforeZero(b.view()));
            // Two free places are needed even for one character: with 14 of 15 in use the append
            // has to be refused. Adding nothing has to report false as well.
            return pool.edit(a, first + added, !added.empty() && fits(2) && fits(added.size()),
                             [&] { return a.appendFormat(u"%.*s", static_cast<int>(b.length()), b.data()); });
        }
        default:
            a.clear();
            REQUIRE(a.empty() && (first.empty() || a.data()[0] == 0));
    }
}

// Runs up to 100 steps, or fewer when the input runs out. Both operands may be the same text, so
// the joined model is built before the step changes anything.
template <class Text>
void work(FuzzedDataProvider& input) {
    using String = typename Pool<Text>::String;
    Pool<Text> pool(input);
    for (int step = 0; step < 100 && input.remaining_bytes() > 0; ++step) {
        Text& a = pool.any();
        const Text& b = pool.any();
        const String joined = String(a.view()).append(b.view());
        switch (input.ConsumeIntegralInRange(0, 7)) {
            case 0:
            case 1:
                pool.renew(a);
                break;
            case 2:
                pool.derive(String(a.view()), [&] { return Text::copy(a); });
                break;
            case 3:
                pool.derive(joined, [&] { return a.concatenate(b); });
                break;
            case 4:
                // `append` gives no success flag here, so reaching the joined length counts as
                // success.
                pool.edit(a, joined, true, [&] { return a.append(b).length() == joined.size(); });
                break;
            default:
                stepOfItsOwn(input, pool, a, b);
        }
        pool.requireSoundStorage();
    }
}

}  // namespace

void fuzz(FuzzedDataProvider& input) {
    if (input.ConsumeBool())
        work<SmartString>(input);
    else
        work<SmartWString>(input);
    // The pool is gone by now, so its values have to have given back their blocks.
    REQUIRE(hookLog().liveBlocks == 0);
}
