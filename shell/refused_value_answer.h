#pragma once
// Answers a key a number field refuses with the values the field takes.
// Typing "9" into a field of 0 to 5 cm leaves it as it was, and a screen
// reader echoes only the "9": the field's window then announces "0 to 5 cm".
// For every number field of a dialog, each made to answer once.

#include <QObject>

#include "announcer.h"

class QAbstractSpinBox;
class QDoubleSpinBox;
class QLocale;
class QSpinBox;

namespace tarvel {

class RefusedValueAnswer : public QObject {
public:
    // The answer lives as long as the field; call once the field is in its window.
    static void attach(QDoubleSpinBox* field);
    static void attach(QSpinBox* field);

    // "0 to 5 cm": the bounds as the user types them, then the suffix.
    static QString rangeText(double minimum, double maximum, const QString& suffix, const QLocale& locale);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RefusedValueAnswer(QAbstractSpinBox* field, QString range);
    void answerIfRefused(const QString& textBefore);

    QAbstractSpinBox* field_;
    QString range_;
    Announcer announcer_;
};

}  // namespace tarvel
