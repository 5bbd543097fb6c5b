#pragma once
// The reading loop over SGF text, read as if its lines were joined without separator:
// line breaks (CR, LF) are skipped wherever they stand, also between a name and its
// "[" and inside values. It reports "(", ")" and properties in the order they stand
// and keeps no nesting of its own; the tree is the caller's.
//
// A property is a name of one or two characters directly followed by "[" and a value
// up to the first "]" (there are no escapes). Names are taken as they stand and are
// compared by the caller, so " B[pd]" is the two-character name " B". ";" and
// characters with codes 0 .. 13 are nothing; any other character that begins no
// property is skipped, and so is a name whose value has no closing "]".

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace kv {

template <typename Unit>
constexpr char32_t SgfCode(Unit u)
{
    return char32_t(std::make_unsigned_t<Unit>(u));
}

template <typename Unit>
constexpr bool IsSgfLineBreak(Unit u)
{
    return SgfCode(u) == U'\r' || SgfCode(u) == U'\n';
}

// Sink: bool Open(), bool Close(), bool Property(View name, View value), where View is
// std::basic_string_view<Unit> and value is the text between the brackets as it
// stands, line breaks included. A false return ends the reading.
template <typename Unit, typename Sink>
void ScanSgf(std::basic_string_view<Unit> text, Sink& sink)
{
    using View = std::basic_string_view<Unit>;
    const std::size_t n = text.size();
    // The first index at or after i that holds no line break; n when there is none.
    const auto next = [&](std::size_t i) {
        while (i < n && IsSgfLineBreak(text[i])) ++i;
        return i;
    };
    // Once a value finds no "]", none of the later ones can: each starts further on.
    bool noClose = false;
    std::size_t pos = 0;
    while (pos < n) {
        const std::size_t at = pos++;
        const char32_t c1 = SgfCode(text[at]);
        if (c1 == U'(') {
            if (!sink.Open()) return;
            continue;
        }
        if (c1 == U')') {
            if (!sink.Close()) return;
            continue;
        }
        if (c1 == U';' || c1 <= 13) continue;  // line breaks among them
        const std::size_t i2 = next(at + 1);
        if (i2 >= n) continue;
        std::size_t nameSize = 1;
        std::size_t open = i2;
        if (SgfCode(text[i2]) != U'[') {
            open = next(i2 + 1);
            if (open >= n || SgfCode(text[open]) != U'[') continue;
            nameSize = 2;
        }
        if (noClose) continue;
        // Most values are a move's two letters: look at a few units before searching.
        std::size_t close = open + 1;
        const std::size_t near = std::min(n, open + 4);
        while (close < near && SgfCode(text[close]) != U']') ++close;
        if (close == near) close = text.find(Unit(']'), close);
        if (close == View::npos) {
            noClose = true;
            continue;
        }
        const Unit name[2] = {text[at], text[i2]};
        if (!sink.Property(View(name, nameSize), text.substr(open + 1, close - open - 1))) return;
        pos = close + 1;
    }
}

}  // namespace kv
