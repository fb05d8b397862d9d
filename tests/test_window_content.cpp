// A window's content without its widget: its table parsed, the pass that
// writes its fields from the record and copies other windows' captions, the
// opening step, and who is told of a changed caption. Qt GUI alone.
#include <QtTest>

#include "window_content.h"
#include "window_directory.h"
#include "window_pass.h"

using namespace tarvel;

Q_DECLARE_METATYPE(tarvel::Content)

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

// Each row a row of an element table with one fault, and the reason the
// parser must give for it: a row rejected for another reason fails.
void TestWindowContent::badStyleIsRejected_data() {
    QTest::addColumn<QByteArray>("style");
    QTest::addColumn<Content>("content");
    QTest::addColumn<QString>("reason");
    QTest::newRow("unknown word") << QByteArray("centre, glow") << text("") << "unknown style \"glow\"";
    QTest::newRow("colour without 0x") << QByteArray("bg FFFFFF") << text("") << "bad colour FFFFFF";
    QTest::newRow("colour not in hex") << QByteArray("fg 0xGG") << text("") << "bad colour 0xGG";
    QTest::newRow("unknown face") << QByteArray("Comic Sans 9") << text("") << "unknown style \"Comic Sans 9\"";
    QTest::newRow("font size in words") << QByteArray("Arial nine") << text("") << "unknown style \"Arial nine\"";
    QTest::newRow("negative width") << QByteArray("width -2") << text("") << "bad number -2";
    QTest::newRow("bound, unknown display pattern")
        << QByteArray("") << bound(&KiteDimensions::SailA, "0.00") << "bound without a display pattern";
    QTest::newRow("bound, no display pattern")
        << QByteArray("") << bound(&KiteDimensions::SailA, nullptr) << "bound without a display pattern";
    QTest::newRow("copy without its window")
        << QByteArray("") << sameTextAs(nullptr, "Label1") << "a copy must name its window";
}

void TestWindowContent::badStyleIsRejected() {
    QFETCH(QByteArray, style);
    QFETCH(Content, content);
    QFETCH(QString, reason);
    try {
        parseElementRow({"Bad", Kind::Label, {0, 0, 10, 10}, style.constData(), content});
        QFAIL("accepted");
    } catch (const std::invalid_argument& error) {
        QCOMPARE(QString::fromStdString(error.what()), "element Bad: " + reason);
    }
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
