#pragma once

#include "RecTassi.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The table of quarterly rates, once in memory for the whole run and shared
// by the rate-table window and the calculation window, with its two files in
// the data folder: "NtassiU.dat" (one 67-byte record a period, in the order
// the periods were first entered) and "NRectassiU.dat" (record 1: the count).
class RateTable
{
public:
    static constexpr int MaxPeriodi = 200;
    static constexpr const char *RateFileName = "NtassiU.dat";
    static constexpr const char *CountFileName = "NRectassiU.dat";

    enum class Esito { Ok, TabellaPiena, ScritturaFallita };

    static RateTable &instance();
    // Back to the state at program start (tests use it).
    void reset();

    std::array<RecTassi, MaxPeriodi + 1> TabTassi{}; // element 0 holds no period
    qint16 NumTassi = 0;
    qint16 RecCorrente = 0;

    // Reads the count, then records 1 to the count into the table. Missing
    // files are created empty. The count is cut to the whole records the
    // rate file holds and to 200; a count below 1 gives an empty table.
    // A file that cannot be opened leaves the table as it was.
    void LeggiTassi(const QString &folder);

    // The lowest index whose trimmed key equals `key`, 0 when none.
    int CercaPeriodo(const QString &key) const;

    // Appends a period: writes it as record NumTassi + 1 of the rate file,
    // then the new count; only when both are written does it enter the table
    // (NumRec set to its index). A full table or a failed write leaves the
    // table and both files as they were.
    Esito aggiungiPeriodo(const QString &folder, const RecTassi &period);

    // Rewrites period k (1..NumTassi) in place; the table takes the new
    // values only when the record is written. The count file is not touched.
    Esito riscriviPeriodo(const QString &folder, int k, const RecTassi &period);

    // What the windows tell the user when a save is refused.
    static QString messaggio(Esito esito);

private:
    RateTable() = default;
};
