/*
 * Names the program's four data files and finds, in a folder, those whose name is taken by
 * something other than a regular file. It warns the user once for each one found, adding that the
 * program goes on without reading or writing it.
 */
#include "FileDati.h"

#include "common/Dialogs.h"
#include "common/RecordFile.h"
#include "rates/RateTable.h"
#include "shell/RecImposta.h"
#include "shell/RecOpzStampa.h"

QStringList FileDati::nomi()
{
    return {QString::fromLatin1(RecOpzStampa::FileName), QString::fromLatin1(RecImposta::FileName),
            QString::fromLatin1(RateTable::RateFileName), QString::fromLatin1(RateTable::CountFileName)};
}

QStringList FileDati::nonOrdinari(const QString &cartella)
{
    QStringList trovati;
    for (const QString &nome : nomi()) {
        // RecordFile resolves the name inside the folder; only its isSpecial verdict and the path
        // it found are used here.
        const RecordFile file(cartella, nome, 1);
        if (file.isSpecial())
            trovati << file.path();
    }
    return trovati;
}

void FileDati::avvisaNonOrdinari(QWidget *parent, const QString &cartella)
{
    // An empty result shows no message; two special entries give two separate dialogs.
    for (const QString &percorso : nonOrdinari(cartella)) {
        Dialogs::show(parent,
                      RecordFile::nonUsabile(percorso)
                          + QStringLiteral(".\nIl programma prosegue senza leggerlo e senza scriverlo."),
                      QStringLiteral("ATTENZIONE"), Dialogs::Ok, Dialogs::Warning);
    }
}
