#include "Taeg.h"

#include "widgets/ContextHelp.h"
#include "Forms.h"
#include "calculation/ContoCorrenteTab.h"
#include "common/ProgramSettings.h"
#include "common/Step.h"
#include "common/Twips.h"
#include "widgets/WebBrowser.h"
#include "loan/MutuoTab.h"
#include "rates/RateTable.h"
#include "reports/ReportTab.h"
#include "reports/STP1.h"
#include "widgets/ChildWindows.h"
#include "shell/MainModule.h"
#include "widgets/Pictures.h"

#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

Taeg::Taeg(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Taeg"));
    setWindowTitle(QStringLiteral("V.R.N. maschera principale"));
    setWindowIcon(Pictures::icon(QStringLiteral("vrn")));
    resize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));

    auto *box = new QVBoxLayout(this);
    box->setContentsMargins(4, 4, 4, 4);
    box->setSpacing(4);

    SSPanel1 = new QLabel(QStringLiteral("elementi di calcolo del V.R.N."), this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1->setLineWidth(2);
    SSPanel1->setAlignment(Qt::AlignCenter);
    QFont banner(QStringLiteral("Arial"));
    banner.setPointSize(11);
    banner.setBold(true);
    SSPanel1->setFont(banner);
    SSPanel1->setStyleSheet(QStringLiteral("QLabel#SSPanel1 { color: #000080; }"));
    SSPanel1->setFixedHeight(Twips::toPixels(420));
    box->addWidget(SSPanel1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    box->addWidget(SSTab1, 1);

    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(6);
    box->addLayout(bottom);

    help = new QTextEdit(this);
    help->setObjectName(QStringLiteral("help"));
    help->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    help->setAcceptRichText(false);
    // The box stays editable, but Tab and Shift+Tab move on from it as from
    // every other control instead of writing a tab into the help.
    help->setTabChangesFocus(true);
    QFont helpFont(QStringLiteral("Arial"));
    helpFont.setPointSize(9);
    help->setFont(helpFont);
    help->setStyleSheet(QStringLiteral("QTextEdit#help { background: #ffffc0; color: #000080; }"));
    help->setPlainText(QStringLiteral("Aiuto contestuale, muovendo il puntatore sopra gli elementi della maschera "
                                      "comparirà la spiegazione dell'elemento puntato.\n"));
    help->setFixedHeight(Twips::toPixels(960));
    bottom->addWidget(help, 1);
    contextHelp = new ContextHelp(help, this);

    const int pictureSide = Twips::toPixels(960);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setFixedSize(pictureSide, pictureSide);
    Picture1->setPixmap(Pictures::pixmap(QStringLiteral("banca"), QSize(pictureSide, pictureSide)));
    bottom->addWidget(Picture1);

    SSCommand1 = new QToolButton(this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setToolTip(QStringLiteral(" Uscita "));
    SSCommand1->setIcon(Pictures::icon(QStringLiteral("uscita")));
    const int buttonSide = Twips::toPixels(600);
    SSCommand1->setFixedSize(buttonSide, buttonSide);
    SSCommand1->setIconSize(QSize(buttonSide - 8, buttonSide - 8));
    SSCommand1->setFocusPolicy(Qt::StrongFocus);
    bottom->addWidget(SSCommand1, 0, Qt::AlignBottom);
    connect(SSCommand1, &QToolButton::clicked, this, [this] { ChildWindows::close(this); });

    contoCorrente = new ContoCorrenteTab(contextHelp, SSTab1);
    report = new ReportTab(contextHelp, SSTab1);
    mutuo = new MutuoTab(contextHelp, SSTab1);
    web = new QWidget(SSTab1);
    web->setObjectName(QStringLiteral("web"));
    brwWebBrowser = new WebBrowser(web);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    web->installEventFilter(this); // the page gets its size when its tab is first shown
    SSTab1->addTab(contoCorrente, QStringLiteral("calcolo V.R.N. "));
    SSTab1->addTab(report, QStringLiteral("Report"));
    SSTab1->addTab(mutuo, QStringLiteral("Mutuo"));
    SSTab1->addTab(web, QStringLiteral("web"));

    contextHelp->add(SSCommand1, QStringLiteral("chiude questa maschera. "));

    // The report buttons of the current-account tab: the row goes to the end
    // of the report list, the summary into the print preview, which is
    // created when it is not loaded and otherwise neither shown again nor
    // brought to the front.
    connect(contoCorrente, &ContoCorrenteTab::rigaReport, report, &ReportTab::accoda);
    connect(contoCorrente, &ContoCorrenteTab::riepilogo, this, [](const QStringList &righe) {
        STP1 *anteprima = Forms::stp1().get();
        if (!anteprima)
            anteprima = Forms::stp1().show();
        anteprima->scrivi(righe);
    });
}

void Taeg::load()
{
    MainModule &mm = MainModule::instance();
    mutuo->carica(QDate::currentDate());
    if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
        connect(frame, &QMdiSubWindow::aboutToActivate, this, &Taeg::Form_Activate, Qt::UniqueConnection);
    // The activation that showing brings runs once the load is over.
    loading_ = true;
    activatedWhileLoading_ = false;
    ChildWindows::show(this);

    // From here on a step that fails is skipped and the load goes on.
    Step::run([this] { contoCorrente->caricaPeriodo(QDate::currentDate()); });
    Step::run([this] {
        ChildWindows::placeInside(this, [](QSize main, QSize own) {
            return QPoint((main.width() - own.width()) / 2, Twips::toPixels(1000));
        });
    });
    Step::run([&mm] { RateTable::instance().LeggiTassi(mm.PercorsoDati); });
    Step::run([this] { contoCorrente->caricaAnni(QDate::currentDate().year()); });
    Step::run([this] { report->carica(); });
    Step::run([this] { contoCorrente->caricaCategorie(); });
    Step::run([this] { SSTab1->setCurrentIndex(0); });
    Form_Resize();
    Step::run([&mm, this] { brwWebBrowser->navigate(ProgramSettings::read(mm.PercorsoDati).IndirizzoWeb); });
    loading_ = false;
    if (activatedWhileLoading_)
        Form_Activate();
}

void Taeg::Form_Activate()
{
    if (loading_) {
        activatedWhileLoading_ = true;
        return;
    }
    centra();
}

void Taeg::centra()
{
    // Never so that part of its frame leaves the visible part of the area:
    // its caption bar could no longer be reached to move it.
    ChildWindows::placeInside(this, [](QSize main, QSize own) {
        return QPoint((main.width() - own.width()) / 2,
                      (main.height() - Twips::toPixels(2300) - own.height()) / 2);
    });
}

void Taeg::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

bool Taeg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == web && event->type() == QEvent::Resize)
        Form_Resize();
    return QWidget::eventFilter(watched, event);
}

void Taeg::Form_Resize()
{
    if (!brwWebBrowser)
        return;
    // The browser takes the window's inner size less the frame around the
    // tabs, within the page of its tab.
    const int w = width() - Twips::toPixels(200);
    const int h = height() - Twips::toPixels(1600);
    if (w < 0 || h < 0)
        return;
    const QSize page = web->size();
    brwWebBrowser->setGeometry(0, 0, std::min(w, page.width()), std::min(h, page.height()));
}
