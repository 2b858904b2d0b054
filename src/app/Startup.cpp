#include "Startup.h"

#include "Forms.h"
#include "MDIForm1.h"
#include "shell/ProgramEnd.h"
#include "Taeg.h"
#include "widgets/InvioSuiPulsanti.h"
#include "widgets/Pictures.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

std::unique_ptr<MDIForm1> Startup::run()
{
    // A window without a picture of its own (the report windows, the
    // preview) shows the program's in its caption bar.
    QApplication::setWindowIcon(Pictures::icon(QStringLiteral("vrn")));
    InvioSuiPulsanti::installa();
    auto main = std::make_unique<MDIForm1>();
    main->load();
    if (!ProgramEnd::requested())
        Forms::taeg().show();
    return main;
}

void Startup::italianLocale()
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    // Without the translations installed, Qt's texts stay in English.
    auto *translations = new QTranslator(QCoreApplication::instance());
    if (translations->load(italian, QStringLiteral("qt"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translations);
    else
        delete translations;
}
