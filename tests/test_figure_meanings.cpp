// What a screen reader is told of every figure of every window, and of the
// buttons that need more than their caption, pinned in full in
// figure_meanings.txt: a moved label or an edited table of meanings cannot
// change what a blind user hears without this test saying so.
#include <QAccessible>
#include <QFile>
#include <QtTest>

#include "twips.h"
#include "figure_meanings.h"
#include "figure_words.h"
#include "kite_quantities.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

// The element a child of the view's interface stands for, found by where it is.
QString elementAt(const ElementView& view, QAccessibleInterface* child) {
    for (const SheetElement& e : view.content().elements()) {
        const QRect r = pixelRect(e.box);
        if (e.kind == Kind::Label && QRect(view.mapToGlobal(r.topLeft()), r.size()) == child->rect()) return e.name;
    }
    return QString();
}

// The unit of the engine's quantity a figure shows, found through the
// windows themselves: a field that copies another's text shows what that
// field shows.
QString unitOfShownQuantity(Program& p, const ElementView& view, const SheetElement& figure) {
    const SheetElement* e = &figure;
    const ElementView* in = &view;
    for (int copies = 0; e && !e->content.quantity && e->content.sourceField && copies < 10; ++copies) {
        in = &p.window(QString::fromUtf8(e->content.sourceWindow));
        e = elementNamedIfAny(*in, QString::fromUtf8(e->content.sourceField));
    }
    const KiteQuantity* quantity = e && e->content.quantity ? kiteQuantityOf(e->content.quantity) : nullptr;
    return quantity ? QString::fromUtf8(quantity->unit) : QString();
}

// Whether a figure stands inside the caption's box: the caption names it.
// A unit's superscript ("2" of m²) stands inside such a caption itself.
bool framesAFigure(const ElementView& view, const SheetElement& caption, bool orStandsInOne = true) {
    if (caption.isValueField()) return false;
    for (const SheetElement& e : view.content().elements()) {
        if (e.kind != Kind::Label || &e == &caption) continue;
        const bool inside = pixelRect(caption.box).contains(pixelRect(e.box).center());
        const bool around = pixelRect(e.box).contains(pixelRect(caption.box).center());
        if ((e.isValueField() && inside) || (orStandsInOne && around && framesAFigure(view, e, false))) return true;
    }
    return false;
}

// One line per figure or described button, in the order a screen reader
// walks the window: window, element, description, and the figure's text as
// spoken.
QStringList heard(Program& p) {
    QStringList lines;
    for (const QString& window : windowNames()) {
        ElementView& view = p.window(window);
        for (QAccessibleInterface* iface : accessibleTree(topLevelOf(p, window))) {
            if (iface->object()) continue;  // windows and widgets
            const QString description = iface->text(QAccessible::Description);
            QAccessibleTextInterface* text = iface->textInterface();
            if (description.isEmpty() && !text) continue;
            lines << QStringList{window, elementAt(view, iface), description,
                                 text ? text->text(0, text->characterCount()) : QString()}
                         .join('\t');
        }
    }
    return lines;
}

}  // namespace

class TestFigureMeanings : public QObject {
    Q_OBJECT
private slots:
    void everyFigureAsHeardAtHeight100();
    void everyMeaningNamesAFigureOrButton();
    void everyUnitOfTheEngineIsSpokenInWords();
};

void TestFigureMeanings::everyFigureAsHeardAtHeight100() {
    QFile pinned(QStringLiteral(TARVEL_PINNED_MEANINGS));
    QVERIFY2(pinned.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(pinned.fileName()));
    QStringList expected;
    for (const QString& line : QString::fromUtf8(pinned.readAll()).split('\n'))
        if (!line.isEmpty() && !line.startsWith('#')) expected << line;

    Program p;
    typeHeight(p, "100");
    for (const QString& sheet : sheetNames()) p.openSheet(sheet);  // the copies taken on opening
    const QStringList actual = heard(p);
    for (int i = 0; i < std::min(actual.size(), expected.size()); ++i)
        QVERIFY2(actual[i] == expected[i], qPrintable(QString("line %1:\n  heard  %2\n  pinned %3")
                                                          .arg(i + 1).arg(actual[i], expected[i])));
    QCOMPARE(actual.size(), expected.size());
}

// A meaning whose window or field is gone (renamed, removed) would silently
// describe nothing; a figure is described with the unit of the quantity it
// shows, a button with its meaning alone, a count is a number spoken with
// what it counts, and a caption left unread frames a figure.
void TestFigureMeanings::everyMeaningNamesAFigureOrButton() {
    Program p;
    for (const FigureMeaning& m : figureMeanings()) {
        const QString where = QString::fromUtf8(m.window) + "/" + QString::fromUtf8(m.field);
        QVERIFY2(windowNames().contains(QString::fromUtf8(m.window)), qPrintable(where));
        const ElementView& view = p.window(QString::fromUtf8(m.window));
        const SheetElement* e = elementNamedIfAny(view, QString::fromUtf8(m.field));
        QVERIFY2(e, qPrintable(where + " does not exist"));
        const QString meaning = QString::fromUtf8(m.meaning);
        if (m.reading == Reading::Count) {
            const QString count = view.content().caption(e->name).trimmed();
            QVERIFY2(!e->isValueField() && !count.isEmpty() && count.toInt() > 0, qPrintable(where + " is no count"));
            QCOMPARE(spokenFigure(view, *e), count + " " + meaning);
        } else if (m.reading == Reading::FramingUnit) {
            QVERIFY2(framesAFigure(view, *e), qPrintable(where + " frames no figure"));
            QVERIFY2(!view.isClickable(e->name), qPrintable(where + " is a button"));
        } else if (e->isValueField()) {
            const QString unit = unitOfShownQuantity(p, view, *e);
            QVERIFY2(!unit.isEmpty(), qPrintable(where + " has no unit"));
            QCOMPARE(describeElement(view, *e), meaning + ", " + unit);
        } else {
            QVERIFY2(view.isClickable(e->name), qPrintable(where + " is no figure or button"));
            QCOMPARE(describeElement(view, *e), meaning);
        }
    }
}

// Every unit the engine gives a quantity is spoken in words of its own (a
// unit without words ends the program as it starts).
void TestFigureMeanings::everyUnitOfTheEngineIsSpokenInWords() {
    QHash<QString, QString> wordsOf;
    for (const KiteQuantity& q : kiteQuantities())
        wordsOf.insert(QString::fromUtf8(q.unit), unitWords(QString::fromUtf8(q.unit)));
    for (auto it = wordsOf.cbegin(); it != wordsOf.cend(); ++it)
        QVERIFY2(!it.value().isEmpty() && it.value() != it.key(), qPrintable(it.key() + " is spoken as " + it.value()));
    QCOMPARE(QSet<QString>(wordsOf.cbegin(), wordsOf.cend()).size(), wordsOf.size());
}

QTEST_MAIN(TestFigureMeanings)
#include "test_figure_meanings.moc"
