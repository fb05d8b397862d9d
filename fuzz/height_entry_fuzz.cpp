// libFuzzer target for the height entry rules. The input bytes are a script
// of user edits on a field that behaves as the program's height field does:
// at most 3 characters (UTF-16 units, as Qt counts them), typed text
// inserted at the caret, pastes cut to what fits without splitting a
// character, Enter inserting a line break that needs room for two
// characters, and the change notification raised synchronously inside a
// replace and only when the text really changes; a replace puts the caret at
// the end. After every edit the rules' promises are checked; any broken one
// aborts with a message.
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
#include <optional>
#include <string>

#include "height_entry.h"

using namespace tarvel;

namespace {

constexpr std::size_t Limit = 3;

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

void appendUtf16(std::u16string& out, char32_t c) {
    if (c >= 0x10000) {
        c -= 0x10000;
        out += char16_t(0xD800 + (c >> 10));
        out += char16_t(0xDC00 + (c & 0x3FF));
    } else {
        out += char16_t(c);
    }
}

// Bytes read as UTF-8, as the clipboard's text would arrive: each byte of a
// broken sequence becomes U+FFFD.
std::u16string fromUtf8(const std::uint8_t* data, std::size_t size) {
    std::u16string out;
    std::size_t i = 0;
    while (i < size) {
        const std::uint8_t b = data[i];
        const std::size_t n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = n > 0 && i + n <= size;
        for (std::size_t k = 1; ok && k < n; ++k) {
            if ((data[i + k] & 0xC0) != 0x80) ok = false;
            c = (c << 6) | (data[i + k] & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (ok && (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
        if (!ok) {
            out += u'\uFFFD';
            ++i;
            continue;
        }
        appendUtf16(out, c);
        i += n;
    }
    return out;
}

std::string toUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isHigh(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
bool isLow(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

// The first `room` units of `text`, never splitting a surrogate pair.
std::u16string fitting(const std::u16string& text, std::size_t room) {
    if (text.size() <= room) return text;
    std::size_t n = room;
    if (n > 0 && isHigh(text[n - 1])) --n;
    return text.substr(0, n);
}

// Empty, or one to three ASCII digits with a value from 1 to 800.
bool acceptable(const std::string& t) {
    return t.empty() || (t.size() <= Limit && isDigitText(t) && heightValue(t) >= 1 && heightValue(t) <= 800);
}

class Field {
public:
    Field()
        : entry_([this] { return toUtf8(text_); }, [this](const std::string& t) { replace(t); },
                 [this](double height) { handedOn(height); }) {}

    const std::u16string& text() const { return text_; }
    const HeightEntry& entry() const { return entry_; }
    int passes = 0;
    double lastHeight = 0;
    std::optional<std::u16string> proposed;  // the text a user's edit made, if it changed the text

    // The user's edits.
    void insertAtCaret(const std::u16string& what) {
        if (what.size() > Limit - text_.size()) return;  // refused: too long
        setByUser(text_.substr(0, caret_) + what + text_.substr(caret_), caret_ + what.size());
    }
    void pasteAtCaret(const std::u16string& clip) { insertAtCaret(fitting(clip, Limit - text_.size())); }
    void pasteOverAll(const std::u16string& clip) {
        const std::u16string fits = fitting(clip, Limit);
        setByUser(fits, fits.size());
    }
    void enter() {
        if (Limit - text_.size() < 2) return;  // the break counts as two characters
        setByUser(text_.substr(0, caret_) + u"\n" + text_.substr(caret_), caret_ + 1);
    }
    void backspace() {
        if (caret_ == 0) return;
        const std::size_t n = caret_ >= 2 && isLow(text_[caret_ - 1]) && isHigh(text_[caret_ - 2]) ? 2 : 1;
        setByUser(text_.substr(0, caret_ - n) + text_.substr(caret_), caret_ - n);
    }
    void del() {
        if (caret_ >= text_.size()) return;
        const std::size_t n = caret_ + 1 < text_.size() && isHigh(text_[caret_]) && isLow(text_[caret_ + 1]) ? 2 : 1;
        setByUser(text_.substr(0, caret_) + text_.substr(caret_ + n), caret_);
    }
    void moveCaret(std::size_t to) {
        caret_ = to % (text_.size() + 1);
        if (caret_ > 0 && caret_ < text_.size() && isLow(text_[caret_])) --caret_;  // not inside a pair
    }

private:
    void setByUser(const std::u16string& t, std::size_t caret) {
        if (t == text_) return;
        proposed = t;
        text_ = t;
        caret_ = caret;
        notify();
    }
    // What the program does: the same text raises nothing; the caret goes to the end.
    void replace(const std::string& utf8) {
        const std::u16string t = fromUtf8(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
        if (t == text_) return;
        text_ = t;
        caret_ = text_.size();
        notify();
    }
    void notify() {
        if (++depth_ > 2) broken("a pass nested more than one level deep", toUtf8(text_));
        entry_.textChanged();
        --depth_;
    }
    void handedOn(double height) {
        const std::string now = toUtf8(text_);
        if (!acceptable(now)) broken("a height was handed on while the field held an unacceptable text", now);
        if (height != heightValue(now)) broken("the height handed on is not the field's height", now);
        ++passes;
        lastHeight = height;
    }

    std::u16string text_;
    std::size_t caret_ = 0;
    int depth_ = 0;
    HeightEntry entry_;
};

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
    Field field;
    std::size_t i = 0;
    auto next = [&]() -> std::uint8_t { return i < size ? data[i++] : 0; };
    while (i < size) {
        const std::string before = toUtf8(field.text());
        const std::string lastAccepted = field.entry().lastAcceptedText();
        const int passesBefore = field.passes;
        field.proposed.reset();

        const std::uint8_t op = next() % 10;
        if (op <= 2) {
            field.insertAtCaret(std::u16string(1, char16_t(u'0' + next() % 10)));
        } else if (op == 3) {
            const std::uint8_t b = next();
            std::u16string c;
            appendUtf16(c, b < 0x80 ? char32_t(b) : tricky[b % (sizeof tricky / sizeof *tricky)]);
            field.insertAtCaret(c);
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

        const std::string now = toUtf8(field.text());
        if (!acceptable(now)) broken("the field holds an unacceptable text", now);
        if (field.entry().lastAcceptedText() != now) broken("lastAcceptedText differs from the field", now);
        if (!field.proposed) {
            // The edit changed nothing: no pass, nothing rewritten.
            if (field.passes != passesBefore || now != before) broken("an edit that changed nothing ran a pass", now);
            continue;
        }
        if (field.passes == passesBefore) broken("a change of the text ran no pass", now);
        if (field.lastHeight != heightValue(now)) broken("the last height handed on is not the field's", now);
        if (now != expectedText(toUtf8(*field.proposed), lastAccepted))
            broken("the field does not show what the rules make of the edited text", now);
    }
    return 0;
}
