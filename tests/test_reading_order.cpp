// The one reading order of a window's boxes, which the screen reader and
// Tab both follow: top to bottom, then left to right, a box joining the line
// above when its top is above the middle of every box already on it.
#include <QtTest>

#include "reading_order.h"

using namespace tarvel;

Q_DECLARE_METATYPE(std::vector<QRect>)
Q_DECLARE_METATYPE(std::vector<std::size_t>)

class TestReadingOrder : public QObject {
    Q_OBJECT
private slots:
    void boxes_data();
    void boxes();
};

void TestReadingOrder::boxes_data() {
    QTest::addColumn<std::vector<QRect>>("boxes");  // left, top, width, height
    QTest::addColumn<std::vector<std::size_t>>("order");
    QTest::newRow("a column") << std::vector<QRect>{{0, 40, 20, 20}, {0, 0, 20, 20}, {0, 20, 20, 20}}
                              << std::vector<std::size_t>{1, 2, 0};
    // A caption and its figure side by side, the figure set a little lower:
    // one line, read left to right.
    QTest::newRow("one line of uneven tops") << std::vector<QRect>{{100, 0, 20, 20}, {0, 5, 20, 20}}
                                             << std::vector<std::size_t>{1, 0};
    QTest::newRow("below the middle is the next line") << std::vector<QRect>{{100, 0, 20, 20}, {0, 10, 20, 20}}
                                                       << std::vector<std::size_t>{0, 1};
    // A tall box beside a short one: the line ends at the short one's middle.
    QTest::newRow("a tall box") << std::vector<QRect>{{0, 0, 20, 100}, {100, 10, 20, 20}, {50, 30, 20, 20}}
                                << std::vector<std::size_t>{0, 1, 2};
    QTest::newRow("the same place keeps the given order") << std::vector<QRect>{{0, 0, 20, 20}, {0, 0, 20, 20}}
                                                          << std::vector<std::size_t>{0, 1};
    QTest::newRow("nothing") << std::vector<QRect>{} << std::vector<std::size_t>{};
}

void TestReadingOrder::boxes() {
    QFETCH(std::vector<QRect>, boxes);
    QFETCH(std::vector<std::size_t>, order);
    QCOMPARE(readingOrder(boxes), order);
}

QTEST_MAIN(TestReadingOrder)
#include "test_reading_order.moc"
