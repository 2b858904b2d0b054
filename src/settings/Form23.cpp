/*
 * Builds the settings window: the decimal count, user name, password, password-login switch, and
 * print orientation with lines a page. Until load runs, the boxes hold the values of never-written
 * records; load reads both settings records into MainModule and shows them. Each number box
 * carries a RegolaCasella that formats a stored value for display and parses the typed text back.
 * Key filters add Enter navigation and limit what the decimals box accepts. Saving checks every
 * box before changing MainModule's records, writes each file on its own, and puts back any record
 * whose file could not be written.
 */
#include "Form23.h"

#include "common/Cp1252.h"
#include "common/Dialogs.h"
#include "common/RecordBuffer.h"
#include "common/Step.h"
#include "common/Twips.h"
#include "RegolaCasella.h"
#include "shell/MainModule.h"
#include "widgets/ChildWindows.h"
#include "widgets/FiltroNumeri.h"
#include "widgets/Pictures.h"

#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The caption of every warning this window shows.
QString titolo()
{
    return QStringLiteral("ATTENZIONE");
}

// The rule that a number box keeps (its validator, made by the constructor).
RegolaCasella *regola(const QLineEdit *box)
{
    // Only decimali, LineVer and lineor get a rule in the constructor, so only these boxes may be
    // passed to mostraNumero and leggiIntero.
    return box->findChild<RegolaCasella *>(QString(), Qt::FindDirectChildrenOnly);
}

// A number shown in a box that takes `lunghezza` characters when typed; a
// longer number read from a record is shown whole all the same, and is
// valid as it stands.
void mostraNumero(QLineEdit *box, qint16 valore, int lunghezza)
{
    RegolaCasella *r = regola(box);
    // The rule records the value and supplies its display text, so the same rule can later read
    // that text back as valid.
    r->registra(valore);
    // The maximum length must be raised before setText, since QLineEdit cuts a text longer than
    // its maximum length: a stored value whose text has 3 characters keeps all 3 in a 2-character
    // box.
    box->setMaxLength(std::max(lunghezza, int(r->testoRegistrato().size())));
    box->setText(r->testoRegistrato());
}

} // namespace

