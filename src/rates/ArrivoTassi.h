#pragma once

#include <QString>

// A downloaded rate set on its way in: the rate file and the count file are
// fetched under temporary names in the data folder, checked as a pair, and
// only then put in place of the old pair. Whatever fails, the old pair stays
// as it was; the temporary files are removed when the object goes.
class ArrivoTassi
{
public:
    explicit ArrivoTassi(const QString &cartella);
    ~ArrivoTassi();
    ArrivoTassi(const ArrivoTassi &) = delete;
    ArrivoTassi &operator=(const ArrivoTassi &) = delete;

    // The temporary files to fetch into; empty when they could not be made
    // (then errore() says why).
    QString fileTassi() const { return tassi_; }
    QString fileConteggio() const { return conteggio_; }

    // Whether the count file holds a count whose records the rate file
    // holds exactly, and the rate table can take them all: at least one
    // period and no more than the table holds.
    bool coppiaValida();

    // Puts both files in place of the old pair; on failure the old pair is
    // put back as it was. Where the name of either file of the old pair is
    // borne by something other than a regular file (a folder, a symbolic
    // link, a pipe, a device), nothing is replaced and errore() names it.
    bool sostituisci();

    QString errore() const { return errore_; }

    // Removes from the folder the temporary files that a download cut short
    // (the program ended during a transfer) left behind: regular files only,
    // by the hidden names this class gives them.
    static void rimuoviAvanzi(const QString &cartella);

private:
    QString cartella_;
    QString tassi_;
    QString conteggio_;
    QString errore_;
};
