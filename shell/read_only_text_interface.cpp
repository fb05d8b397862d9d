/*
 * Serves text ranges, and one attribute run covering the whole text, from readText.
 */
#include "read_only_text_interface.h"

#include <algorithm>

namespace tarvel {

QString ReadOnlyTextInterface::text(int startOffset, int endOffset) const {
    const QString all = readText();
    // A negative or too large end means the end of the text; start is then clamped into 0..end.
    if (endOffset < 0 || endOffset > all.size()) endOffset = int(all.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return all.mid(startOffset, endOffset - startOffset);
}

QString ReadOnlyTextInterface::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace tarvel
