// A window's content without its widget: its table parsed, the pass that
// writes its fields from the record and copies other windows' captions, the
// opening step, and who is told of a changed caption. Qt GUI alone.
#include <QtTest>

#include "window_content.h"
#include "window_directory.h"
#include "window_pass.h"

using namespace tarvel;

namespace {

const WindowTable source{
    "Source",
    "Source",
    1500,
    1500,
    false,
    "",
    {{"ValueArea", Kind::Label, {0, 0, 600, 300}, "", bound(&KiteDimensions::SailArea, "#0.0")},
     {"Height", Kind::Label, {0, 300, 600, 300}, "", bound(&KiteDimensions::PanelAHeight, "##0", "000")}},
};
const WindowTable copies{
    "Copies",
    "Copies",
    1500,
    1500,
    false,
    "",
    {{"Area", Kind::Label, {0, 0, 600, 300}, "", sameTextAs("Source", "ValueArea")},
     {"Later", Kind::Label, {0, 300, 600, 300}, "", copiedOnOpen("Source", "ValueArea")},
     {"Fixed", Kind::Label, {0, 600, 600, 300}, "", text("0.0")}},
};

}  // namespace

class TestWindowContent : public QObject {
    Q_OBJECT
private slots:
    void badStyleIsRejected_data();
    void badStyleIsRejected();
    void valueFieldsAndCopies();
    void listenerIsToldEachChangedCaptionOnce();
    void aWindowOnItsOwnKeepsItsCopies();
    void contentLeavesItsDirectory();
};

void TestWindowContent::badStyleIsRejected_data() {
    QTest::addColumn<QString>("style");
    QTest::newRow("unknown word") << "centre, glow";
    QTest::newRow("colour without 0x") << "bg FFFFFF";
    QTest::newRow("unknown face") << "Comic Sans 9";
    QTest::newRow("negative width") << "width -2";
}

void TestWindowContent::badStyleIsRejected() {
    QFETCH(QString, style);
    const QByteArray utf8 = style.toUtf8();
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             parseElementRow({"Bad", Kind::Label, {0, 0, 10, 10}, utf8.constData(), {}}));
    QVERIFY_THROWS_EXCEPTION(
        std::invalid_argument,
        parseElementRow({"Unpatterned", Kind::Label, {0, 0, 10, 10}, "", bound(&KiteDimensions::SailA, "0.00")}));
}

void TestWindowContent::valueFieldsAndCopies() {
    WindowDirectory windows;
    WindowContent a(source, &windows);
    WindowContent b(copies, &windows);
    QCOMPARE(a.caption("Height"), QString("000"));
    refreshAllWindows(windows, computeKiteDimensions(100), ",");
    QCOMPARE(a.caption("ValueArea"), QString("1,2"));
    QCOMPARE(a.caption("Height"), QString("100"));
    QCOMPARE(b.caption("Area"), QString("1,2"));
    QCOMPARE(b.caption("Later"), QString("0.0"));
    QCOMPARE(b.caption("Fixed"), QString("0.0"));
    b.openingStep();
    QCOMPARE(b.caption("Later"), QString("1,2"));
}

// The windows repaint and screen readers hear of exactly the captions that
// changed: a pass that writes the same texts again tells nothing.
void TestWindowContent::listenerIsToldEachChangedCaptionOnce() {
    WindowDirectory windows;
    WindowContent a(source, &windows);
    WindowContent b(copies, &windows);
    QStringList told;
    a.setCaptionListener([&](const QString& name) { told << "Source." + name; });
    b.setCaptionListener([&](const QString& name) { told << "Copies." + name; });
    refreshAllWindows(windows, computeKiteDimensions(100), ".");
    QCOMPARE(told, (QStringList{"Source.ValueArea", "Source.Height", "Copies.Area"}));
    told.clear();
    refreshAllWindows(windows, computeKiteDimensions(100), ".");
    QCOMPARE(told, QStringList());
    b.setCaption("Fixed", "0.0");
    QCOMPARE(told, QStringList());
    b.setCaption("Fixed", "7");
    b.openingStep();
    QCOMPARE(told, (QStringList{"Copies.Fixed", "Copies.Later"}));
}

// Alone, a window has no other window to copy from: its copies keep their
// initial captions through a pass and an opening.
void TestWindowContent::aWindowOnItsOwnKeepsItsCopies() {
    WindowContent alone(copies);
    alone.copyCaptions(CopyWhen::EveryPass);
    alone.openingStep();
    QCOMPARE(alone.caption("Area"), QString("0.0"));
    QCOMPARE(alone.caption("Later"), QString("0.0"));
}

void TestWindowContent::contentLeavesItsDirectory() {
    WindowDirectory windows;
    WindowContent a(source, &windows);
    {
        WindowContent b(copies, &windows);
        QCOMPARE(windows.find("Copies"), &b);
        QCOMPARE(windows.all().size(), std::size_t(2));
    }
    QCOMPARE(windows.find("Copies"), nullptr);
    QCOMPARE(windows.all(), std::vector<WindowContent*>{&a});
}

QTEST_MAIN(TestWindowContent)
#include "test_window_content.moc"
