/*
 * Orders readable labels and child widgets for a screen reader: boxes are grouped into lines by
 * their top edges, each line is read left to right, and lines are read top to bottom.
 */
#include "reading_order.h"

#include <algorithm>

#include "label_layout.h"
#include "twips.h"
#include "element_meanings.h"
#include "element_view.h"

namespace tarvel {

std::vector<std::size_t> readingOrder(const std::vector<QRect>& boxes) {
    std::vector<std::size_t> byTop(boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) byTop[i] = i;
    // The stable sort keeps boxes with equal tops in input order.
    std::stable_sort(byTop.begin(), byTop.end(),
                     [&](std::size_t a, std::size_t b) { return boxes[a].top() < boxes[b].top(); });
    std::vector<std::size_t> order;
    std::vector<std::size_t> line;
    double lineMiddle = 0;
    const auto endLine = [&] {
        std::stable_sort(line.begin(), line.end(),
                         [&](std::size_t a, std::size_t b) { return boxes[a].left() < boxes[b].left(); });
        order.insert(order.end(), line.begin(), line.end());
        line.clear();
    };
    for (std::size_t box : byTop) {
        // A box whose top is at or below the line's highest middle starts a new line; for example,
        // with boxes at top 0 and top 5, each 10 high, the middle is 5, so the box at 5 starts a
        // new line.
        if (!line.empty() && boxes[box].top() >= lineMiddle) endLine();
        const double middle = QRectF(boxes[box]).center().y();
        // Taking the minimum keeps a tall box from pulling the line's boundary down.
        lineMiddle = line.empty() ? middle : std::min(lineMiddle, middle);
        line.push_back(box);
    }
    // This flushes the last line; with no boxes it adds nothing.
    endLine();
    return order;
}

bool hasSomethingToRead(const ElementView& view, const SheetElement& element) {
    if (element.kind != Kind::Label || isFramingCaption(view, element)) return false;
    return element.isValueField() || view.isClickable(element.name) ||
           !view.content().caption(element.name).trimmed().isEmpty();
}

std::vector<ReadingItem> readingOrder(const ElementView& view) {
    std::vector<ReadingItem> items;
    const auto& elements = view.content().elements();
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (hasSomethingToRead(view, elements[i])) items.push_back({int(i), nullptr, pixelRect(elements[i].box)});
    // Direct child widgets join with index -1, and top-level windows are left out.
    for (QWidget* child : view.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) items.push_back({-1, child, child->geometry()});
    std::vector<QRect> boxes;
    for (const ReadingItem& item : items) boxes.push_back(item.rect);
    std::vector<ReadingItem> ordered;
    for (std::size_t place : readingOrder(boxes)) ordered.push_back(items[place]);
    return ordered;
}

}  // namespace tarvel
