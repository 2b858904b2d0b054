/*
 * Checks that Pictures turns named drawings into icons and pixmaps, and that PictureDrawing
 * encodes and decodes the build's prepared pixel files. drawing() renders a reference image
 * straight from the SVG resource. Results from Pictures must match that reference pixel for pixel.
 * Pictures::drawingsRead() is read before and after each call. The change shows whether prepared
 * pixels were used (no new read) or the vector drawing was rendered (one read per call). Unknown
 * names must give null results. Damaged or mismatched prepared data must be refused.
 */
#include "widgets/PictureDrawing.h"
#include "widgets/Pictures.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtTest>

#include <algorithm>

// The program's pictures as icons, drawn at the size they are shown at.
class TstPictures : public QObject
{
    Q_OBJECT
private slots:
    void iconDrawnAtEachSize_data();
    void iconDrawnAtEachSize();
    void disabledIconDiffers();
    void unknownPicture();
    void preparedIsTheDrawing_data();
    void preparedIsTheDrawing();
    void otherSizesAndScalesAreDrawn_data();
    void otherSizesAndScalesAreDrawn();
    void preparedDataChecked_data();
    void preparedDataChecked();

private:
    // Counts pixels with any alpha above zero.
    static int opaquePixels(const QPixmap &pm);
    static QImage drawing(const QString &name, const QSize &pixels);
};

