/*
 * Shows how much roll cloth the pattern needs. showFor starts the layout search on another thread,
 * and a 20 ms timer polls the future until it is ready, when poll writes the figures into the
 * label. A new showFor waits for any search still running before it starts its own, so this label
 * runs only one at a time.
 */
#include "roll_cloth_label.h"

#include "cloth_on_roll.h"
#include "kite_dimensions.h"
#include "roll_layout.h"

namespace tarvel {

namespace {

constexpr int pollMs = 20;
constexpr qint64 quietMs = 200;  // longer than this, the search is shown as under way

}  // namespace

RollClothLabel::RollClothLabel(double panelAHeightCm, QWidget* parent)
    : QLabel(parent), panelAHeightCm_(panelAHeightCm) {
    poll_.setInterval(pollMs);
    connect(&poll_, &QTimer::timeout, this, &RollClothLabel::poll);
}

void RollClothLabel::showFor(int seamAllowanceMm, int hemAllowanceMm, int rollWidthCm) {
    if (pending_.valid()) pending_.wait();  // a search under way finishes first: it cannot be stopped
    pending_ = {};
    poll_.stop();
    const KiteDimensions dimensions = computeKiteDimensions(panelAHeightCm_);
    // With no roll, or with allowances the pattern cannot take, the label is emptied and no search
    // starts, so searching() is false.
    if (rollWidthCm == 0 || cuttingPatternProblem(dimensions, seamAllowanceMm, hemAllowanceMm)) {
        clear();
        return;
    }
    // Everything the thread needs is captured by value, so it reads nothing from this label while
    // it runs.
    pending_ = std::async(std::launch::async, [=] {
        const CuttingPattern laidOut =
            layOutOnRoll(computeCuttingPattern(dimensions, seamAllowanceMm, hemAllowanceMm), rollWidthCm);
        return Cloth{rollLengthCm(laidOut), rollWidthCm, percentOfRollUsed(laidOut)};
    });
    started_.start();
    poll_.start();
}

void RollClothLabel::poll() {
    if (pending_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        // Only an empty label gets the waiting words: figures from earlier choices stay until the
        // new ones come.
        if (started_.elapsed() > quietMs && text().isEmpty()) setText(tr("Laying the pieces out on the roll…"));
        return;
    }
    poll_.stop();
    // After get() pending_ is no longer valid, so searching() turns false here.
    const Cloth cloth = pending_.get();
    // A length of 193 cm shows as 1.93 m.
    setText(tr("Cloth: %1 m of a %2 cm roll (%3 % used)")
                .arg(QString::number(cloth.lengthCm / 100.0, 'f', 2))
                .arg(cloth.rollWidthCm)
                .arg(cloth.percentUsed));
}

}  // namespace tarvel
