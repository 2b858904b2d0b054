#include "FileDati.h"

#include "common/Dialogs.h"
#include "common/RecordFile.h"
#include "rates/RateTable.h"
#include "shell/RecImposta.h"
#include "shell/RecOpzStampa.h"

#include <QDir>

QStringList FileDati::nomi()
{
    return {QString::fromLatin1(RecOpzStampa::FileName), QString::fromLatin1(RecImposta::FileName),
            QString::fromLatin1(RateTable::RateFileName), QString::fromLatin1(RateTable::CountFileName)};
}

QStringList FileDati::nonOrdinari(const QString &cartella)
{
    QStringList trovati;
    for (const QString &nome : nomi()) {
        const RecordFile file(cartella, nome, 1);
        if (file.isSpecial())
            trovati << file.path();
    }
    return trovati;
}

void FileDati::avvisaNonOrdinari(QWidget *parent, const QString &cartella)
{
    for (const QString &percorso : nonOrdinari(cartella)) {
        Dialogs::show(parent,
                      QStringLiteral("\"%1\" non è un file ordinario (è una cartella, un collegamento simbolico, "
                                     "una pipe o un dispositivo) e non può essere usato come file di dati.\n"
                                     "Il programma prosegue senza leggerlo e senza scriverlo.")
                          .arg(QDir::toNativeSeparators(percorso)),
                      QStringLiteral("ATTENZIONE"), Dialogs::Ok, Dialogs::Warning);
    }
}
