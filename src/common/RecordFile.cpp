#include "RecordFile.h"

#include "FileOrdinario.h"
#include "StepFailure.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t OwnerOnly = S_IRUSR | S_IWUSR;

using Kind = FileOrdinario::Tipo;

QString notRegular(const QString &path)
{
    return QStringLiteral("\"%1\" non è un file ordinario").arg(QDir::toNativeSeparators(path));
}

// The same reason for a message that names the file already.
QString notRegular()
{
    return QStringLiteral("non è un file ordinario");
}

[[noreturn]] void fail(const QString &why)
{
    throw StepFailure(why.toStdString());
}

// What stands at the path itself: a link is not followed, and counts as
// something other than a regular file, whatever it points to.
Kind kindOf(const QString &path)
{
    return FileOrdinario::tipo(path, FileOrdinario::Collegamento::Rifiuta);
}

// An open file descriptor, closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd_; }
    // Closes it now, and says whether the system took the close well.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens an existing regular file without following a link and without
// waiting on a pipe, with the `flags` of FileOrdinario::apri.
FileOrdinario::Apertura openRegular(const QString &path, int flags)
{
    return FileOrdinario::apri(path, flags, FileOrdinario::Collegamento::Rifiuta);
}

// The same as a step: anything but a regular file, and a failure, throws.
int openRegularStep(const QString &path, int flags)
{
    const FileOrdinario::Apertura a = openRegular(path, flags);
    if (a.nonOrdinario)
        fail(notRegular(path));
    if (a.fd < 0)
        fail(FileOrdinario::motivo(a.errore));
    return a.fd;
}

// Writes the whole of `data` at `offset`: 0, or the system's error.
int writeAll(int fd, const char *data, qint64 length, off_t offset)
{
    while (length > 0) {
        const ssize_t done = ::pwrite(fd, data, std::size_t(length), offset);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return done < 0 ? errno : EIO;
        data += done;
        length -= done;
        offset += done;
    }
    return 0;
}

// Copies the bytes from `at` to `end` of `from` into the same place of `to`:
// 0, or the system's error; `cut` tells that the source ended before. The
// system copies them itself where it can, else they go through a buffer of
// fixed size.
int copyRange(int from, int to, off_t at, off_t end, std::vector<char> &buffer, bool &cut)
{
    bool bySystem = true;
    while (at < end) {
        const std::size_t want = std::size_t(end - at);
        ssize_t done = -1;
        if (bySystem) {
            off64_t in = at;
            off64_t out = at;
            done = ::copy_file_range(from, &in, to, &out, want, 0);
            if (done < 0 && (errno == ENOSYS || errno == EXDEV || errno == EINVAL || errno == EOPNOTSUPP
                             || errno == EBADF || errno == EPERM)) {
                bySystem = false; // not between these two files: by hand
                continue;
            }
        } else {
            if (buffer.empty())
                buffer.resize(std::size_t(1) << 20);
            done = ::pread(from, buffer.data(), std::min(want, buffer.size()), at);
            if (done > 0) {
                if (const int error = writeAll(to, buffer.data(), done, at))
                    return error;
            }
        }
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0) {
            cut = true; // the file was cut meanwhile
            return 0;
        }
        at += done;
    }
    return 0;
}

// Copies the first `size` bytes of `from` into `to`, a piece at a time, so
// that a file of any length costs the same small memory; the holes of a
// sparse file are not read and stay holes in the copy. 0, or the system's
// error.
int copyContent(int from, int to, off_t size)
{
    std::vector<char> buffer;
    off_t at = 0;
    while (at < size) {
        off_t data = ::lseek(from, at, SEEK_DATA);
        off_t hole = size;
        if (data < 0) {
            if (errno == ENXIO)
                break; // only a hole is left
            data = at; // holes unknown to the file system: copy it all
        } else {
            hole = std::min<off_t>(size, std::max<off_t>(data, ::lseek(from, data, SEEK_HOLE)));
            if (hole <= data)
                hole = size;
        }
        if (data >= size)
            break;
        bool cut = false;
        if (const int error = copyRange(from, to, data, hole, buffer, cut))
            return error;
        if (cut)
            break;
        at = hole;
    }
    return ::ftruncate(to, size) != 0 ? errno : 0;
}

mode_t currentUmask()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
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
    const Kind exactKind = kindOf(exact);
    if (exactKind == Kind::Ordinario)
        return exact;
    // A regular file wins over anything else of the same name.
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    QString special;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const Kind kind = kindOf(dir.filePath(entry));
        if (kind == Kind::Ordinario)
            return dir.filePath(entry);
        if (kind == Kind::Altro && special.isEmpty())
            special = dir.filePath(entry);
    }
    return (special.isEmpty() || exactKind != Kind::Mancante) ? exact : special;
}

bool RecordFile::isSpecial() const
{
    return kindOf(path()) == Kind::Altro;
}

QString RecordFile::nonUsabile(const QString &path)
{
    return QStringLiteral("\"%1\" non è un file ordinario (è una cartella, un collegamento simbolico, una pipe o "
                          "un dispositivo) e non può essere usato come file di dati")
        .arg(QDir::toNativeSeparators(path));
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
    switch (kindOf(p)) {
    case Kind::Ordinario:
        return;
    case Kind::Altro:
        fail(notRegular(p));
    case Kind::Mancante:
        break;
    }
    // Created only where nothing stands, not even a link that points
    // nowhere: the file is made in the folder itself or not at all.
    const int fd = ::open(QFile::encodeName(p).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          ownerOnly_ ? OwnerOnly : mode_t(0666));
    if (fd < 0) {
        const int error = errno;
        if (error == EEXIST && kindOf(p) == Kind::Ordinario)
            return; // made by someone else meanwhile
        if (error == EEXIST || error == ELOOP)
            fail(notRegular(p));
        fail(QStringLiteral("cannot create %1: %2").arg(p, FileOrdinario::motivo(error)));
    }
    ::close(fd);
}

