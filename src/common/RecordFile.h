#pragma once

#include <QByteArray>
#include <QString>

// A file of fixed-length records opened for access by record number, as the
// data files of the program are: record 1 starts at offset 0, no header.
// Every call opens the file, does its one thing and closes it again.
//
// The file is looked up in its folder without regard to case, so that
// "NtassiU.DAT" and "NtassiU.dat" are one file; a file that does not exist
// yet is created under the name as given.
//
// Failures (a folder that cannot be read, a file that cannot be created or
// written) throw StepFailure.
class RecordFile
{
public:
    RecordFile(const QString &folder, const QString &name, int recordLength);

    // The path of the file: an existing file whose name matches without
    // regard to case, or folder + name as given.
    QString path() const;

    // Creates the file empty when it does not exist.
    void ensureExists() const;

    // The number of whole records the file holds (0 when it does not exist).
    int recordCount() const;

    // Record n (from 1). A record past the end of the file, or the missing
    // tail of a short last record, reads as zero bytes. Creates a missing file.
    QByteArray read(int n) const;

    // Writes record n (from 1); a gap before it is filled with zero bytes.
    // Creates a missing file. Bytes outside the record stay as they were.
    void write(int n, const QByteArray &record) const;

    // Cuts the file back to the given number of bytes (used to undo a write).
    void truncate(qint64 size) const;
    qint64 size() const;

    static QString resolve(const QString &folder, const QString &name);

private:
    QString folder_;
    QString name_;
    int length_;
};