Form23::Form23(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form23"));
    setWindowTitle(QStringLiteral("Impostazioni"));
    setWindowIcon(Pictures::icon(QStringLiteral("preferenze")));
    // The size is fixed from twips; sizeHint returns the same pixels.
    setFixedSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    SSPanel1->setAutoFillBackground(true);
    // The gray fill shows only because autoFillBackground is set above.
    QPalette grigio = SSPanel1->palette();
    grigio.setColor(QPalette::Window, QColor(0xc0, 0xc0, 0xc0));
    SSPanel1->setPalette(grigio);
    outer->addWidget(SSPanel1);

    auto *box = new QVBoxLayout(SSPanel1);
    const int margine = Twips::toPixels(180);
    // 180 twips at the sides and half of that above and below.
    box->setContentsMargins(margine, margine / 2, margine, margine / 2);

    auto *caption = new QLabel(QStringLiteral("Impostazioni"), SSPanel1);
    caption->setObjectName(QStringLiteral("lblImpostazioni"));
    caption->setAlignment(Qt::AlignCenter);
    QFont grassetto = caption->font();
    grassetto.setBold(true);
    grassetto.setPointSize(grassetto.pointSize() + 2);
    caption->setFont(grassetto);
    box->addWidget(caption);

    auto *campi = new QGridLayout;
    campi->setHorizontalSpacing(Twips::toPixels(120));
    box->addLayout(campi);
    auto etichetta = [this](const QString &testo, QWidget *per) {
        auto *l = new QLabel(testo, SSPanel1);
        l->setBuddy(per);
        return l;
    };

    // The design values are those of settings files never written.
    const RecImposta progettoImposta = RecImposta::maiScritto();
    const RecOpzStampa progettoOpzioni = RecOpzStampa::maiScritto();
    decimali = new QLineEdit(QString::number(progettoImposta.Decimali), SSPanel1);
    decimali->setObjectName(QStringLiteral("decimali"));
    // One character is enough for the 0 to 3 that the key filter lets through; load widens it if a
    // stored value needs more.
    decimali->setMaxLength(1);
    decimali->setFixedWidth(Twips::toPixels(450));
    NomeUt = new QLineEdit(SSPanel1);
    NomeUt->setObjectName(QStringLiteral("NomeUt"));
    // What is typed is what the record keeps, so that the login can match it.
    NomeUt->setMaxLength(30);
    PassW = new QLineEdit(SSPanel1);
    PassW->setObjectName(QStringLiteral("PassW"));
    PassW->setEchoMode(QLineEdit::Password);
    // The stylesheet sets the mask character by its code point.
    PassW->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    accesso = new QCheckBox(SSPanel1);
    accesso->setObjectName(QStringLiteral("accesso"));

    campi->addWidget(etichetta(QStringLiteral("nr. decimali"), decimali), 0, 0);
    campi->addWidget(decimali, 0, 1, Qt::AlignLeft);
    campi->addWidget(etichetta(QStringLiteral("Nome Utente"), NomeUt), 1, 0);
    campi->addWidget(NomeUt, 1, 1);
    campi->addWidget(etichetta(QStringLiteral("Password"), PassW), 2, 0);
    campi->addWidget(PassW, 2, 1);
    campi->addWidget(etichetta(QStringLiteral("Accesso con password"), accesso), 3, 0);
    campi->addWidget(accesso, 3, 1, Qt::AlignLeft);

    Frame1 = new QGroupBox(QStringLiteral("Orientamento stampa"), SSPanel1);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    box->addWidget(Frame1);
    auto *stampa = new QGridLayout(Frame1);
    verticale = new QRadioButton(QStringLiteral("verticale"), Frame1);
    verticale->setObjectName(QStringLiteral("verticale"));
    orizzontale = new QRadioButton(QStringLiteral("orizzontale"), Frame1);
    orizzontale->setObjectName(QStringLiteral("orizzontale"));
    (progettoOpzioni.Orientamento == QByteArray("1") ? verticale : orizzontale)->setChecked(true);
    LineVer = new QLineEdit(QString::number(progettoOpzioni.RighePaginaVerticale), Frame1);
    LineVer->setObjectName(QStringLiteral("LineVer"));
    // Two characters, for line counts up to 99; LineVer is the vertical print's count and lineor
    // the horizontal one's.
    LineVer->setMaxLength(2);
    LineVer->setFixedWidth(Twips::toPixels(600));
    lineor = new QLineEdit(QString::number(progettoOpzioni.RighePagina), Frame1);
    lineor->setObjectName(QStringLiteral("lineor"));
    lineor->setMaxLength(2);
    lineor->setFixedWidth(Twips::toPixels(600));
    stampa->addWidget(verticale, 0, 1);
    stampa->addWidget(orizzontale, 0, 2);
    // One label heads the row: LineVer sits under the vertical button in column 1 and lineor under
    // the horizontal one in column 2.
    auto *righe = new QLabel(QStringLiteral("righe per pagina"), Frame1);
    righe->setBuddy(LineVer);
    stampa->addWidget(righe, 1, 0);
    stampa->addWidget(LineVer, 1, 1);
    stampa->addWidget(lineor, 1, 2);
    auto *nota = new QLabel(QStringLiteral("tale funzione è limitata alla sola stampa dei movimenti"), Frame1);
    nota->setWordWrap(true);
    stampa->addWidget(nota, 2, 0, 1, 3);

    box->addStretch(1);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch(1);
    box->addLayout(pulsanti);
    const int lato = Twips::toPixels(600);
    // Captures lato and pulsanti by reference, which is sound only because the lambda is used
    // within the constructor.
    auto pulsante = [&](const char *nome, const char *figura, const QString &suggerimento) {
        auto *b = new QToolButton(SSPanel1);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(suggerimento);
        b->setIcon(Pictures::icon(QLatin1String(figura)));
        b->setFixedSize(lato, lato);
        b->setIconSize(QSize(lato - 8, lato - 8));
        b->setFocusPolicy(Qt::StrongFocus);
        pulsanti->addWidget(b);
        return b;
    };
    Salva = pulsante("Salva", "conferma", QStringLiteral("Conferma"));
    Command3D8 = pulsante("Command3D8", "uscita", QStringLiteral(" Uscita "));
    connect(Salva, &QToolButton::clicked, this, &Form23::Salva_Click);
    // Closes through ChildWindows, as every exit from this window does, including a successful
    // save.
    connect(Command3D8, &QToolButton::clicked, this, [this] { ChildWindows::close(this); });

    // All three boxes get Enter handling; only decimali also has keys refused (see filtraTasto).
    for (QLineEdit *filtrata : {decimali, NomeUt, PassW})
        filtrata->installEventFilter(this);
    // Whatever way a text arrives (a key, a paste, a drop), it keeps the
    // box's rule; the key filter of `decimali` drops the keys it refuses
    // before they reach the box.
    decimali->setValidator(new RegolaCasella(3, decimali));
    LineVer->setValidator(new RegolaCasella(99, LineVer));
    lineor->setValidator(new RegolaCasella(99, lineor));
}