int RecordFile::recordCount() const
{
    return int(size() / length_);
}

QByteArray RecordFile::read(int n) const
{
    if (n < 1)
        throw StepFailure("bad record number");
    // Looked up once: the name may need a search of the folder.
    const QString p = path();
    ensureExistsAt(p);
    const Descriptor f(openRegularStep(p, O_RDONLY));
    QByteArray rec(length_, '\0');
    const off_t offset = off_t(n - 1) * length_;
    qint64 got = 0;
    while (got < length_) {
        const ssize_t r = ::pread(f.get(), rec.data() + got, std::size_t(length_ - got), offset + got);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0)
            fail(QStringLiteral("cannot read %1: %2").arg(p, FileOrdinario::motivo(errno)));
        if (r == 0)
            break; // past the end: zeros
        got += r;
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
    const Descriptor f(openRegularStep(p, O_RDWR));
    const off_t offset = off_t(n - 1) * length_;
    struct stat st {};
    int error = ::fstat(f.get(), &st) != 0 ? errno : 0;
    if (error == 0 && st.st_size < offset && ::ftruncate(f.get(), offset) != 0)
        error = errno;
    if (error == 0)
        error = writeAll(f.get(), record.constData(), record.size(), offset);
    if (error != 0)
        fail(QStringLiteral("cannot write %1: %2").arg(p, FileOrdinario::motivo(error)));
    if (ownerOnly_ && ::fchmod(f.get(), OwnerOnly) != 0)
        fail(QStringLiteral("cannot protect %1").arg(p));
}

EsitoFile RecordFile::tryReplace(int n, const QByteArray &record) const
{
    if (n < 1 || record.size() != length_)
        return EsitoFile::fallito(QStringLiteral("il record da scrivere non è valido"));
    const QString p = path();
    const Kind kind = kindOf(p);
    if (kind == Kind::Altro)
        return EsitoFile::fallito(notRegular());

    FileOrdinario::Apertura a;
    if (kind == Kind::Ordinario) {
        a = openRegular(p, O_RDONLY);
        if (a.nonOrdinario)
            return EsitoFile::fallito(notRegular());
        if (a.fd < 0)
            return EsitoFile::fallito(FileOrdinario::motivo(a.errore));
    }
    const Descriptor old(a.fd);
    off_t oldSize = 0;
    mode_t mode = ownerOnly_ ? OwnerOnly : (0666 & ~currentUmask());
    if (old.get() >= 0) {
        struct stat st {};
        if (::fstat(old.get(), &st) != 0)
            return EsitoFile::fallito(FileOrdinario::motivo(errno));
        oldSize = st.st_size;
        // The new copy keeps the access rights of the file it replaces.
        if (!ownerOnly_ && (st.st_mode & 07777) != 0)
            mode = st.st_mode & 07777;
    }

    // The new copy, hidden beside the file, made where nothing stands.
    const QFileInfo info(p);
    QByteArray temporary = QFile::encodeName(info.dir().filePath(QLatin1Char('.') + info.fileName()))
        + QByteArrayLiteral(".salva.XXXXXX");
    Descriptor copy(::mkostemp(temporary.data(), O_CLOEXEC));
    if (copy.get() < 0)
        return EsitoFile::fallito(FileOrdinario::motivo(errno));
    // The old bytes, then the record in its place; a gap before it reads as
    // zeros.
    int error = old.get() >= 0 ? copyContent(old.get(), copy.get(), oldSize) : 0;
    if (error == 0)
        error = writeAll(copy.get(), record.constData(), record.size(), off_t(n - 1) * length_);
    if (error == 0 && (::fchmod(copy.get(), mode) != 0 || ::fsync(copy.get()) != 0 || !copy.close()))
        error = errno;
    // The name itself is replaced: a link put there meanwhile would be
    // replaced too, never written through.
    if (error == 0 && ::rename(temporary.constData(), QFile::encodeName(p).constData()) != 0)
        error = errno;
    if (error != 0) {
        copy.close();
        ::unlink(temporary.constData());
        return EsitoFile::fallito(FileOrdinario::motivo(error));
    }
    return EsitoFile::riuscito();
}

void RecordFile::truncate(qint64 size) const
{
    const QString p = path();
    if (kindOf(p) == Kind::Altro)
        fail(notRegular(p));
    const Descriptor f(openRegularStep(p, O_WRONLY));
    if (::ftruncate(f.get(), off_t(size)) != 0)
        fail(QStringLiteral("cannot truncate %1: %2").arg(p, FileOrdinario::motivo(errno)));
}

qint64 RecordFile::size() const
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path()).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return 0;
    return st.st_size;
}

void RecordFile::tighten() const
{
    const FileOrdinario::Apertura a = openRegular(path(), O_RDONLY);
    if (a.fd < 0)
        return;
    const Descriptor f(a.fd);
    struct stat st {};
    // A file with another name elsewhere (a hard link) may be someone
    // else's use of it: its rights are not this program's to change.
    if (::fstat(f.get(), &st) != 0 || st.st_uid != ::geteuid() || st.st_nlink != 1)
        return;
    if (st.st_mode & (S_IRWXG | S_IRWXO))
        ::fchmod(f.get(), st.st_mode & S_IRWXU);
}
