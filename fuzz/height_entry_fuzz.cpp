// libFuzzer target for the height entry rules. The input bytes are a script
// of user edits on a field that behaves as the program's height field does
// (FakeHeightField, shared with the engine's tests). After every edit the
// rules' promises are checked; any broken one aborts with a message.
//
// Script, one edit after another (an edit reads the bytes it needs):
//   op % 10 = 0..2  type a digit        ('0' + next % 10)
//             3     type any character  (next < 0x80: that ASCII character,
//                                         else one of the characters below)
//             4     Backspace           5  Delete
//             6     move the caret      (to next % (length + 1))
//             7     select all, paste   (next % 48 bytes of text, as UTF-8)
//             8     paste at the caret  (likewise)
//             9     Enter
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fake_height_field.h"

using namespace tarvel;
using namespace tarvel::fake;

namespace {

// Characters that look like digits, spaces or breaks but are none of them.
const char32_t tricky[] = {
    0x00A0,   // no-break space
    0x00B2,   // superscript two
    0x0663,   // Arabic-Indic three
    0x06F5,   // extended Arabic-Indic five
    0x0966,   // Devanagari zero
    0xFF13,   // fullwidth three
    0x2007,   // figure space
    0x2212,   // minus sign
    0x20AC,   // euro sign
    0xFEFF,   // byte order mark
    0x200D,   // zero width joiner
    0x0301,   // combining acute accent
    0xFFFD,   // replacement character
    0x2028,   // line separator
    0x1D7D1,  // mathematical bold digit three (two UTF-16 units)
    0x1FA81,  // kite (two UTF-16 units)
};

[[noreturn]] void broken(const char* promise, const std::string& field) {
    std::fprintf(stderr, "height entry rule broken: %s (field \"%s\")\n", promise, field.c_str());
    std::abort();
}

// Empty, or one to three ASCII digits with a value from 1 to 800.
bool acceptable(const std::string& t) {
    return t.empty() ||
           (t.size() <= FakeHeightField::Limit && isDigitText(t) && heightValue(t) >= 1 && heightValue(t) <= 800);
}

// What the field must show once the rules have dealt with the text `edited`.
std::string expectedText(const std::string& edited, const std::string& lastAccepted) {
    if (!isDigitText(edited)) return lastAccepted;
    const double v = heightValue(edited);
    if (v == 0) return "";
    if (v > 800) return "800";
    return edited;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FakeHeightField field;
    std::size_t i = 0;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const std::string before = field.text();
        const std::string lastAccepted = field.entry().lastAcceptedText();
        field.handedOn.clear();
        field.edited.reset();

        const std::uint8_t op = next() % 10;
        if (op <= 2) {
            field.type(std::u16string(1, char16_t(u'0' + next() % 10)));
        } else if (op == 3) {
            const std::uint8_t b = next();
            std::u16string c;
            appendUtf16(c, b < 0x80 ? char32_t(b) : tricky[b % (sizeof tricky / sizeof *tricky)]);
            field.type(c);
        } else if (op == 4) {
            field.backspace();
        } else if (op == 5) {
            field.del();
        } else if (op == 6) {
            field.moveCaret(next());
        } else if (op == 7 || op == 8) {
            const std::size_t n = std::min<std::size_t>(next() % 48, size - i);
            const std::u16string clip = fromUtf8(data + i, n);
            i += n;
            if (op == 7) field.pasteOverAll(clip);
            else field.pasteAtCaret(clip);
        } else {
            field.enter();
        }

        const std::string now = field.text();
        if (field.deepest > 2) broken("a pass nested more than one level deep", now);
        for (const FakeHeightField::HandedOn& pass : field.handedOn) {
            if (!acceptable(pass.fieldText))
                broken("a height was handed on while the field held an unacceptable text", pass.fieldText);
            if (pass.height != heightValue(pass.fieldText))
                broken("the height handed on is not the field's height", pass.fieldText);
        }
        if (!acceptable(now)) broken("the field holds an unacceptable text", now);
        if (field.entry().lastAcceptedText() != now) broken("lastAcceptedText differs from the field", now);
        if (!field.edited) {
            // The edit changed nothing: no pass, nothing rewritten.
            if (!field.handedOn.empty() || now != before) broken("an edit that changed nothing ran a pass", now);
            continue;
        }
        if (field.handedOn.empty()) broken("a change of the text ran no pass", now);
        if (field.handedOn.back().height != heightValue(now))
            broken("the last height handed on is not the field's", now);
        if (now != expectedText(toUtf8(*field.edited), lastAccepted))
            broken("the field does not show what the rules make of the edited text", now);
    }
    return 0;
}
