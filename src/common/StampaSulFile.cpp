/*
 * Asks before a print replaces an existing file. With no file to replace, it returns true at once
 * and shows no dialog.
 */
#include "StampaSulFile.h"

#include "Dialogs.h"
#include "LinePrinter.h"

#include <QDir>

bool stampaSulFile(QWidget *parent, const LinePrinter &printer, const QString &stampato)
{
    const QString file = printer.replacedFile();
    if (file.isEmpty())
        return true;
    const QString nome = QDir::toNativeSeparators(file);
    const QString attenzione = QStringLiteral("ATTENZIONE");
    // No is the default answer, so a hasty Enter keeps the file.
    const auto risposta = Dialogs::show(
        parent, QStringLiteral("Il file di stampa \"%1\" esiste già: sostituirlo con %2?").arg(nome, stampato),
        attenzione, Dialogs::Yes | Dialogs::No, Dialogs::Question, Dialogs::No);
    if (risposta == Dialogs::Yes)
        return true;
    // On No, the user is told the file was left as it was, and false stops the print.
    Dialogs::show(parent, QStringLiteral("Non è stato stampato nulla: il file \"%1\" è rimasto com'era.").arg(nome),
                  attenzione, Dialogs::Ok, Dialogs::Information);
    return false;
}
