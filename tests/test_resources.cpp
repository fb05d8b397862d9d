// The pictures are embedded in the program and load from ":/pictures/...",
// each at the size and colour depth that the windows are laid out for.

#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QtTest>

class TestResources : public QObject {
    Q_OBJECT

private:
    // Shared by all three _data slots, so each picture is checked in every test with the same
    // expected size and depth.
    static void pictureTable()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        // true expects an indexed image of at most 256 colours; false expects at least 24 bits per
        // pixel and no palette.
        QTest::addColumn<bool>("palette");  // 256 colours; otherwise 24-bit colour

        QTest::newRow("icon") << ":/pictures/icon.png" << QSize(32, 32) << false;
        QTest::newRow("banner") << ":/pictures/banner.png" << QSize(200, 78) << true;
        QTest::newRow("back view") << ":/pictures/back_view.png" << QSize(339, 260) << false;
        QTest::newRow("flyers view") << ":/pictures/flyers_view.png" << QSize(339, 480) << false;
        QTest::newRow("slider") << ":/pictures/slider.png" << QSize(194, 140) << false;
    }

private slots:
    void pixmapLoadsAtItsOwnSize_data() { pictureTable(); }
    void pixmapLoadsAtItsOwnSize()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QPixmap pixmap(path);
        QVERIFY2(!pixmap.isNull(), qPrintable(path + " is not in the program's resources"));
        QCOMPARE(pixmap.size(), size);
        // A ratio of 1.0 means the picture loaded as its own pixels, not scaled for a high-density
        // screen.
        QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    }

    void pictureHasItsColourDepth_data() { pictureTable(); }
    void pictureHasItsColourDepth()
    {
        QFETCH(QString, path);
        QFETCH(bool, palette);
        const QImage image(path);
        QVERIFY(!image.isNull());
        QVERIFY2(!image.hasAlphaChannel(), "pictures are opaque: nothing of the window shows through");
        if (palette) {
            QCOMPARE(image.format(), QImage::Format_Indexed8);
            QVERIFY(image.colorCount() <= 256);
        } else {
            // 32-bit formats also pass, since only depth of 24 or more is required.
            QVERIFY2(image.depth() >= 24, qPrintable(QString("depth %1").arg(image.depth())));
            QVERIFY(image.format() != QImage::Format_Indexed8);
        }
    }

    // A drawn picture, not an empty or one-colour placeholder: many colours,
    // and no single colour covering most of it.
    void pictureIsDrawn_data() { pictureTable(); }
    void pictureIsDrawn()
    {
        QFETCH(QString, path);
        // Converting to RGB32 first lets indexed and true-colour pictures be counted by the same
        // QRgb values.
        const QImage image = QImage(path).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!image.isNull());
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ++counts[image.pixel(x, y)];
        // Fewer than 64 distinct colours is taken as a placeholder rather than a drawing.
        QVERIFY2(counts.size() >= 64, qPrintable(QString("only %1 colours").arg(counts.size())));
        int commonest = 0;
        for (int n : std::as_const(counts))
            commonest = std::max(commonest, n);
        // No single colour may cover a quarter or more: for the 32 by 32 icon's 1024 pixels, the
        // commonest colour may cover at most 255.
        QVERIFY2(commonest * 4 < image.width() * image.height(),
                 qPrintable(QString("one colour covers %1 of %2 pixels").arg(commonest).arg(image.width() * image.height())));
    }
};

QTEST_MAIN(TestResources)
#include "test_resources.moc"
