#pragma once
// The line under the export dialog's roll width: "Cloth: 1.93 m of a 150 cm
// roll (78 % used)" for the choices made. The layout is searched away from
// the dialog's thread; where that takes longer than 0.2 s the line says the
// layout is under way until the figures come.

#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <future>

namespace tarvel {

class RollClothLabel : public QLabel {
    Q_OBJECT
public:
    RollClothLabel(double panelAHeightCm, QWidget* parent);

    // Lays the pattern out for these choices; nothing on no roll (0).
    void showFor(int seamAllowanceMm, int hemAllowanceMm, int rollWidthCm);

    // Whether figures for the last choices are still being searched.
    bool searching() const { return pending_.valid(); }

private:
    struct Cloth {
        int lengthCm = 0, rollWidthCm = 0, percentUsed = 0;
    };
    void poll();

    const double panelAHeightCm_;
    std::future<Cloth> pending_;
    QTimer poll_;
    QElapsedTimer started_;
};

}  // namespace tarvel
