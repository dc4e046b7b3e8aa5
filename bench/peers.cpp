/*
 * Pairs operations of this code base with the same work done by the standard library, Abseil or
 * pugixml. Each function builds a fixed input and passes two closures to `compare`, which runs
 * both once, checks that the answers agree and then registers them for timing. The closures run
 * again long after the function that made them has returned, so they own their inputs or share
 * ownership of them. Inputs come from generators with the default seed, which makes runs
 * comparable.
 */
#include <absl/strings/numbers.h>
#include <absl/strings/str_cat.h>
#include <absl/strings/str_replace.h>
#include <absl/strings/str_split.h>
#include <absl/time/time.h>
#include <pugixml.hpp>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

#include "ratios.h"
#include "style/style.h"
#include "style/style_ids.h"
#include "support/temp_dir.h"
#include "support/texts.h"
#include "time/date_time.h"

namespace {

constexpr std::size_t kProseSize = 4096;

/// `same(ours(), peer())` has to hold.
Ratio compare(const Ratio& ratio, auto ours, auto peer, auto same) {
    // Both closures run once here, outside the timing. The peer is then passed as the dividend, so
    // a larger quotient means that ours is faster: 50 ns for the peer and 10 ns for ours give 5.
    requireRight(same(ours(), peer()), ratio.work);
    return measure(ratio, peer, ours);
}

// Compares lengths as well as elements, so an answer that is merely a prefix of the other fails.
constexpr auto kSameElements = [](const auto& ours, const auto& peers) {
    return std::ranges::equal(ours.view(), peers);
};

/// The same words on every run, in an order that has no period.
std::string prose() {
    const std::vector<std::string> words = absl::StrSplit(
        "the camera by the north gate follows each vehicle that crosses its line and raises an alarm when "
        "a person stays in the loading area for longer than a minute, while counters on the screen show how "
        "many objects have entered and left since morning. Smoke or flame is marked in red",
        ' ');
    // The standard fixes this generator's sequence for the default seed, so the text does not vary
    // between runs.
    std::minstd_rand random;
    std::string text;
    while (text.size() < kProseSize)
        text += words[random() % words.size()] + ' ';
    // The last word may overshoot. The cut gives exactly `kProseSize` characters, on which
    // `finding` and `escaping` rely when they compute positions.
    text.resize(kProseSize);
    return text;
}

Ratio copying() {
    // In the common implementations 64 characters are too many for the buffer inside a
    // `std::string`, so the peer's copy allocates.
    const std::string content(64, 'x');
    return compare(
        {"copy and destroy 64 characters", "`std::string`", 5}, [value = text(content)] { return value; },
        [content] { return content; }, kSameElements);
}

Ratio finding() {
    const std::string word = "trajectory";
    // The word is not among those of `prose`, so the sole match is at 4096 - 10 = 4086 and both
    // searches have to cross the whole text.
    const std::string content = prose().replace(kProseSize - word.size(), word.size(), word);
    return compare(
        {"`find` a word at the end of 4 KiB", "`std::string::find`", 0.9},
        [value = text(content), sought = text(word)] { return value.find(sought, 0); },
        [content, word] { return content.find(word); }, std::equal_to<std::size_t>());
}

Ratio escaping() {
    std::string content = prose();
    std::minstd_rand random;
    // One character in each full block of 25 becomes special. The last block starts at 4050, since
    // 4075 + 25 would pass 4096; that makes 163 characters, or about 4 %.
    for (std::size_t at = 0; at + 25 <= kProseSize; at += 25) {
        const std::size_t offset = random() % 25;
        // The remainder is 0 to 5, which picks one of the six characters and never the terminating
        // null.
        content[at + offset] = "&<>\"'\xA7"[random() % 6];
    }
    // The peer makes its replacements in one pass over the source, so the `&` of an inserted
    // `&lt;` is not escaped again. The three control characters do not occur in the input, but the
    // peer still has to look for them.
    return compare(
        {"`escapeMarkup`, 4 KiB, 4 % special", "`absl::StrReplaceAll`", 1.3},
        [value = text(content)] { return value.escapeMarkup(); },
        [content] {
            // clang-format off
            return absl::StrReplaceAll(content, {{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"},
                                                 {"\xA7", "&sect;"}, {"\"", "&quot;"}, {"'", "&apos;"},
                                                 {"\x0C", ""}, {"\x0E", ""}, {"\x1B", ""}});
            // clang-format on
        },
        kSameElements);
}

Ratio replacing() {
    // Each replacement adds three characters, 7 becoming 10, so the result cannot be written over
    // the source at its old length.
    return compare(
        {"`replaceAll` of a word in 4 KiB", "`absl::StrReplaceAll`", 0.5},
        [value = text(prose())] { return value.replaceAll(text("vehicle"), text("pedestrian")); },
        [content = prose()] {
            return absl::StrReplaceAll(content, {{"vehicle", "pedestrian"}});
        },
        kSameElements);
}

Ratio splitting() {
    std::minstd_rand random;
    std::string content;
    // The remainder is made an `int` before the subtraction; in the generator's unsigned type a
    // small one would wrap around. The numbers run from -100,000 to 99,999, and the first has no
    // comma before it.
    for (int i = 0; i < 1000; ++i)
        absl::StrAppend(&content, i == 0 ? "" : ",", static_cast<int>(random() % 200'000) - 100'000);
    return compare(
        {"`splitInts`, 1,000 numbers", "`absl::StrSplit`, `SimpleAtoi`", 1.3},
        [value = text(content)] { return value.splitInts(','); },
        [content] {
            std::vector<std::int32_t> numbers;
            for (const absl::string_view piece : absl::StrSplit(content, ',')) {
                std::int32_t number = 0;
                // A piece that is no number counts as 0, which keeps one element for each piece.
                numbers.push_back(absl::SimpleAtoi(piece, &number) ? number : 0);
            }
            return numbers;
        },
        kSameElements);
}

Ratio parsing() {
    const std::string content = "2024-03-05T14:07:09.123";
    return compare(
        {"`DateTime::parse`", "`absl::ParseTime`", 4}, [content] { return DateTime::parse(content.c_str()); },
        [content] {
            absl::Time time;
            // `%E*S` reads the seconds with their fraction, here 7.123. A failed parse gives the
            // epoch, which differs from the expected time and so cannot pass for a right answer.
            return absl::ParseTime("%Y-%m-%dT%H:%M:%E*S", content, &time, nullptr) ? time : absl::UnixEpoch();
        },
        [](DateTime ours, absl::Time peers) { return ours.toSysTime() == absl::ToChronoTime(peers); });
}

Ratio loading() {
    std::string colors;
    std::string fonts;
    // Colours and fonts are gathered separately because the file keeps them in two sections,
    // whatever their order in `kStyleIds`.
    for (const auto& [kind, id, slot] : kStyleIds) {
        const std::string name(kind);
        const bool font = kind == kFontKind;
        absl::StrAppend(font ? &fonts : &colors, "    <", name, " id=\"", std::string(id),
                        font ? R"(" size="17.5" min="8" max="23">Verdana</)" : R"(">F0E1D2</)", name, ">\n");
    }
    // The directory is shared because the closure that holds it is copied on registration and must
    // keep the files for later runs. The peer's closure holds just a path and depends on ours for
    // the directory.
    const auto dir = std::make_shared<TempDir>();
    dir->write(kLightFile, absl::StrCat("<style>\n  <color>\n", colors, "  </color>\n  <fonts>\n", fonts,
                                        "  </fonts>\n</style>\n"));

    // Tells whether an id took the value written above: `Verdana` for a font, or `F0E1D2` with a
    // full top byte, 0xFFF0E1D2, for a colour.
    const auto applied = [](const StyleId& named) {
        const auto slot = static_cast<std::size_t>(named.slot);
        return named.kind == kFontKind ? theStyle.m_fonts[slot].m_faceName == "Verdana"
                                       : theStyle.m_colors[slot] == 0xFFF0E1D2;
    };
    // Ours also fills `theStyle`, while the peer merely parses, so a bound of 0.5 lets ours take
    // twice the peer's time. The check reads `theStyle`, which is why it has to follow the call of
    // ours.
    return compare(
        {"`Style::Load` again, all 70 ids", "pugixml's bare `load_file`", 0.5},
        [dir, path = dir->path()] { return Style::Load(path.c_str()); },
        [path = dir->path() + '/' + kLightFile] {
            // The document is a temporary, so the time includes freeing it.
            return bool{pugi::xml_document().load_file(path.c_str())};
        },
        [&](bool ours, bool peers) { return ours && peers && std::ranges::all_of(kStyleIds, applied); });
}

}  // namespace

std::vector<Ratio> measureAgainstPeers() {
    // The elements of a braced list are evaluated from left to right, so this is the order of
    // registration and of the table's rows.
    return {copying(), finding(), escaping(), replacing(), splitting(), parsing(), loading()};
}
