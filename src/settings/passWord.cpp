#include "passWord.h"

#include "common/Dialogs.h"
#include "common/Twips.h"
#include "shell/MainModule.h"
#include "shell/ProgramEnd.h"
#include "widgets/Pictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void messaggio(QWidget *parent, const QString &testo, const QString &titolo)
{
    Dialogs::show(parent, testo, titolo, Dialogs::Ok, Dialogs::NoIcon);
}

} // namespace

passWord::passWord(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("passWord"));
    setWindowTitle(QStringLiteral("Pelvaro 2003 - PassWord"));
    setWindowIcon(Pictures::icon(QStringLiteral("vrn")));
    setFixedSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));
    setModal(true);

    auto *grid = new QGridLayout(this);
    const int margine = Twips::toPixels(120);
    grid->setContentsMargins(margine, margine, margine, margine);
    grid->setVerticalSpacing(Twips::toPixels(60));

    lblLabels_0 = new QLabel(QStringLiteral("&Nome utente:"), this);
    lblLabels_0->setObjectName(QStringLiteral("lblLabels_0"));
    txtUserName = new QLineEdit(this);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    lblLabels_0->setBuddy(txtUserName);
    lblLabels_1 = new QLabel(QStringLiteral("&Password:"), this);
    lblLabels_1->setObjectName(QStringLiteral("lblLabels_1"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    lblLabels_1->setBuddy(txtPassword);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Annulla"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    grid->addWidget(lblLabels_0, 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(lblLabels_1, 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    pulsanti->addWidget(cmdOK);
    pulsanti->addWidget(cmdCancel);
    grid->addLayout(pulsanti, 2, 0, 1, 2);

    setTabOrder(txtUserName, txtPassword);
    setTabOrder(txtPassword, cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    txtUserName->setFocus(Qt::OtherFocusReason);

    // Enter presses OK, or "Annulla" when it has the focus (the dialog's
    // default and auto-default buttons); Esc rejects.
    connect(cmdOK, &QPushButton::clicked, this, &passWord::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &passWord::reject);
}

bool passWord::accedi()
{
    passWord dialogo;
    if (Dialogs::instance().runDialog(&dialogo) == QDialog::Accepted)
        return true;
    // However the dialog ended without a login, start-up does not go on.
    if (!ProgramEnd::requested())
        ProgramEnd::now();
    return false;
}

void passWord::cmdOK_Click()
{
    if (!MainModule::instance().Imposta.nomeUtenteValido(txtUserName->text())) {
        messaggio(this, QStringLiteral("Nome utente non valido. Riprovare"), QStringLiteral("Accesso"));
        if (++Tentativi >= 4) {
            tentativoFallito();
            return;
        }
        txtUserName->clear();
        txtUserName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!MainModule::instance().PasswordValida(txtPassword->text())) {
        messaggio(this, QStringLiteral("Password non valida. Riprovare"), QStringLiteral("Accesso"));
        txtPassword->setFocus(Qt::OtherFocusReason);
        txtPassword->selectAll();
        if (++Tentativi >= 4)
            tentativoFallito();
        return;
    }
    accept();
}

void passWord::tentativoFallito()
{
    messaggio(this, QStringLiteral("Tentativo di aprire il programma fallito!!!"), QStringLiteral("Errore"));
    termina();
}

void passWord::reject()
{
    termina();
}

void passWord::termina()
{
    QDialog::reject();
    ProgramEnd::now();
}
