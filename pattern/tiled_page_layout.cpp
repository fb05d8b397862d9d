#include "tiled_page_layout.h"

#include <QPageSize>
#include <algorithm>
#include <cmath>

namespace tarvel {

namespace {

constexpr double mmPerPoint = 25.4 / 72;

}  // namespace

QPageLayout tiledPageLayout(const TiledPaper& paper) {
    const QPageLayout layout(QPageSize(paper.size == Paper::A4 ? QPageSize::A4 : QPageSize::Letter),
                             paper.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Point);
    return withTiledPageMargins(layout);
}

QPageLayout withTiledPageMargins(const QPageLayout& layout) {
    // Qt lays a page out in whole points: a margin of 10 mm (28.35 pt)
    // would become 28 pt, 9.9 mm. The first whole point over 10 mm it is.
    const double least = std::ceil(tiledPageMarginMm * 72 / 25.4);
    QPageLayout raised = layout;
    raised.setUnits(QPageLayout::Point);
    const QMarginsF m = raised.margins();
    raised.setMinimumMargins(QMarginsF());
    raised.setMargins(QMarginsF(std::max(m.left(), least), std::max(m.top(), least), std::max(m.right(), least),
                                std::max(m.bottom(), least)));
    return raised;
}

QRectF printableAreaMm(const QPageLayout& layout) {
    // In the whole points the page is laid out in, not the paper's
    // millimetres: A4 is 595 pt, 209.9 mm, on the page.
    const QRect points = layout.paintRectPoints();
    return QRectF(points.x() * mmPerPoint, points.y() * mmPerPoint, points.width() * mmPerPoint,
                  points.height() * mmPerPoint);
}

PatternTiling tilePatternForPage(const CuttingPattern& pattern, const QPageLayout& layout) {
    const QRectF printable = printableAreaMm(layout);
    return tileCuttingPattern(pattern, printable.width(), printable.height());
}

}  // namespace tarvel
