#pragma once
// A height field that behaves as the program's one does, for driving the
// height entry rules without a window system (the engine's tests and the
// fuzzer). Standard C++ only: both link the engine alone.
//
// Like the real field it holds at most 3 characters, counted in UTF-16
// units as Qt counts them; typed text goes in at the caret and is refused
// whole when it does not fit; a paste is cut to what fits without splitting
// a character; Enter inserts a line break that needs room for two
// characters; the change notification is raised synchronously inside a
// replace, and only when the text really changes; a replace by the program
// puts the caret at the end.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "height_entry.h"

namespace tarvel::fake {

inline bool isHighSurrogate(char16_t u) { return u >= 0xD800 && u < 0xDC00; }
inline bool isLowSurrogate(char16_t u) { return u >= 0xDC00 && u < 0xE000; }

inline void appendUtf16(std::u16string& out, char32_t c) {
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
inline std::u16string fromUtf8(const std::uint8_t* data, std::size_t size) {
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

inline std::u16string fromUtf8(const std::string& utf8) {
    return fromUtf8(reinterpret_cast<const std::uint8_t*>(utf8.data()), utf8.size());
}

inline std::string toUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isHighSurrogate(text[i]) && i + 1 < text.size()) c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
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

// The first `room` units of `text`, never splitting a surrogate pair.
inline std::u16string fitting(const std::u16string& text, std::size_t room) {
    if (text.size() <= room) return text;
    std::size_t n = room;
    if (n > 0 && isHighSurrogate(text[n - 1])) --n;
    return text.substr(0, n);
}

class FakeHeightField {
public:
    static constexpr std::size_t Limit = 3;

    // A height the rules handed on, with the text the field held at that moment.
    struct HandedOn {
        double height;
        std::string fieldText;
    };

    FakeHeightField()
        : entry_([this] { return toUtf8(text_); }, [this](const std::string& t) { replace(t); },
                 [this](double height) { handedOn.push_back({height, toUtf8(text_)}); }) {}

    std::string text() const { return toUtf8(text_); }
    const std::u16string& units() const { return text_; }
    const HeightEntry& entry() const { return entry_; }

    // Every height handed on since the caller last cleared this.
    std::vector<HandedOn> handedOn;
    std::vector<double> heights() const {
        std::vector<double> h;
        for (const HandedOn& each : handedOn) h.push_back(each.height);
        return h;
    }
    // The deepest nesting of change notifications so far: 2 when a pass
    // corrected the field and so ran a second pass inside itself.
    int deepest = 0;
    // The text the user's last edit made, if that edit changed the text.
    std::optional<std::u16string> edited;

    // What the user does. Each returns after every pass it caused has run.
    void type(const std::u16string& what) {
        if (what.size() > Limit - text_.size()) return;  // refused: too long
        setByUser(text_.substr(0, caret_) + what + text_.substr(caret_), caret_ + what.size());
    }
    void type(const std::string& utf8) { type(fromUtf8(utf8)); }
    void pasteAtCaret(const std::u16string& clip) { type(fitting(clip, Limit - text_.size())); }
    void pasteAtCaret(const std::string& utf8) { pasteAtCaret(fromUtf8(utf8)); }
    // Selects everything and pastes over it.
    void pasteOverAll(const std::u16string& clip) {
        const std::u16string fits = fitting(clip, Limit);
        setByUser(fits, fits.size());
    }
    void pasteOverAll(const std::string& utf8) { pasteOverAll(fromUtf8(utf8)); }
    void enter() {
        if (Limit - text_.size() < 2) return;  // the break counts as two characters
        setByUser(text_.substr(0, caret_) + u"\n" + text_.substr(caret_), caret_ + 1);
    }
    void backspace() {
        if (caret_ == 0) return;
        const std::size_t n = caret_ >= 2 && isLowSurrogate(text_[caret_ - 1]) && isHighSurrogate(text_[caret_ - 2]) ? 2 : 1;
        setByUser(text_.substr(0, caret_ - n) + text_.substr(caret_), caret_ - n);
    }
    void del() {
        if (caret_ >= text_.size()) return;
        const std::size_t n =
            caret_ + 1 < text_.size() && isHighSurrogate(text_[caret_]) && isLowSurrogate(text_[caret_ + 1]) ? 2 : 1;
        setByUser(text_.substr(0, caret_) + text_.substr(caret_ + n), caret_);
    }
    void moveCaret(std::size_t to) {
        caret_ = to % (text_.size() + 1);
        if (caret_ > 0 && caret_ < text_.size() && isLowSurrogate(text_[caret_])) --caret_;  // not inside a pair
    }

private:
    // Far beyond the one nested pass the rules may cause: stops rules that
    // would correct the field without end before the stack runs out.
    static constexpr int RunawayNesting = 16;

    void setByUser(const std::u16string& t, std::size_t caret) {
        if (t == text_) return;
        edited = t;
        text_ = t;
        caret_ = caret;
        notify();
    }
    // What the program does: the same text raises nothing; the caret goes to the end.
    void replace(const std::string& utf8) {
        const std::u16string t = fromUtf8(utf8);
        if (t == text_) return;
        text_ = t;
        caret_ = text_.size();
        notify();
    }
    void notify() {
        ++depth_;
        deepest = std::max(deepest, depth_);
        if (depth_ > RunawayNesting) throw std::logic_error("the height entry's passes correct the field without end");
        entry_.textChanged();
        --depth_;
    }

    std::u16string text_;
    std::size_t caret_ = 0;
    int depth_ = 0;
    HeightEntry entry_;
};

}  // namespace tarvel::fake