QSize Form23::sizeHint() const
{
    return QSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));
}

void Form23::load()
{
    // The records live in the MainModule singleton and are shared with the rest of the program.
    MainModule &mm = MainModule::instance();
    // Each step that fails is skipped; a record that cannot be read keeps
    // what the program holds, and the boxes show that.
    Step::run([&mm] { mm.leggiImposta(); });
    Step::run([&mm] { mm.leggiOpzStampa(); });
    // Typed widths are 1 for decimals and 2 for line counts, widened only for a longer stored
    // value.
    mostraNumero(decimali, mm.Imposta.Decimali, 1);
    NomeUt->setText(mm.Imposta.nomeUtente());
    // An empty box at save keeps the stored password.
    PassW->clear(); // the stored password is never shown
    mostraNumero(LineVer, mm.OpzStampa.RighePaginaVerticale, 2);
    mostraNumero(lineor, mm.OpzStampa.RighePagina, 2);
    if (mm.OpzStampa.Orientamento == QByteArray("1"))
        verticale->setChecked(true);
    else
        orizzontale->setChecked(true);
    // The record stores true as -1, which is what the save writes; any other value shows
    // unchecked.
    accesso->setChecked(mm.Imposta.AccessoConPassword == -1);

    ChildWindows::closeBoxOnly(this);
    ChildWindows::show(this);
}

// A key that filtraTasto drops is accepted and consumed, so the box never sees it; every other
// event, and every event on objects that are not line edits, goes on to QWidget's filter.
bool Form23::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *box = qobject_cast<QLineEdit *>(watched);
        if (box && filtraTasto(box, static_cast<QKeyEvent *>(event))) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// True when the key is dropped.
