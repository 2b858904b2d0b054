/*
 * Checks the Cp1252 converter against the system's iconv. It covers every single byte read, every
 * 16-bit character written, surrogates, whole texts through RecordBuffer fields, the five bytes
 * iconv has no mapping for, and firstUnmappable(). The helpers build each expected result one
 * character at a time. They fall back to ? when writing and to the replacement character when
 * reading, and they treat the five letterless bytes as the control characters of the same number.
 */
#include "common/Cp1252.h"
#include "common/RecordBuffer.h"

#include <QtTest>

#include <iconv.h>

namespace {

// One character (or one byte) at a time through a converter of its own, as
// the record files have always been converted.
QByteArray throughIconv(const char *to, const char *from, const QByteArray &in, bool *ok)
{
    // ok becomes true only when the converter opens, the call succeeds and all input is used. The
    // 64-byte buffer is ample for the one character each caller passes.
    const iconv_t cd = iconv_open(to, from);
    QByteArray out;
    *ok = cd != iconv_t(-1);
    if (!*ok)
        return out;
    char buf[64];
    char *src = const_cast<char *>(in.constData());
    std::size_t left = std::size_t(in.size());
    char *dst = buf;
    std::size_t room = sizeof buf;
    *ok = iconv(cd, &src, &left, &dst, &room) != std::size_t(-1) && left == 0;
    // Whatever was written before a failure is still returned, so callers check ok before using
    // it.
    out = QByteArray(buf, qsizetype(dst - buf));
    iconv_close(cd);
    return out;
}

// The five bytes without a letter in the code page, which iconv refuses and
// Windows reads as the control characters of the same number.
bool withoutALetter(char16_t c)
{
    return c == 0x81 || c == 0x8d || c == 0x8f || c == 0x90 || c == 0x9d;
}

QByteArray encodedOne(const QString &character)
{
    // A single code unit among the five letterless ones is written as its own byte, without asking
    // iconv.
    if (character.size() == 1 && withoutALetter(character.at(0).unicode()))
        return QByteArray(1, char(character.at(0).unicode()));
    bool ok = false;
    const QByteArray b = throughIconv("WINDOWS-1252", "UTF-8", character.toUtf8(), &ok);
    // Anything iconv refuses, or writes as more than one byte, is expected to come out as ?.
    return ok && b.size() == 1 ? b : QByteArray("?");
}

QString decodedOne(char byte)
{
    const auto u8 = static_cast<unsigned char>(byte);
    // A letterless byte reads as the control character of the same number; any other byte that
    // iconv refuses reads as the replacement character.
    if (withoutALetter(u8))
        return QString(QChar(char16_t(u8)));
    bool ok = false;
    const QByteArray u = throughIconv("UTF-8", "WINDOWS-1252", QByteArray(1, byte), &ok);
    return ok ? QString::fromUtf8(u) : QString(QChar(QChar::ReplacementCharacter));
}

} // namespace

class TstCp1252 : public QObject
{
    Q_OBJECT
private slots:
    void everyByteReads();
    void everyCharacterWrites();
    void surrogates_data();
    void surrogates();
    void wholeTexts();
    void bytesWithoutALetter_data();
    void bytesWithoutALetter();
    void firstUnmappable_data();
    void firstUnmappable();
};

void TstCp1252::everyByteReads()
{
    // Each byte is checked alone and then all 256 in one text, so a byte in the middle of a text
    // must read the same as it does alone.
    QByteArray all;
    QString expected;
    for (int b = 0; b < 256; ++b) {
        all += char(b);
        expected += decodedOne(char(b));
        QCOMPARE(Cp1252::decode(QByteArray(1, char(b))), decodedOne(char(b)));
    }
    QCOMPARE(Cp1252::decode(all), expected);
    QCOMPARE(Cp1252::decode(QByteArray("\x81\x8d")), QStringLiteral("\u0081\u008d"));
}

void TstCp1252::everyCharacterWrites()
{
    // Covers every 16-bit code unit except the surrogate halves, which cannot go through UTF-8
    // alone and are checked in surrogates().
    for (int u = 0; u < 0x10000; ++u) {
        if (QChar::isSurrogate(char32_t(u)))
            continue;
        const QString c{QChar(char16_t(u))};
        if (Cp1252::encode(c) != encodedOne(c))
            QFAIL(qPrintable(QStringLiteral("U+%1").arg(u, 4, 16, QLatin1Char('0'))));
    }
}

