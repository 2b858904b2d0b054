#pragma once

#include "EsitoFile.h"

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
// Only regular files are data files: a folder, a named pipe, a device or a
// symbolic link that bears the name is never opened (a pipe would block the
// program, a link would lead out of the folder), and every operation on it
// fails as on a file that cannot be read. A missing file is created only
// where nothing stands, not through a link that points nowhere.
//
// A file kept for its owner only (ownerOnly) is created readable and
// writable by its owner alone, and an existing one is tightened so whenever
// it is written.
//
// Failures (a folder that cannot be read, a file that cannot be created or
// written, a name that is not a regular file) throw StepFailure, except
// tryReplace's, which the settings dialog shows to the user.
class RecordFile
{
public:
    RecordFile(const QString &folder, const QString &name, int recordLength, bool ownerOnly = false);

    // The path of the file: an existing file whose name matches without
    // regard to case, or folder + name as given.
    QString path() const;

    // Creates the file empty when it does not exist.
    void ensureExists() const;

    // True when the name is taken by something that is not a regular file.
    bool isSpecial() const;
    // The sentence that names such a file in the messages that say it is
    // left alone.
    static QString nonUsabile(const QString &path);

    // The number of whole records the file holds (0 when it does not exist).
    int recordCount() const;

    // Record n (from 1). A record past the end of the file, or the missing
    // tail of a short last record, reads as zero bytes. Creates a missing file.
    QByteArray read(int n) const;

    // Writes record n (from 1); a gap before it is filled with zero bytes.
    // Creates a missing file. Bytes outside the record stay as they were.
    void write(int n, const QByteArray &record) const;

    // Writes record n as write() does, into a new copy of the file that then
    // takes the place of the old one: the file holds the old record or the
    // new one, never part of either. The bytes around the record are copied
    // a piece at a time, so a file of any length costs little memory, and
    // the holes of a sparse file stay holes. A failure says why in words
    // for the user: the system's reason, or that the name is not a regular
    // file; the reason does not name the file, which the message that shows
    // it names already.
    EsitoFile tryReplace(int n, const QByteArray &record) const;

    // Takes away every access of others (group and the rest) from the file
    // when it is a regular file of the user's own with this one name (no
    // hard link to it); anything else, and a failure, is left quietly as it
    // is.
    void tighten() const;

    // Cuts the file back to the given number of bytes (used to undo a write).
    void truncate(qint64 size) const;
    qint64 size() const;

    static QString resolve(const QString &folder, const QString &name);

private:
    void ensureExistsAt(const QString &path) const;

    QString folder_;
    QString name_;
    int length_;
    bool ownerOnly_;
};
