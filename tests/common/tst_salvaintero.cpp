/*
 * Checks salvaIntero, which writes a byte array to a path, returns whether it worked, and can fill
 * an error text and take permissions for the written file. The cases cover a first write,
 * replacing a file with shorter and with empty content, and leaving no other file beside it. They
 * also cover the given permissions landing on the file, and a failed write that reports an error
 * and leaves what stood at the path as it was.
 */
#include "common/SalvaIntero.h"

#include <QtTest>

class TstSalvaIntero : public QObject
{
    Q_OBJECT
private slots:
    void writesNewAndReplacesOld();
    void givenPermissionsOnTheNewCopy();
    void failureLeavesOldFileWhole();

private:
    // A file that cannot be opened yields a marker text rather than an empty array, so a failed
    // open can never pass for the empty content the last write expects.
    static QByteArray contentOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
};

void TstSalvaIntero::writesNewAndReplacesOld()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    QString errore = QStringLiteral("untouched");
    QVERIFY(salvaIntero(path, QByteArray("first\r\n"), &errore));
    QCOMPARE(contentOf(path), QByteArray("first\r\n"));
    QVERIFY(salvaIntero(path, QByteArray("2"), &errore));
    QCOMPARE(contentOf(path), QByteArray("2"));
    QVERIFY(salvaIntero(path, QByteArray()));
    QCOMPARE(contentOf(path), QByteArray());
    // Nothing is left beside the file.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.dat")});
}

void TstSalvaIntero::givenPermissionsOnTheNewCopy()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.dat");
    QVERIFY(salvaIntero(path, QByteArray("x")));
    // Read access for others is added to the existing file, so the next save can be seen to give
    // the new copy only the permissions passed in.
    QVERIFY(QFile::setPermissions(path, QFileInfo(path).permissions() | QFileDevice::ReadOther));
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QVERIFY(salvaIntero(path, QByteArray("y"), nullptr, ownerOnly));
    QCOMPARE(contentOf(path), QByteArray("y"));
    QCOMPARE(QFileInfo(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup | QFileDevice::ReadOwner
                                              | QFileDevice::WriteOwner),
             QFileDevice::Permissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

void TstSalvaIntero::failureLeavesOldFileWhole()
{
    QTemporaryDir dir;
    // A folder that does not exist: nothing can be written there.
    QString errore;
    QVERIFY(!salvaIntero(dir.filePath("missing/a.dat"), QByteArray("x"), &errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(!QFileInfo::exists(dir.filePath("missing")));

    // A folder in the file's place is not overwritten.
    const QString folder = dir.filePath("b.dat");
    QVERIFY(QDir().mkdir(folder));
    errore.clear();
    QVERIFY(!salvaIntero(folder, QByteArray("x"), &errore));
    QVERIFY(!errore.isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
}

QTEST_GUILESS_MAIN(TstSalvaIntero)
#include "tst_salvaintero.moc"
