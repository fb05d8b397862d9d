// The height field's rules, replayed through a fake field that behaves as
// the real one must: at most 3 characters, the change notification raised
// synchronously inside a replace, and only when the text differs.
#include <QtTest>
#include <cmath>
#include <random>

#include "fake_height_field.h"
#include "height_entry.h"

using namespace tarvel;
using tarvel::fake::FakeHeightField;

// Checks the text rules of the height field and their replay through the fake field.
class TestEngineHeightEntry : public QObject {
    Q_OBJECT
private slots:
    void digitText_data();
    void digitText();
    void values();
    void clamping_data();
    void clamping();
    void wholeHeights_data();
    void wholeHeights();
    void wholeHeightIsWhatTheFieldKeeps();
    void edits_data();
    void edits();
    void correctionRefreshesTwiceWithOneHeight();
    void clampLeavesCorrectedTextAccepted();
    void randomEditsKeepTheInvariants();
};

void TestEngineHeightEntry::digitText_data() {
    // Only the ASCII digits 0 to 9 count as digits. An empty text counts as digit text, and other
    // scripts' digits and superscripts do not.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("digits");
    QTest::newRow("empty") << QByteArray("") << true;
    QTest::newRow("digits") << QByteArray("0123456789") << true;
    QTest::newRow("sign") << QByteArray("-5") << false;
    QTest::newRow("space") << QByteArray("1 2") << false;
    QTest::newRow("decimal separator") << QByteArray("1.5") << false;
    QTest::newRow("line break") << QByteArray("12\r\n") << false;
    QTest::newRow("arabic-indic three") << QByteArray("\xd9\xa3") << false;
    QTest::newRow("fullwidth three") << QByteArray("\xef\xbc\x93") << false;
    QTest::newRow("superscript two") << QByteArray("\xc2\xb2") << false;
}

void TestEngineHeightEntry::digitText() {
    QFETCH(QByteArray, text);
    QFETCH(bool, digits);
    QCOMPARE(isDigitText(text.toStdString()), digits);
}

void TestEngineHeightEntry::values() {
    // Leading zeros are ignored, so "007" is 7, and an empty text is 0.
    QCOMPARE(heightValue(""), 0.0);
    QCOMPARE(heightValue("007"), 7.0);
    QCOMPARE(heightValue("05"), 5.0);
    QCOMPARE(heightValue("999"), 999.0);
}

void TestEngineHeightEntry::clamping_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("height");
    QTest::addColumn<bool>("corrected");
    QTest::addColumn<QString>("correction");
    // Zero and negative values clamp to 0 with an empty correction, so the field empties. Only
    // values above 800 are corrected to "800"; values from 1 to 800 pass through untouched.
    QTest::newRow("negative") << -3.0 << 0.0 << true << "";
    QTest::newRow("zero") << 0.0 << 0.0 << true << "";
    QTest::newRow("one") << 1.0 << 1.0 << false << "";
    QTest::newRow("800") << 800.0 << 800.0 << false << "";
    QTest::newRow("801") << 801.0 << 800.0 << true << "800";
    QTest::newRow("999") << 999.0 << 800.0 << true << "800";
}

void TestEngineHeightEntry::clamping() {
    QFETCH(double, value);
    QFETCH(double, height);
    QFETCH(bool, corrected);
    QFETCH(QString, correction);
    const ClampedHeight c = clampHeight(value);
    QCOMPARE(c.height, height);
    QCOMPARE(c.correction.has_value(), corrected);
    if (corrected) QCOMPARE(QString::fromStdString(*c.correction), correction);
}

void TestEngineHeightEntry::wholeHeights_data() {
    QTest::addColumn<QByteArray>("text");
    // value_or(-1) in wholeHeights turns a refused text into -1, so one int column holds both
    // cases.
    QTest::addColumn<int>("height");  // -1: not a whole height
    // Unlike the field, wholeHeight accepts 0 and leading zeros ("0800" is 800). It refuses signs,
    // spaces, decimals, other scripts' digits and numbers beyond any int.
    QTest::newRow("zero") << QByteArray("0") << 0;
    QTest::newRow("zeros") << QByteArray("000") << 0;
    QTest::newRow("one") << QByteArray("1") << 1;
    QTest::newRow("the maximum, leading zero") << QByteArray("0800") << 800;
    QTest::newRow("above the maximum") << QByteArray("801") << -1;
    QTest::newRow("past any int") << QByteArray("99999999999999999999") << -1;
    QTest::newRow("empty") << QByteArray("") << -1;
    QTest::newRow("sign") << QByteArray("-5") << -1;
    QTest::newRow("plus sign") << QByteArray("+5") << -1;
    QTest::newRow("decimals") << QByteArray("15.5") << -1;
    QTest::newRow("space") << QByteArray(" 15") << -1;
    QTest::newRow("words") << QByteArray("tall") << -1;
    QTest::newRow("arabic-indic three") << QByteArray("\xd9\xa3") << -1;
}