void TstCp1252::surrogates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    const QChar high(char16_t(0xd83d));
    const QChar low(char16_t(0xde00));
    // A valid pair is one character outside the page, so it becomes one ?, not two.
    QTest::newRow("a pair") << QString(high) + low + QLatin1Char('a') << QByteArray("?a");
    QTest::newRow("lone high at the end") << QStringLiteral("a") + high << QByteArray("a?");
    QTest::newRow("lone low") << QString(low) + QLatin1Char('a') << QByteArray("?a");
    QTest::newRow("lone low at the end") << QStringLiteral("a") + low << QByteArray("a?");
    // A high half without its low half is one "?", and the next character
    // keeps its place.
    QTest::newRow("high before a letter") << QString(high) + QStringLiteral("ab") << QByteArray("?ab");
    QTest::newRow("last high before letters") << QStringLiteral("x") + QChar(char16_t(0xdbff)) + QStringLiteral("yz")
                                              << QByteArray("x?yz");
    QTest::newRow("high before the euro sign") << QString(high) + QChar(char16_t(0x20ac)) << QByteArray("?\x80");
    QTest::newRow("high before a pair") << QString(high) + high + low + QLatin1Char('d') << QByteArray("??d");
    QTest::newRow("two lone highs") << QString(high) + high + QLatin1Char('b') << QByteArray("??b");
    QTest::newRow("low then high") << QString(low) + high + QLatin1Char('c') << QByteArray("??c");
}

void TstCp1252::surrogates()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TstCp1252::wholeTexts()
{
    // The euro sign, en dash, accented letters and guillemets each have a byte in the page. The
    // CJK character does not and is written as ?, so reading the bytes back gives the text with ?
    // in its place.
    const QString text = QStringLiteral("Tasso soglia \u20ac 1.234,56 \u2013 d\u00e0 \u00abok\u00bb \u4e2d \u0152uvre");
    const QByteArray bytes("Tasso soglia \x80 1.234,56 \x96 d\xe0 \xabok\xbb ? \x8cuvre");
    QCOMPARE(Cp1252::encode(text), bytes);
    QCOMPARE(Cp1252::decode(bytes), QString(text).replace(QChar(0x4e2d), QLatin1Char('?')));
    // In a 12-byte field the six characters take six bytes, and the rest of the field reads back
    // as six blanks.
    RecordBuffer r(12);
    r.setText(0, 12, QStringLiteral("Per\u00f2 \u20ac"));
    QCOMPARE(r.text(0, 12), QStringLiteral("Per\u00f2 \u20ac      "));
}

void TstCp1252::bytesWithoutALetter_data()
{
    // The five bytes to which the code page gives no letter read as the
    // control characters of the same number, as on Windows, and are written
    // back as the same bytes.
    QTest::addColumn<QByteArray>("bytes");
    for (const char b : {'\x81', '\x8d', '\x8f', '\x90', '\x9d'})
        QTest::newRow(QByteArray(1, b).toHex().constData()) << QByteArray(1, b);
}

void TstCp1252::bytesWithoutALetter()
{
    QFETCH(QByteArray, bytes);
    // The control character whose number equals the byte.
    const QChar control(char16_t(static_cast<unsigned char>(bytes.at(0))));
    QCOMPARE(Cp1252::decode(bytes), QString(control));
    QCOMPARE(Cp1252::encode(QString(control)), bytes);
    // A field read and written again keeps its bytes.
    const QByteArray field = QByteArray("ab") + bytes + QByteArray("\x80\xe0");
    RecordBuffer r(field);
    RecordBuffer again(field.size());
    again.setText(0, int(field.size()), r.text(0, int(field.size())));
    QCOMPARE(again.bytes(), field);
}

void TstCp1252::firstUnmappable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("index");
    const QChar high(char16_t(0xd83d));
    const QChar low(char16_t(0xde00));
    // Indexes count UTF-16 code units, and -1 means every character has a byte.
    QTest::newRow("empty") << QString() << qsizetype(-1);
    QTest::newRow("all in the page") << QStringLiteral("Niccolò: € 1.234,56 – «ok» \u0152\t?") << qsizetype(-1);
    QTest::newRow("bytes without a letter") << QStringLiteral("\u0081\u008d\u008f\u0090\u009d") << qsizetype(-1);
    QTest::newRow("L with stroke") << QStringLiteral("Łódź") << qsizetype(0);
    QTest::newRow("the first of two") << QStringLiteral("a ≥ b → c") << qsizetype(2);
    QTest::newRow("arrow") << QStringLiteral("saldo → 0") << qsizetype(6);
    // A pair is reported at its first half.
    QTest::newRow("a pair") << QStringLiteral("ab") + high + low << qsizetype(2);
    QTest::newRow("lone low") << QStringLiteral("€") + low + QStringLiteral("a") << qsizetype(1);
    QTest::newRow("lone high at the end") << QStringLiteral("a") + high << qsizetype(1);
}

// Where the first character stands that would be written as "?".
void TstCp1252::firstUnmappable()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, index);
    QCOMPARE(Cp1252::firstUnmappable(text), index);
    // Every character before the first unmappable one takes one byte, so its index is also the
    // byte position of its ?. With no such character, writing and then reading must return the
    // text unchanged.
    if (index >= 0)
        QCOMPARE(Cp1252::encode(text).at(index), '?');
    else
        QCOMPARE(Cp1252::decode(Cp1252::encode(text)), text);
}

// The test needs no QApplication, so it runs without one.
QTEST_APPLESS_MAIN(TstCp1252)
#include "tst_cp1252.moc"