// The picture rendered straight from its drawing, pixels filled exactly.
QImage TstPictures::drawing(const QString &name, const QSize &pixels)
{
    // Reads the named drawing from the ":/pictures/<name>.svg" resource.
    QSvgRenderer renderer(QStringLiteral(":/pictures/%1.svg").arg(name));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined bytes, so it is cleared to transparent before rendering.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The drawing is stretched over the whole image, so every pixel of the requested size is
    // painted.
    renderer.render(&p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

int TstPictures::opaquePixels(const QPixmap &pm)
{
    // Converts to non-premultiplied ARGB32 so qAlpha reads each pixel's alpha directly.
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
    // Three names times four sides gives twelve rows, named like "vrn 16".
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
    // The count must exceed the side: at side 16, more than 16 of the 256 pixels must be opaque.
    QVERIFY(opaquePixels(pm) > side); // something is drawn
    // Drawn from the picture, not scaled from another size.
    QCOMPARE(pm.toImage(), Pictures::pixmap(name, QSize(side, side)).toImage());
    // Twice the pixels on a screen of scale 2.
    const QPixmap sharp = icon.pixmap(QSize(side, side), 2.0);
    // At scale 2 a 48-pixel icon comes back as 96x96 device pixels with ratio 2, so it stays 48
    // logical pixels wide.
    QCOMPARE(sharp.size(), QSize(2 * side, 2 * side));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

void TstPictures::disabledIconDiffers()
{
    const QIcon icon = Pictures::icon(QStringLiteral("uscita"));
    const QImage normal = icon.pixmap(QSize(32, 32), 1.0, QIcon::Normal).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), 1.0, QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    // Only a difference is required; how the disabled look is made is not checked.
    QVERIFY(disabled != normal);
}

void TstPictures::unknownPicture()
{
    // An unknown name yields a null icon and a null pixmap rather than an empty picture.
    QVERIFY(Pictures::icon(QStringLiteral("nessuna")).isNull());
    QVERIFY(Pictures::pixmap(QStringLiteral("nessuna"), QSize(16, 16)).isNull());
}

// Every picture that the build prepared is shown without reading its drawing
// and holds the very pixels the drawing gives at that size.
void TstPictures::preparedIsTheDrawing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // A name like "logo-316x316.pixels" gives picture "logo" and size 316x316; the greedy first
    // group lets names contain hyphens.
    const QRegularExpression file(QStringLiteral("^(.+)-([0-9]+)x([0-9]+)\\.pixels$"));
    const QStringList files = QDir(QStringLiteral(":/pictures/prepared")).entryList(QDir::Files, QDir::Name);
    // The test fails if this known file is missing, rather than passing with no rows.
    QVERIFY(files.contains(QStringLiteral("logo-316x316.pixels")));
    for (const QString &f : files) {
        const QRegularExpressionMatch m = file.match(f);
        // Every file in the folder must follow the pattern, so nothing but prepared pixel files
        // may live there.
        QVERIFY2(m.hasMatch(), qPrintable(f));
        QTest::newRow(qPrintable(f)) << m.captured(1) << QSize(m.captured(2).toInt(), m.captured(3).toInt());
    }
}

void TstPictures::preparedIsTheDrawing()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const int read = Pictures::drawingsRead();
    const QPixmap pm = Pictures::pixmap(name, size);
    const QPixmap fromIcon = Pictures::icon(name).pixmap(size, 1.0);
    // The counter is unchanged after both the plain pixmap and the icon pixmap, which proves the
    // prepared pixels were used for both.
    QCOMPARE(Pictures::drawingsRead(), read);
    QCOMPARE(pm.size(), size);
    QCOMPARE(pm.devicePixelRatio(), 1.0);
    const QImage expected = drawing(name, size);
    // QCOMPARE on images checks format and device pixel ratio as well as pixels, so results are
    // converted to the reference's premultiplied format.
    QCOMPARE(pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    QCOMPARE(fromIcon.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

// A size or a screen scale that the build did not prepare is drawn from the
// vector picture, sharp at its own pixels.
void TstPictures::otherSizesAndScalesAreDrawn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("scale");
    QTest::newRow("logo at scale 2") << "logo" << QSize(316, 316) << 2.0;
    // 316x92 at scale 1.5 is expected as 474x138 device pixels.
    QTest::newRow("title at scale 1.5") << "titolo" << QSize(316, 92) << 1.5;
    QTest::newRow("toolbar icon at scale 2") << "tassi" << QSize(32, 32) << 2.0;
    QTest::newRow("logo, another size") << "logo" << QSize(300, 300) << 1.0;
    QTest::newRow("window icon, another size") << "vrn" << QSize(20, 20) << 1.0;
}

void TstPictures::otherSizesAndScalesAreDrawn()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(qreal, scale);
    // For example, 32x32 at scale 2 gives 64x64 pixels; toSize rounds fractional results.
    const QSize pixels = (QSizeF(size) * scale).toSize();
    const int read = Pictures::drawingsRead();
    const QPixmap pm = Pictures::icon(name).pixmap(size, scale);
    // Exactly one drawing is read for a size or scale with no prepared file.
    QCOMPARE(Pictures::drawingsRead(), read + 1);
    QCOMPARE(pm.size(), pixels);
    QCOMPARE(pm.devicePixelRatio(), scale);
    QImage expected = drawing(name, pixels);
    // The reference must carry the same ratio, or the image comparison fails on ratio alone.
    expected.setDevicePixelRatio(scale);
    QCOMPARE(pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
    if (scale == 1.0) {
        const QPixmap plain = Pictures::pixmap(name, size);
        // A second request at the same unprepared size reads the drawing again, so the count
        // reaches two.
        QCOMPARE(Pictures::drawingsRead(), read + 2);
        QCOMPARE(plain.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), drawing(name, pixels));
    }
}

// Prepared pixels are taken only when they are whole and of the size asked
// for; anything else is drawn from the picture.
void TstPictures::preparedDataChecked_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("taken");
    // Each pixel of the 3x2 image gets distinct colour and alpha; at (2,1) the channels are
    // 40*2=80, 90*1=90, 200 and alpha 60+100+20=180, the value checked at the end.
    QImage image(3, 2, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            image.setPixel(x, y, qPremultiply(qRgba(40 * x, 90 * y, 200, 60 + 50 * x + 20 * y)));
    const QByteArray good = PictureDrawing::toPrepared(image);
    QByteArray otherOrder = good;
    // Reversing these four bytes must make the data refused, as the row name "other byte order"
    // expects.
    std::reverse(otherOrder.begin() + 12, otherOrder.begin() + 16);
    QByteArray notOurs = good;
    notOurs[0] = 'X';
    QTest::newRow("whole") << good << QSize(3, 2) << true;
    QTest::newRow("another size") << good << QSize(2, 3) << false;
    // The length must match exactly: one byte short or one byte extra is refused.
    QTest::newRow("cut short") << good.left(good.size() - 1) << QSize(3, 2) << false;
    QTest::newRow("longer") << good + QByteArray(1, '\0') << QSize(3, 2) << false;
    QTest::newRow("other byte order") << otherOrder << QSize(3, 2) << false;
    QTest::newRow("not a prepared picture") << notOurs << QSize(3, 2) << false;
    QTest::newRow("empty") << QByteArray() << QSize(3, 2) << false;
    // A zero size is refused even when the bytes themselves are good.
    QTest::newRow("no size") << good << QSize(0, 0) << false;
}

void TstPictures::preparedDataChecked()
{
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QFETCH(bool, taken);
    // A refused input comes back as a null image, which the taken flag is compared against.
    const QImage image = PictureDrawing::fromPrepared(data, size);
    QCOMPARE(!image.isNull(), taken);
    if (taken) {
        QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
        // Encoding the decoded image must give back the very same bytes.
        QCOMPARE(PictureDrawing::toPrepared(image), data);
        QCOMPARE(image.pixel(2, 1), qPremultiply(qRgba(80, 90, 200, 180)));
    }
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
