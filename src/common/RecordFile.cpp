#include "RecordFile.h"

#include "StepFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

RecordFile::RecordFile(const QString &folder, const QString &name, int recordLength)
    : folder_(folder), name_(name), length_(recordLength)
{
}

QString RecordFile::resolve(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    const QString exact = dir.filePath(name);
    if (QFileInfo(exact).isFile())
        return exact;
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return exact;
}

QString RecordFile::path() const
{
    return resolve(folder_, name_);
}

void RecordFile::ensureExists() const
{
    const QString p = path();
    if (QFileInfo(p).isFile())
        return;
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly))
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
    ensureExists();
    QFile f(path());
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
    ensureExists();
    QFile f(path());
    if (!f.open(QIODevice::ReadWrite))
        throw StepFailure("cannot open " + f.fileName().toStdString());
    const qint64 offset = qint64(n - 1) * length_;
    if (f.size() < offset && !f.resize(offset))
        throw StepFailure("cannot write " + f.fileName().toStdString());
    if (!f.seek(offset) || f.write(record) != record.size() || !f.flush())
        throw StepFailure("cannot write " + f.fileName().toStdString());
}

void RecordFile::truncate(qint64 size) const
{
    QFile f(path());
    if (!f.resize(size))
        throw StepFailure("cannot truncate " + f.fileName().toStdString());
}

qint64 RecordFile::size() const
{
    const QFileInfo info(path());
    return info.isFile() ? info.size() : 0;
}
