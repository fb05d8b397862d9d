/*
 * Chooses the regional default page and words a layout's paper as a size name plus orientation.
 */
#include "paper.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPageSize>

namespace tarvel {

QPageLayout regionalPageLayout() {
    // Only the US imperial system gets Letter; every other system, including the UK one, gets A4,
    // with 10-point margins.
    const bool letter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Point);
}

QString paperSizeName(const QPageLayout& layout) {
    switch (layout.pageSize().id()) {
    case QPageSize::A4: return QStringLiteral("A4");
    case QPageSize::Letter: return QStringLiteral("Letter");
    // Sizes other than A4 and Letter take Qt's own name for them.
    default: return layout.pageSize().name();
    }
}

QString paperName(const QPageLayout& layout) {
    return layout.orientation() == QPageLayout::Landscape
               ? QCoreApplication::translate("Paper", "%1 landscape").arg(paperSizeName(layout))
               : QCoreApplication::translate("Paper", "%1 portrait").arg(paperSizeName(layout));
}

}  // namespace tarvel
