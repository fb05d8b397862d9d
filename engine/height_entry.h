#pragma once
// The rules of a panel A height typed as text: which text the height field
// may hold, how that text becomes the accepted height, how the field is
// corrected in place, and the whole height a script writes on the command
// line. Platform-free: the field is reached through three operations.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tarvel {

// The tallest panel A, in whole centimetres.
constexpr int MaximumHeight = 800;

// True when every character is one of "0123456789"; true for "". Bytes of
// any other character (UTF-8 included) never count as digits.
bool isDigitText(std::string_view text);

// Decimal value of a digit text, leading zeros ignored; "" gives 0.
double heightValue(std::string_view digitText);

// A whole height as a script writes it: one or more digits, leading zeros
// ignored, 0 to MaximumHeight. Nothing for any other text.
std::optional<int> wholeHeight(std::string_view text);

struct ClampedHeight {
    double height;
    std::optional<std::string> correction;  // the text the field must show instead
};

// 0 or less: 0 and "" ; above 800: 800 and "800"; otherwise unchanged.
ClampedHeight clampHeight(double value);

class HeightEntry {
public:
    using ReadText = std::function<std::string()>;
    // Must raise the field's change notification synchronously, inside the
    // call, when the text differs, and not at all when it is the same.
    using ReplaceText = std::function<void(const std::string&)>;
    using Consumer = std::function<void(double height)>;

    HeightEntry(ReadText read, ReplaceText replace, Consumer consumer);

    // The pass, run by the field's change notification.
    void textChanged();

    const std::string& lastAcceptedText() const { return lastAcceptedText_; }

private:
    ReadText read_;
    ReplaceText replace_;
    Consumer consumer_;
    std::string lastAcceptedText_;
};

}  // namespace tarvel
