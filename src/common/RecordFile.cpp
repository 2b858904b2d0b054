#include "RecordFile.h"

#include "SalvaIntero.h"
#include "StepFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions OwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

std::string notRegular(const QString &path)
{
    return QStringLiteral("\"%1\" non è un file ordinario").arg(QDir::toNativeSeparators(path)).toStdString();
}

} // namespace

RecordFile::RecordFile(const QString &folder, const QString &name, int recordLength, bool ownerOnly)
    : folder_(folder), name_(name), length_(recordLength), ownerOnly_(ownerOnly)
{
}

QString RecordFile::resolve(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact;
    // A regular file wins over anything else of the same name.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    QString special;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (QFileInfo(dir.filePath(entry)).isFile())
            return dir.filePath(entry);
        if (special.isEmpty())
            special = dir.filePath(entry);
    }
    return (special.isEmpty() || QFileInfo::exists(exact)) ? exact : special;
}

bool RecordFile::isSpecial() const
{
    const QFileInfo info(path());
    return info.exists() && !info.isFile();
}

QString RecordFile::path() const
{
    return resolve(folder_, name_);
}

void RecordFile::ensureExists() const
{
    ensureExistsAt(path());
}

void RecordFile::ensureExistsAt(const QString &p) const
{
    const QFileInfo info(p);
    if (info.isFile())
        return;
    if (info.exists())
        throw StepFailure(notRegular(p));
    QFile f(p);
    const bool made = ownerOnly_ ? f.open(QIODevice::WriteOnly, OwnerOnly) : f.open(QIODevice::WriteOnly);
    if (!made)
        throw StepFailure("cannot create " + p.toStdString());
}

int RecordFile::recordCount() const
{
    const QFileInfo info(path());
    return info.isFile() ? int(info.size() / length_) : 0;
}

QByteArray RecordFile::read(int n) const
{
    if (n < 1)
        throw StepFailure("bad record number");
    // Looked up once: the name may need a search of the folder.
    const QString p = path();
    ensureExistsAt(p);
    QFile f(p);
    if (!f.open(QIODevice::ReadOnly))
        throw StepFailure("cannot open " + f.fileName().toStdString());
    QByteArray rec(length_, '\0');
    const qint64 offset = qint64(n - 1) * length_;
    if (offset < f.size()) {
        if (!f.seek(offset))
            throw StepFailure("cannot read " + f.fileName().toStdString());
        const QByteArray got = f.read(length_);
        rec.replace(0, got.size(), got);
    }
    return rec;
}

void RecordFile::write(int n, const QByteArray &record) const
{
    if (n < 1 || record.size() != length_)
        throw StepFailure("bad record");
    // Looked up once: the name may need a search of the folder.
    const QString p = path();
    ensureExistsAt(p);
    QFile f(p);
    if (!f.open(QIODevice::ReadWrite))
        throw StepFailure("cannot open " + f.fileName().toStdString());
    const qint64 offset = qint64(n - 1) * length_;
    if (f.size() < offset && !f.resize(offset))
        throw StepFailure("cannot write " + f.fileName().toStdString());
    if (!f.seek(offset) || f.write(record) != record.size() || !f.flush())
        throw StepFailure("cannot write " + f.fileName().toStdString());
    if (ownerOnly_ && !f.setPermissions(OwnerOnly))
        throw StepFailure("cannot protect " + f.fileName().toStdString());
}

void RecordFile::replace(int n, const QByteArray &record) const
{
    if (n < 1 || record.size() != length_)
        throw StepFailure("bad record");
    const QString p = path();
    const QFileInfo info(p);
    if (info.exists() && !info.isFile())
        throw StepFailure(notRegular(p));

    // The whole new content: the old bytes with the record in place.
    QByteArray content;
    if (info.exists()) {
        QFile old(p);
        if (!old.open(QIODevice::ReadOnly))
            throw StepFailure(old.errorString().toStdString());
        content = old.readAll();
        if (old.error() != QFileDevice::NoError)
            throw StepFailure(old.errorString().toStdString());
    }
    const qint64 offset = qint64(n - 1) * length_;
    if (content.size() < offset + length_)
        content.append(QByteArray(offset + length_ - content.size(), '\0'));
    content.replace(offset, length_, record);

    std::optional<QFileDevice::Permissions> permessi;
    if (ownerOnly_)
        permessi = OwnerOnly;
    else if (info.exists() && info.permissions())
        permessi = info.permissions();
    QString errore;
    if (!salvaIntero(p, content, &errore, permessi))
        throw StepFailure(errore.toStdString());
}

void RecordFile::truncate(qint64 size) const
{
    if (isSpecial())
        throw StepFailure(notRegular(path()));
    QFile f(path());
    if (!f.resize(size))
        throw StepFailure("cannot truncate " + f.fileName().toStdString());
}

qint64 RecordFile::size() const
{
    const QFileInfo info(path());
    return info.isFile() ? info.size() : 0;
}
