#pragma once

#include "RecImposta.h"
#include "RecOpzStampa.h"
#include "common/EsitoFile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

// The program-wide values and helpers every window reads: the data and report
// folders, the amount format, the settings and print-options records with
// their files, the file and window tests and the leap-year test.
class MainModule
{
public:
    static MainModule &instance();
    // Back to the state at program start, as the members' initialisers give
    // it (tests use it).
    void reset();

    QString PercorsoDati;
    QString PercorsoReport;
    QString FormatoImporti;
    // Until a file is read, and when it cannot be read, the records hold
    // what a file never written stands for: the settings dialog's design
    // values, not zeros.
    RecImposta Imposta = RecImposta::maiScritto();
    RecOpzStampa OpzStampa = RecOpzStampa::maiScritto();

    // The folder of the data files, with a trailing separator: VRN_DATA_DIR
    // when set, else the program's folder when it can be written, else the
    // user's application-data folder.
    static QString cartellaDati();

    // Both folders set to cartellaDati().
    void impostaPercorsi();

    // Read record 1 of the file into the instance; a missing file is created
    // empty. A file that holds nothing (never written by a save) gives the
    // settings dialog's design values (RecImposta::maiScritto(),
    // RecOpzStampa::maiScritto()); a short file gives zeros for what is
    // missing, and a record that holds zeros gives zeros. Throws StepFailure
    // when the file cannot be read (not a regular file, no access, an error
    // of the system); the instance then keeps what it held, which at start-up
    // is those design values. "Imposta.DAT", when the user owns it, is first
    // made readable by its owner only.
    void leggiOpzStampa();
    void leggiImposta();
    // Write the whole instance as record 1, the file replaced at once so
    // that it never holds half a record; "Imposta.DAT" is kept for its owner
    // only. A failure leaves the file as it was and says why, in words for
    // the user (the system's reason, or that the name is not a regular file).
    EsitoFile salvaOpzStampa() const;
    EsitoFile salvaImposta() const;
    // The paths of the two files, as the reads and writes find them.
    QString percorsoImposta() const;
    QString percorsoOpzStampa() const;

    // The choice of FormatoImporti from Decimali: 0 to 4 decimals; any other
    // value leaves the format as it was.
    void scegliFormatoImporti();

    void MemorizzaPassword(const QString &password);
    bool PasswordValida(const QString &typed) const;
    // The password of a save that leaves the password box empty: a stored
    // hash stays as it is (a clear text beside it becomes blanks); the clear
    // password of an old record (the empty password for a field never
    // written) is stored hashed, so that the record written next holds no
    // readable password. Throws StepFailure when no hash can be made.
    void conservaPassword();

    static bool EsisteFile(const QString &percorso);
    static bool VerificaFile(const QString &percorso);
    static bool Bisestile(int anno);
    // A year given as text (" 2024"); throws StepFailure when it is no number.
    static bool Bisestile(const QString &anno);

    // Loaded windows: the window layer registers each window when it loads
    // and removes it when it closes.
    void registraFinestra(QObject *window);
    void rimuoviFinestra(QObject *window);
    bool FormCaricato(const QObject *frm) const;

private:
    MainModule() = default;
    QList<QPointer<QObject>> finestre_;
};
