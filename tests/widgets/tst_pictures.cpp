#include "widgets/Pictures.h"

#include <QImage>
#include <QtTest>

// The program's pictures as icons, drawn at the size they are shown at.
class TstPictures : public QObject
{
    Q_OBJECT
private slots:
    void iconDrawnAtEachSize_data();
    void iconDrawnAtEachSize();
    void disabledIconDiffers();
    void unknownPicture();

private:
    static int opaquePixels(const QPixmap &pm);
};

int TstPictures::opaquePixels(const QPixmap &pm)
{
    const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return n;
}

void TstPictures::iconDrawnAtEachSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    for (const char *name : {"vrn", "uscita", "calcolatrice"})
        for (const int side : {16, 20, 48, 96})
            QTest::addRow("%s %d", name, side) << QString::fromLatin1(name) << side;
}

void TstPictures::iconDrawnAtEachSize()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    const QIcon icon = Pictures::icon(name);
    QVERIFY(!icon.isNull());
    const QPixmap pm = icon.pixmap(QSize(side, side), 1.0);
    QCOMPARE(pm.size(), QSize(side, side));
    QVERIFY(opaquePixels(pm) > side); // something is drawn
    // Drawn from the picture, not scaled from another size.
    QCOMPARE(pm.toImage(), Pictures::pixmap(name, QSize(side, side)).toImage());
    // Twice the pixels on a screen of scale 2.
    const QPixmap sharp = icon.pixmap(QSize(side, side), 2.0);
    QCOMPARE(sharp.size(), QSize(2 * side, 2 * side));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

void TstPictures::disabledIconDiffers()
{
    const QIcon icon = Pictures::icon(QStringLiteral("uscita"));
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(disabled != normal);
}

void TstPictures::unknownPicture()
{
    QVERIFY(Pictures::icon(QStringLiteral("nessuna")).isNull());
    QVERIFY(Pictures::pixmap(QStringLiteral("nessuna"), QSize(16, 16)).isNull());
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
