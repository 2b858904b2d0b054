/*
 * Keeps the table of rates in memory and in step with its two record files, whose records are
 * numbered from 1 like the table's slots. LeggiTassi loads the count and then that many rate
 * records. aggiungiPeriodo writes the rate record before the count, and if either write fails it
 * puts the rate file back, so memory changes only after both writes succeed. riscriviPeriodo
 * rewrites one record in place. Each file operation runs inside Step::run, and a false result from
 * it stops the method.
 */
#include "RateTable.h"

#include "common/RecordBuffer.h"
#include "common/RecordFile.h"
#include "common/Step.h"

#include <algorithm>

namespace {

RecordFile rateFile(const QString &folder)
{
    return RecordFile(folder, QString::fromLatin1(RateTable::RateFileName), RecTassi::Length);
}

RecordFile countFile(const QString &folder)
{
    // The count file has 2-byte records, and record 1 holds the count as a 16-bit integer built by
    // countRecord.
    return RecordFile(folder, QString::fromLatin1(RateTable::CountFileName), 2);
}

QByteArray countRecord(qint16 n)
{
    RecordBuffer b(2);
    b.setInt16(0, n);
    return b.bytes();
}

} // namespace

RateTable &RateTable::instance()
{
    static RateTable table;
    return table;
}

void RateTable::reset()
{
    TabTassi.fill(RecTassi());
    NumTassi = 0;
    RecCorrente = 0;
}

void RateTable::LeggiTassi(const QString &folder)
{
    const RecordFile counts = countFile(folder);
    const RecordFile rates = rateFile(folder);
    // These results are not checked: a file that still cannot be opened makes the reads below
    // fail, and the method then returns.
    Step::run([&] { counts.ensureExists(); });
    Step::run([&] { rates.ensureExists(); });

    qint16 count = NumTassi;
    if (!Step::run([&] { count = RecordBuffer(counts.read(1)).int16(0); }))
        return;
    int records = 0;
    if (!Step::run([&] {
            rates.ensureExists();
            records = rates.recordCount();
        }))
        return;
    // For example, a count of 5 over a file of 3 whole records gives 3, a count of -2 gives 0, and
    // a count of 300 over 300 records gives 200.
    const int n = std::clamp(std::min<int>(count, records), 0, MaxPeriodi);
    // A rate file that cannot be opened leaves the table as it was, count
    // included.
    if (n > 0 && !Step::run([&] { rates.read(1); }))
        return;
    NumTassi = qint16(n);
    // NumTassi is set before the loop, so a record whose read fails keeps the value its slot held
    // before.
    for (int k = 1; k <= n; ++k)
        Step::run([&] { TabTassi[std::size_t(k)] = RecTassi::fromBytes(rates.read(k)); });
}

int RateTable::CercaPeriodo(const QString &key) const
{
    // The bound on MaxPeriodi keeps the index inside the array even if the public NumTassi was set
    // above 200.
    for (int k = 1; k <= NumTassi && k <= MaxPeriodi; ++k) {
        if (TabTassi[std::size_t(k)].periodo() == key)
            return k;
    }
    return 0;
}

RateTable::Esito RateTable::aggiungiPeriodo(const QString &folder, const RecTassi &period)
{
    // A negative count is refused as well, because k would then not be a valid slot.
    if (NumTassi >= MaxPeriodi || NumTassi < 0)
        return Esito::TabellaPiena;
    const qint16 k = qint16(NumTassi + 1);
    RecTassi rec = period;
    rec.NumRec = k;

    const RecordFile rates = rateFile(folder);
    const RecordFile counts = countFile(folder);
    qint64 rateSize = 0;
    QByteArray oldRecord;
    // The old size and old record k are taken before any write, because undo needs them to restore
    // the file.
    if (!Step::run([&] {
            rateSize = rates.size();
            oldRecord = rates.read(k);
        }))
        return Esito::ScritturaFallita;
    // With k = 4 and 67-byte records, a file of at least 268 bytes already held a record 4, and
    // undo writes that record back.
    const bool hadRecord = rateSize >= qint64(k) * RecTassi::Length;
    // Puts the rate file back as it was when a write fails.
    auto undo = [&] {
        Step::run([&] {
            if (hadRecord)
                rates.write(k, oldRecord);
            // Truncating to the old size removes a record that was appended past the old end of
            // the file.
            rates.truncate(rateSize);
        });
    };
    if (!Step::run([&] { rates.write(k, rec.toBytes()); })) {
        undo();
        return Esito::ScritturaFallita;
    }
    // The count is written only after the record. If this write fails, the count file keeps the
    // old count and undo restores the rate file.
    if (!Step::run([&] { counts.write(1, countRecord(k)); })) {
        undo();
        return Esito::ScritturaFallita;
    }
    TabTassi[std::size_t(k)] = rec;
    NumTassi = k;
    return Esito::Ok;
}

RateTable::Esito RateTable::riscriviPeriodo(const QString &folder, int k, const RecTassi &period)
{
    // Only an existing period can be rewritten, so an index outside 1..NumTassi fails without
    // touching the file.
    if (k < 1 || k > NumTassi || k > MaxPeriodi)
        return Esito::ScritturaFallita;
    const RecordFile rates = rateFile(folder);
    if (!Step::run([&] { rates.write(k, period.toBytes()); }))
        return Esito::ScritturaFallita;
    TabTassi[std::size_t(k)] = period;
    return Esito::Ok;
}

QString RateTable::messaggio(Esito esito)
{
    switch (esito) {
    case Esito::Ok:
        return QString();
    case Esito::TabellaPiena:
        return QStringLiteral("La tabella dei tassi è piena: non si possono memorizzare più di 200 periodi.\n"
                              "Il periodo non è stato memorizzato.");
    case Esito::ScritturaFallita:
        return QStringLiteral("Impossibile scrivere l'archivio dei tassi.\n"
                              "Il periodo non è stato memorizzato.");
    }
    // Reached only for a value outside the enum's three cases.
    return QString();
}
