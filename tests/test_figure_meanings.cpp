// What a screen reader is told of every figure of every window, and of the
// buttons that need more than their caption, pinned in full in
// figure_meanings.txt: a moved label or an edited table of meanings cannot
// change what a blind user hears without this test saying so.
#include <QAccessible>
#include <QFile>
#include <QtTest>

#include "twips.h"
#include "figure_meanings.h"
#include "support.h"

using namespace tarvel;
using namespace tarvel::test;

namespace {

QWidget* topLevelOf(Program& p, const QString& window) {
    return window == "Main" ? static_cast<QWidget*>(&p.mainWindow()) : &p.sheet(window);
}

// The element a child of the view's interface stands for, found by where it is.
QString elementAt(const ElementView& view, QAccessibleInterface* child) {
    for (const SheetElement& e : view.content().elements()) {
        const QRect r = pixelRect(e.box);
        if (e.kind == Kind::Label && QRect(view.mapToGlobal(r.topLeft()), r.size()) == child->rect()) return e.name;
    }
    return QString();
}

void collect(QAccessibleInterface* iface, QList<QAccessibleInterface*>& out) {
    out << iface;
    for (int i = 0; i < iface->childCount(); ++i)
        if (QAccessibleInterface* c = iface->child(i)) collect(c, out);
}

// One line per figure or described button, in the order a screen reader
// walks the window: window, element, description, and the figure's text as
// spoken.
QStringList heard(Program& p) {
    QStringList lines;
    for (const QString& window : windowNames()) {
        ElementView& view = p.window(window);
        QList<QAccessibleInterface*> all;
        collect(QAccessible::queryAccessibleInterface(topLevelOf(p, window)), all);
        for (QAccessibleInterface* iface : all) {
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
// describe nothing.
void TestFigureMeanings::everyMeaningNamesAFigureOrButton() {
    Program p;
    for (const FigureMeaning& m : figureMeanings()) {
        const QString where = QString::fromUtf8(m.window) + "/" + QString::fromUtf8(m.field);
        QVERIFY2(windowNames().contains(QString::fromUtf8(m.window)), qPrintable(where));
        const ElementView& view = p.window(QString::fromUtf8(m.window));
        const SheetElement* e = elementNamedIfAny(view, QString::fromUtf8(m.field));
        QVERIFY2(e, qPrintable(where + " does not exist"));
        if (e->isValueField()) QVERIFY2(m.unit != FigureUnit::None, qPrintable(where + " has no unit"));
        else QVERIFY2(view.isClickable(e->name) && m.unit == FigureUnit::None, qPrintable(where + " is no figure or button"));
    }
}

QTEST_MAIN(TestFigureMeanings)
#include "test_figure_meanings.moc"
