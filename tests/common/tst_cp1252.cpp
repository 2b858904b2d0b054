#include "common/Cp1252.h"
#include "common/RecordBuffer.h"

#include <QtTest>

#include <iconv.h>

namespace {

// One character (or one byte) at a time through a converter of its own, as
// the record files have always been converted.
QByteArray throughIconv(const char *to, const char *from, const QByteArray &in, bool *ok)
{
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
    out = QByteArray(buf, qsizetype(dst - buf));
    iconv_close(cd);
    return out;
}

QByteArray encodedOne(const QString &character)
{
    bool ok = false;
    const QByteArray b = throughIconv("WINDOWS-1252", "UTF-8", character.toUtf8(), &ok);
    return ok && b.size() == 1 ? b : QByteArray("?");
}

QString decodedOne(char byte)
{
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
};

void TstCp1252::everyByteReads()
{
    QByteArray all;
    QString expected;
    for (int b = 0; b < 256; ++b) {
        all += char(b);
        expected += decodedOne(char(b));
        QCOMPARE(Cp1252::decode(QByteArray(1, char(b))), decodedOne(char(b)));
    }
    QCOMPARE(Cp1252::decode(all), expected);
    QCOMPARE(Cp1252::decode(QByteArray("\x81\x8d")), QString(2, QChar(QChar::ReplacementCharacter)));
}

void TstCp1252::everyCharacterWrites()
{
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
    QTest::newRow("a pair") << QString(high) + low + QLatin1Char('a') << QByteArray("?a");
    QTest::newRow("lone high at the end") << QStringLiteral("a") + high << QByteArray("a?");
    QTest::newRow("lone low") << QString(low) + QLatin1Char('a') << QByteArray("?a");
    // A high half takes the next character with it, whatever it is.
    QTest::newRow("high before a letter") << QString(high) + QStringLiteral("ab") << QByteArray("?b");
}

void TstCp1252::surrogates()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(Cp1252::encode(text), bytes);
}

void TstCp1252::wholeTexts()
{
    const QString text = QStringLiteral("Tasso soglia \u20ac 1.234,56 \u2013 d\u00e0 \u00abok\u00bb \u4e2d \u0152uvre");
    const QByteArray bytes("Tasso soglia \x80 1.234,56 \x96 d\xe0 \xabok\xbb ? \x8cuvre");
    QCOMPARE(Cp1252::encode(text), bytes);
    QCOMPARE(Cp1252::decode(bytes), QString(text).replace(QChar(0x4e2d), QLatin1Char('?')));
    RecordBuffer r(12);
    r.setText(0, 12, QStringLiteral("Per\u00f2 \u20ac"));
    QCOMPARE(r.text(0, 12), QStringLiteral("Per\u00f2 \u20ac      "));
}

QTEST_APPLESS_MAIN(TstCp1252)
#include "tst_cp1252.moc"