void TestEngineHeightEntry::wholeHeights() {
    QFETCH(QByteArray, text);
    QFETCH(int, height);
    const std::optional<int> parsed = wholeHeight(text.toStdString());
    QCOMPARE(parsed.value_or(-1), height);
}

// The command line and the height field share one maximum: every digit text
// of up to four digits is a whole height exactly when the field keeps it as
// typed (clamps it neither up nor down, apart from 0 which it empties).
void TestEngineHeightEntry::wholeHeightIsWhatTheFieldKeeps() {
    for (int length = 1; length <= 4; ++length)
        for (int n = 0; n < int(std::pow(10, length)); ++n) {
            std::string text = std::to_string(n);
            text.insert(0, length - text.size(), '0');
            const ClampedHeight kept = clampHeight(heightValue(text));
            // For "801" the clamp keeps 800, not 801, so wholeHeight must refuse it. "000" clamps
            // to 0, which equals its value, so wholeHeight must give 0.
            const bool keptAsTyped = kept.height == heightValue(text);
            QVERIFY2(wholeHeight(text).has_value() == keptAsTyped, text.c_str());
            if (keptAsTyped) QCOMPARE(double(*wholeHeight(text)), kept.height);
        }
}

// A script of user actions: "t:x" types x, "enter", "bs" deletes the last
// character, "p:x" selects everything and pastes x.
void TestEngineHeightEntry::edits_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("lastHeight");
    // The last column is the height handed on last. It follows the text the field ends with, not
    // the last key pressed.
    QTest::newRow("1") << QStringList{"t:1"} << "1" << 1.0;
    QTest::newRow("12") << QStringList{"t:1", "t:2"} << "12" << 12.0;
    QTest::newRow("125") << QStringList{"t:1", "t:2", "t:5"} << "125" << 125.0;
    QTest::newRow("fourth digit refused") << QStringList{"t:1", "t:2", "t:5", "t:7"} << "125" << 125.0;
    QTest::newRow("x into empty") << QStringList{"t:x"} << "" << 0.0;
    QTest::newRow("a after 12") << QStringList{"t:1", "t:2", "t:a"} << "12" << 12.0;
    QTest::newRow("enter after 12") << QStringList{"t:1", "t:2", "enter"} << "12" << 12.0;
    QTest::newRow("enter after 125 is refused") << QStringList{"t:1", "t:2", "t:5", "enter"} << "125" << 125.0;
    // A typed 0 empties the field. A paste of "05" is kept as typed because its value is 5.
    QTest::newRow("0") << QStringList{"t:0"} << "" << 0.0;
    QTest::newRow("00") << QStringList{"p:00"} << "" << 0.0;
    QTest::newRow("000") << QStringList{"p:000"} << "" << 0.0;
    QTest::newRow("05") << QStringList{"t:0", "p:05"} << "05" << 5.0;
    QTest::newRow("801") << QStringList{"p:801"} << "800" << 800.0;
    // The text "99x" is refused, so the field keeps its last accepted text, "800".
    QTest::newRow("999 then a letter") << QStringList{"p:999", "p:99x"} << "800" << 800.0;
    QTest::newRow("typed 809 then a letter") << QStringList{"t:8", "t:0", "t:9", "bs", "t:q"} << "80" << 80.0;
    QTest::newRow("deleting the last digit") << QStringList{"t:7", "bs"} << "" << 0.0;
    QTest::newRow("paste 1a2") << QStringList{"t:4", "t:5", "p:1a2"} << "45" << 45.0;
    QTest::newRow("long paste is cut") << QStringList{"p:1234"} << "123" << 123.0;
    QTest::newRow("arabic-indic digit") << QStringList{"t:3", "t:\xd9\xa3"} << "3" << 3.0;
}