bool Form23::filtraTasto(QLineEdit *box, const QKeyEvent *key)
{
    // Enter moves from the name box to the password box instead of reaching the line edit.
    if (box == NomeUt && tastoInvio(key)) {
        PassW->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // In the password box Enter is swallowed and focus stays; every other key passes.
    if (box == PassW)
        return tastoInvio(key);
    // Only the three boxes installed in the constructor reach here, so this case passes the key
    // untouched.
    if (box != decimali)
        return false;

    // Only the digits 0 to 3, Backspace and Enter; Enter moves on.
    if (tastoInvio(key)) {
        // Enter in decimali moves to the name box, the next field down.
        NomeUt->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // Keys classed as the box's own pass untouched, and a typed character passes only from '0' to
    // '3'. So '7' or a letter is dropped, and so is any key of another kind.
    const TastoDigitato tasto = classificaTasto(key);
    if (tasto.genere == TastoDigitato::Genere::DellaCasella)
        return false;
    return !(tasto.genere == TastoDigitato::Genere::Carattere && tasto.carattere >= QLatin1Char('0')
             && tasto.carattere <= QLatin1Char('3'));
}

void Form23::avvisa(const QString &testo)
{
    // A modal warning with a single OK button.
    Dialogs::show(this, testo, titolo(), Dialogs::Ok, Dialogs::Warning);
}

// Reads the box through its own rule. On failure it warns with the message plus the not-saved
// note, then focuses the box and selects its text for retyping, and returns false.
bool Form23::leggiIntero(QLineEdit *box, const QString &messaggio, qint16 &valore)
{
    if (regola(box)->valore(box->text(), valore))
        return true;
    avvisa(messaggio + QStringLiteral("\nLe impostazioni non sono state salvate."));
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    return false;
}

// Validates every box, then stores the values in MainModule's records and writes the two settings
// files. The window closes only when both files were written.
void Form23::Salva_Click()
{
    MainModule &mm = MainModule::instance();

    // The boxes are checked before anything changes: a save that cannot
    // store them writes nothing.
    qint16 nuoviDecimali = 0;
    qint16 righeVerticale = 0;
    qint16 righeOrizzontale = 0;
    // The boxes are checked top to bottom; the first failure stops the save with that box focused.
    if (!leggiIntero(decimali,
                     QStringLiteral("\"nr. decimali\": scrivere il numero dei decimali, da 0 a 3."), nuoviDecimali))
        return;
    if (!leggiIntero(LineVer,
                     QStringLiteral("\"righe per pagina\" della stampa verticale: scrivere un numero intero da 0 a 99."),
                     righeVerticale))
        return;
    if (!leggiIntero(lineor,
                     QStringLiteral("\"righe per pagina\" della stampa orizzontale: scrivere un numero intero da 0 a 99."),
                     righeOrizzontale))
        return;
    const QString nome = NomeUt->text();
    // A name is accepted only if a Windows-1252 round trip returns it unchanged; a character
    // outside the code page comes back altered, and the name is refused.
    if (Cp1252::decode(Cp1252::encode(nome)) != nome) {
        avvisa(QStringLiteral("\"Nome Utente\": il nome contiene caratteri che non si possono registrare; "
                              "usare lettere, cifre e segni comuni.\nLe impostazioni non sono state salvate."));
        NomeUt->setFocus(Qt::OtherFocusReason);
        return;
    }

    // Copies taken before any change, used to undo a record whose step or file fails.
    const RecImposta vecchiaImposta = mm.Imposta;
    const RecOpzStampa vecchieOpzioni = mm.OpzStampa;
    // A reference, so every change below goes straight into the shared record.
    RecImposta &imposta = mm.Imposta;
    // The field is rewritten as "0" at the length it already has.
    imposta.Riserva1 = RecordBuffer::fixedText(QStringLiteral("0"), int(imposta.Riserva1.size()));
    imposta.Decimali = nuoviDecimali;
    imposta.setNomeUtente(nome);
    // A typed password is stored with MemorizzaPassword; an empty box keeps the stored one with
    // conservaPassword. Step::run's result tells whether the step succeeded.
    const bool passwordPronta = Step::run([&] {
        if (!PassW->text().isEmpty())
            mm.MemorizzaPassword(PassW->text());
        else
            mm.conservaPassword();
    });
    // Only Imposta has changed so far, so restoring it undoes the decimals and name too, and no
    // file is written.
    if (!passwordPronta) {
        mm.Imposta = vecchiaImposta;
        avvisa(QStringLiteral("La password non si può registrare: il sistema non ha fornito dati casuali.\n"
                              "Le impostazioni non sono state salvate."));
        return;
    }
    // Written as -1 or 0, the values load tests for.
    imposta.AccessoConPassword = accesso->isChecked() ? -1 : 0;
    mm.OpzStampa.RighePagina = righeOrizzontale;
    mm.OpzStampa.RighePaginaVerticale = righeVerticale;
    // "1" for vertical and "2" for horizontal; load treats anything but "1" as horizontal.
    mm.OpzStampa.Orientamento = verticale->isChecked() ? QByteArray("1") : QByteArray("2");

    // Each file is replaced whole or left as it was; a record that cannot be
    // written goes back to what the file holds, and the window stays open.
    QStringList errori;
    // Records one message for each file that failed and returns whether that file was written.
    const auto annota = [&errori](const QString &percorso, const EsitoFile &esito) {
        if (!esito.ok()) {
            errori << QStringLiteral("Il file \"%1\" non si può scrivere:\n%2")
                          .arg(QDir::toNativeSeparators(percorso), esito.motivo());
        }
        return esito.ok();
    };
    const QString percorsoImposta = mm.percorsoImposta();
    // Each file is written independently, so a failure on the settings file does not stop the
    // print options from being saved.
    const bool impostaScritta = annota(percorsoImposta, mm.salvaImposta());
    if (!impostaScritta)
        mm.Imposta = vecchiaImposta;
    const QString percorsoOpzStampa = mm.percorsoOpzStampa();
    if (!annota(percorsoOpzStampa, mm.salvaOpzStampa()))
        mm.OpzStampa = vecchieOpzioni;
    // The amount format is rebuilt only when the new decimals actually reached the file.
    if (impostaScritta)
        mm.scegliFormatoImporti();
    // One or two messages, joined by blank lines, with a closing sentence in the singular or
    // plural to match; the window stays open.
    if (!errori.isEmpty()) {
        avvisa(errori.join(QStringLiteral("\n\n"))
               + (errori.size() > 1 ? QStringLiteral("\n\nLe impostazioni di questi file non sono cambiate.")
                                    : QStringLiteral("\n\nLe impostazioni di questo file non sono cambiate.")));
        return;
    }
    ChildWindows::close(this);
}