void TestEngineHeightEntry::edits() {
    QFETCH(QStringList, script);
    QFETCH(QString, field);
    QFETCH(double, lastHeight);
    // Each row starts from a fresh, empty field.
    FakeHeightField f;
    for (const QString& step : script) {
        if (step == "enter") f.enter();
        else if (step == "bs") f.backspace();
        else if (step.startsWith("t:")) f.type(step.mid(2).toStdString());
        else f.pasteOverAll(step.mid(2).toStdString());
    }
    QCOMPARE(QString::fromStdString(f.text()), field);
    // The entry's last accepted text must always match what the field shows.
    QCOMPARE(QString::fromStdString(f.entry().lastAcceptedText()), field);
    QVERIFY(!f.handedOn.empty());
    QCOMPARE(f.handedOn.back().height, lastHeight);
    // A correction raises one nested change pass inside the outer one. These scripts never nest
    // deeper than that.
    QVERIFY(f.deepest <= 2);
}

void TestEngineHeightEntry::correctionRefreshesTwiceWithOneHeight() {
    FakeHeightField f;
    f.type("8");
    f.type("0");
    // Clearing first leaves only the heights handed on by the next edit.
    f.handedOn.clear();
    f.type("9");  // "809" is corrected to "800" inside the pass
    // Both the outer pass and the nested pass raised by the replacement hand on 800. 809 is never
    // handed on.
    QCOMPARE(f.heights(), (std::vector<double>{800, 800}));
    QCOMPARE(f.deepest, 2);

    f.backspace();
    f.handedOn.clear();
    // q is refused after the backspace, and putting "80" back into the field raises its own nested
    // pass.
    f.type("x");  // restoring "80" runs a nested pass too
    QCOMPARE(f.text(), std::string("80"));
    QCOMPARE(f.heights(), (std::vector<double>{80, 80}));
}

void TestEngineHeightEntry::clampLeavesCorrectedTextAccepted() {
    FakeHeightField f;
    f.pasteOverAll("999");
    QCOMPARE(f.entry().lastAcceptedText(), std::string("800"));
    // "000" clamps to 0, which empties the field. The accepted text is then empty and the height
    // handed on is 0.
    f.pasteOverAll("000");
    QCOMPARE(f.entry().lastAcceptedText(), std::string(""));
    QCOMPARE(f.handedOn.back().height, 0.0);
}

void TestEngineHeightEntry::randomEditsKeepTheInvariants() {
    // A fixed seed makes every run replay the same 50000 edits, so a failure can be reproduced.
    std::mt19937 random(20021109);
    // 0, 8 and 9 appear twice, so edits reach the 800 boundary more often. Multi-byte sequences
    // and line breaks test that non-ASCII bytes and control characters never get in.
    const std::vector<std::string> alphabet = {
        "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "8", "9", "a", "x", "-", "+", " ", ".", ",",
        "\r\n", "\r", "\n", "\xd9\xa3", "\xef\xbc\x93", "\xc2\xb2", "\xe2\x82\xac", "\xf0\x9f\xaa\x81"};
    // Builds up to maxLength tokens. A token can be several bytes, so the byte length can exceed
    // maxLength.
    auto randomText = [&](int maxLength) {
        std::string s;
        const int n = std::uniform_int_distribution<int>(0, maxLength)(random);
        for (int i = 0; i < n; ++i)
            s += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        return s;
    };
    FakeHeightField f;
    for (int step = 0; step < 50000; ++step) {
        // Resetting both before each step means the checks below cover only this step's edit.
        f.handedOn.clear();
        f.deepest = 0;
        // Four equally likely actions: type one token, backspace, a short paste, or a long paste.
        switch (std::uniform_int_distribution<int>(0, 3)(random)) {
        case 0: f.type(alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)]); break;
        case 1: f.backspace(); break;
        case 2: f.pasteOverAll(randomText(3)); break;
        default: f.pasteOverAll(randomText(12)); break;
        }
        const std::string t = f.text();
        // After any edit the field is empty, or holds one to three ASCII digits valued from 1 to
        // 800.
        QVERIFY2(t.empty() || (t.size() <= 3 && isDigitText(t) && heightValue(t) >= 1 && heightValue(t) <= 800),
                 t.c_str());
        QCOMPARE(f.entry().lastAcceptedText(), t);
        // Every height handed on during the step equals the value of the final text.
        for (double h : f.heights()) QCOMPARE(h, heightValue(t));
        QVERIFY(f.deepest <= 2);
    }
}

QTEST_APPLESS_MAIN(TestEngineHeightEntry)
#include "test_engine_height_entry.moc"
