// Run by the build: starts VRN's windows as the program does at start (on
// an empty data folder, offscreen, at 96 dpi) and writes the C++ source of
// a plain Qt program's windows that hold the same widgets, of the same Qt
// classes, in the same layouts, with the same size limits, texts, fonts,
// style sheets and pictures, and nothing of VRN's logic: no data files, no
// settings, no handlers. bench/startup_plain.cpp builds them; bench/
// startup.py compares the two starts.
//
//   startup_plain_gen <out.cpp>

#include "app/Form51.h"
#include "app/Forms.h"
#include "app/MDIForm1.h"
#include "app/Startup.h"
#include "app/Taeg.h"
#include "widgets/ChildWindows.h"
#include "widgets/PictureDrawing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QResource>
#include <QSaveFile>
#include <QSet>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTextStream>
#include <QToolButton>

#include <cstdio>
#include <map>
#include <memory>

namespace {

QString literal(const QString &text)
{
    QString s;
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"'))
            s += QLatin1Char('\\') + c;
        else if (c == QLatin1Char('\n'))
            s += QStringLiteral("\\n");
        else if (c.unicode() < 0x20)
            s += QStringLiteral("\\x%1\"\"").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            s += c;
    }
    return QStringLiteral("QStringLiteral(\"%1\")").arg(s);
}

QString rect(const QRect &r)
{
    return QStringLiteral("%1, %2, %3, %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

class Generator
{
public:
    Generator()
    {
        const QRegularExpression file(QStringLiteral("^(.+)-([0-9]+)x([0-9]+)\\.pixels$"));
        const QDir dir(QStringLiteral(":/pictures/prepared"));
        for (const QString &f : dir.entryList(QDir::Files)) {
            const QRegularExpressionMatch m = file.match(f);
            if (!m.hasMatch())
                continue;
            const QSize size(m.captured(2).toInt(), m.captured(3).toInt());
            const QImage image = PictureDrawing::fromPrepared(QResource(dir.filePath(f)).uncompressedData(), size);
            if (!image.isNull())
                pictures_.insert(key(image), f.chopped(int(qstrlen(".pixels"))));
        }
    }

    QString code;

    void line(const QString &l) { code += QStringLiteral("    ") + l + QLatin1Char('\n'); }

    // The widgets inside root, built on the variable rootVar, then root's
    // layout, which places them.
    void children(const QWidget *root, const QString &rootVar)
    {
        QSet<const QWidget *> laidOut;
        if (root->layout())
            collect(root->layout(), laidOut);
        for (QObject *o : root->children())
            if (o->isWidgetType() && !static_cast<QWidget *>(o)->isWindow())
                widget(static_cast<QWidget *>(o), rootVar, laidOut.contains(static_cast<QWidget *>(o)));
        if (const QLayout *l = root->layout()) {
            const QString lv = layout(l);
            line(QStringLiteral("%1->setLayout(%2);").arg(rootVar, lv));
        }
    }

    // A picture is one of VRN's prepared ones or else (one that VRN paints
    // itself) its pixels are written into the code.
    void picture(const QString &var, const char *setter, const QPixmap &pm)
    {
        if (pm.isNull())
            return;
        const QImage image = pm.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QString found = pictures_.value(key(image));
        if (!found.isEmpty()) {
            line(QStringLiteral("%1->%2(picture(\"%3\"));").arg(var, QLatin1String(setter), found));
            return;
        }
        QString bytes;
        const auto *bits = reinterpret_cast<const quint32 *>(image.constBits());
        for (qsizetype i = 0; i < image.sizeInBytes() / 4; ++i)
            bytes += QStringLiteral("0x%1u,").arg(bits[i], 0, 16);
        line(QStringLiteral("static const quint32 %1_pixels[] = {%2};").arg(var, bytes));
        line(QStringLiteral("%1->%2(QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(%1_pixels), %3, %4, "
                            "QImage::Format_ARGB32_Premultiplied)));")
                 .arg(var, QLatin1String(setter))
                 .arg(image.width())
                 .arg(image.height()));
    }

    void menus(const QMenuBar *bar, const QString &barVar)
    {
        for (QAction *a : bar->actions()) {
            const QMenu *menu = a->menu();
            if (!menu)
                continue;
            const QString m = next();
            line(QStringLiteral("QMenu *%1 = %2->addMenu(%3);").arg(m, barVar, literal(menu->title())));
            line(QStringLiteral("%1->setObjectName(%2);").arg(m, literal(menu->objectName())));
            for (QAction *item : menu->actions()) {
                if (item->isSeparator())
                    line(QStringLiteral("%1->addSeparator();").arg(m));
                else
                    line(QStringLiteral("%1->addAction(%2);").arg(m, literal(item->text())));
            }
        }
    }

private:
    QHash<QByteArray, QString> pictures_;
    QHash<const QWidget *, QString> vars_;
    std::map<QByteArray, std::unique_ptr<QWidget>> defaults_;
    int count_ = 0;

    static void collect(const QLayout *l, QSet<const QWidget *> &widgets)
    {
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = l->itemAt(i);
            if (item->widget())
                widgets.insert(item->widget());
            else if (item->layout())
                collect(item->layout(), widgets);
        }
    }

    QString spacer(const QSpacerItem *s)
    {
        const QSizePolicy p = s->sizePolicy();
        return QStringLiteral("new QSpacerItem(%1, %2, QSizePolicy::Policy(%3), QSizePolicy::Policy(%4))")
            .arg(s->sizeHint().width())
            .arg(s->sizeHint().height())
            .arg(int(p.horizontalPolicy()))
            .arg(int(p.verticalPolicy()));
    }

    // A new layout like l, holding the same widgets, layouts and spaces.
    QString layout(const QLayout *l)
    {
        const QString v = next();
        const auto *grid = qobject_cast<const QGridLayout *>(l);
        const auto *box = qobject_cast<const QBoxLayout *>(l);
        if (grid)
            line(QStringLiteral("auto *%1 = new QGridLayout;").arg(v));
        else if (box)
            line(QStringLiteral("auto *%1 = new QBoxLayout(QBoxLayout::Direction(%2));").arg(v).arg(int(box->direction())));
        else
            qFatal("startup_plain_gen: a layout of class %s", l->metaObject()->className());
        const QMargins m = l->contentsMargins();
        line(QStringLiteral("%1->setContentsMargins(%2, %3, %4, %5);")
                 .arg(v)
                 .arg(m.left())
                 .arg(m.top())
                 .arg(m.right())
                 .arg(m.bottom()));
        if (grid) {
            line(QStringLiteral("%1->setHorizontalSpacing(%2);").arg(v).arg(grid->horizontalSpacing()));
            line(QStringLiteral("%1->setVerticalSpacing(%2);").arg(v).arg(grid->verticalSpacing()));
        } else {
            line(QStringLiteral("%1->setSpacing(%2);").arg(v).arg(l->spacing()));
        }
        if (l->sizeConstraint() != QLayout::SetDefaultConstraint)
            line(QStringLiteral("%1->setSizeConstraint(QLayout::SizeConstraint(%2));").arg(v).arg(int(l->sizeConstraint())));
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *item = const_cast<QLayout *>(l)->itemAt(i);
            QString added;
            if (item->widget())
                added = vars_.value(item->widget());
            else if (item->layout())
                added = layout(item->layout());
            else if (item->spacerItem())
                added = spacer(item->spacerItem());
            if (added.isEmpty())
                qFatal("startup_plain_gen: a layout item of no known kind");
            const int align = int(item->alignment());
            if (grid) {
                int row = 0, column = 0, rows = 0, columns = 0;
                grid->getItemPosition(i, &row, &column, &rows, &columns);
                const QString where = QStringLiteral("%1, %2, %3, %4").arg(row).arg(column).arg(rows).arg(columns);
                if (item->widget())
                    line(QStringLiteral("%1->addWidget(%2, %3, Qt::Alignment(%4));").arg(v, added, where).arg(align));
                else if (item->layout())
                    line(QStringLiteral("%1->addLayout(%2, %3, Qt::Alignment(%4));").arg(v, added, where).arg(align));
                else
                    line(QStringLiteral("%1->addItem(%2, %3, Qt::Alignment(%4));").arg(v, added, where).arg(align));
            } else {
                const int stretch = box->stretch(i);
                if (item->widget())
                    line(QStringLiteral("%1->addWidget(%2, %3, Qt::Alignment(%4));").arg(v, added).arg(stretch).arg(align));
                else if (item->layout())
                    line(QStringLiteral("%1->addLayout(%2, %3);").arg(v, added).arg(stretch));
                else
                    line(QStringLiteral("%1->addItem(%2); %1->setStretch(%3, %4);").arg(v, added).arg(i).arg(stretch));
            }
        }
        if (grid) {
            for (int r = 0; r < grid->rowCount(); ++r) {
                if (grid->rowStretch(r))
                    line(QStringLiteral("%1->setRowStretch(%2, %3);").arg(v).arg(r).arg(grid->rowStretch(r)));
                if (grid->rowMinimumHeight(r))
                    line(QStringLiteral("%1->setRowMinimumHeight(%2, %3);").arg(v).arg(r).arg(grid->rowMinimumHeight(r)));
            }
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (grid->columnStretch(c))
                    line(QStringLiteral("%1->setColumnStretch(%2, %3);").arg(v).arg(c).arg(grid->columnStretch(c)));
                if (grid->columnMinimumWidth(c))
                    line(QStringLiteral("%1->setColumnMinimumWidth(%2, %3);").arg(v).arg(c).arg(grid->columnMinimumWidth(c)));
            }
        }
        return v;
    }

    // The size limits and policy that w's code gave it, beside those of a
    // new widget of its class.
    void limits(const QWidget *w, const QString &v, const char *cls)
    {
        std::unique_ptr<QWidget> &fresh = defaults_[cls];
        if (!fresh)
            fresh.reset(make(cls));
        if (w->minimumSize() != fresh->minimumSize())
            line(QStringLiteral("%1->setMinimumSize(%2, %3);").arg(v).arg(w->minimumWidth()).arg(w->minimumHeight()));
        if (w->maximumSize() != fresh->maximumSize())
            line(QStringLiteral("%1->setMaximumSize(%2, %3);").arg(v).arg(w->maximumWidth()).arg(w->maximumHeight()));
        const QSizePolicy p = w->sizePolicy();
        if (p != fresh->sizePolicy())
            line(QStringLiteral("{ QSizePolicy p(QSizePolicy::Policy(%1), QSizePolicy::Policy(%2)); "
                                "p.setHorizontalStretch(%3); p.setVerticalStretch(%4); %5->setSizePolicy(p); }")
                     .arg(int(p.horizontalPolicy()))
                     .arg(int(p.verticalPolicy()))
                     .arg(p.horizontalStretch())
                     .arg(p.verticalStretch())
                     .arg(v));
    }

    static QWidget *make(const QByteArray &cls)
    {
        if (cls == "QComboBox")
            return new QComboBox;
        if (cls == "QDateEdit")
            return new QDateEdit;
        if (cls == "QLineEdit")
            return new QLineEdit;
        if (cls == "QTextEdit")
            return new QTextEdit;
        if (cls == "QListWidget")
            return new QListWidget;
        if (cls == "QTabWidget")
            return new QTabWidget;
        if (cls == "QRadioButton")
            return new QRadioButton;
        if (cls == "QCheckBox")
            return new QCheckBox;
        if (cls == "QPushButton")
            return new QPushButton;
        if (cls == "QToolButton")
            return new QToolButton;
        if (cls == "QGroupBox")
            return new QGroupBox;
        if (cls == "QLabel")
            return new QLabel;
        if (cls == "QFrame")
            return new QFrame;
        return new QWidget;
    }

    QString next() { return QStringLiteral("w%1").arg(++count_); }

    static QByteArray key(const QImage &image)
    {
        const QImage i = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        return QByteArray::number(i.width()) + 'x' + QByteArray::number(i.height()) + ':'
            + QByteArray(reinterpret_cast<const char *>(i.constBits()), i.sizeInBytes());
    }

    static const char *qtClass(const QWidget *w)
    {
        if (qobject_cast<const QComboBox *>(w))
            return "QComboBox";
        if (qobject_cast<const QDateEdit *>(w))
            return "QDateEdit";
        if (qobject_cast<const QLineEdit *>(w))
            return "QLineEdit";
        if (qobject_cast<const QTextEdit *>(w))
            return "QTextEdit";
        if (qobject_cast<const QListWidget *>(w))
            return "QListWidget";
        if (qobject_cast<const QTabWidget *>(w))
            return "QTabWidget";
        if (qobject_cast<const QRadioButton *>(w))
            return "QRadioButton";
        if (qobject_cast<const QCheckBox *>(w))
            return "QCheckBox";
        if (qobject_cast<const QPushButton *>(w))
            return "QPushButton";
        if (qobject_cast<const QToolButton *>(w))
            return "QToolButton";
        if (qobject_cast<const QGroupBox *>(w))
            return "QGroupBox";
        if (qobject_cast<const QLabel *>(w))
            return "QLabel";
        if (qobject_cast<const QFrame *>(w))
            return "QFrame";
        return "QWidget";
    }

    void common(const QWidget *w, const QString &v, const QWidget *parent)
    {
        if (!w->objectName().isEmpty())
            line(QStringLiteral("%1->setObjectName(%2);").arg(v, literal(w->objectName())));
        if (w->testAttribute(Qt::WA_SetFont))
            line(QStringLiteral("{ QFont f; f.fromString(%1); %2->setFont(f); }").arg(literal(w->font().toString()), v));
        if (w->testAttribute(Qt::WA_SetPalette)) {
            line(QStringLiteral("{ QPalette p = %1->palette();").arg(v));
            for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                                   QPalette::Text, QPalette::Button, QPalette::ButtonText})
                if (w->palette().color(role) != parent->palette().color(role))
                    line(QStringLiteral("  p.setColor(QPalette::ColorRole(%1), QColor(0x%2));")
                             .arg(int(role))
                             .arg(w->palette().color(role).rgb() & 0xffffff, 6, 16, QLatin1Char('0')));
            line(QStringLiteral("  %1->setPalette(p); }").arg(v));
        }
        if (w->autoFillBackground())
            line(QStringLiteral("%1->setAutoFillBackground(true);").arg(v));
        if (!w->styleSheet().isEmpty())
            line(QStringLiteral("%1->setStyleSheet(%2);").arg(v, literal(w->styleSheet())));
        if (!w->toolTip().isEmpty())
            line(QStringLiteral("%1->setToolTip(%2);").arg(v, literal(w->toolTip())));
        if (w->testAttribute(Qt::WA_ForceDisabled))
            line(QStringLiteral("%1->setEnabled(false);").arg(v));
    }

    void frame(const QFrame *f, const QString &v)
    {
        if (f->frameStyle() != 0)
            line(QStringLiteral("%1->setFrameStyle(%2);").arg(v).arg(f->frameStyle()));
        if (f->lineWidth() != 1)
            line(QStringLiteral("%1->setLineWidth(%2);").arg(v).arg(f->lineWidth()));
    }

    // A widget of VRN's own that paints itself (the lines of the rate's
    // decomposition) becomes a label showing what it painted.
    static bool paintsItself(const QWidget *w)
    {
        return !QByteArray(w->metaObject()->className()).startsWith('Q') && qstrcmp(qtClass(w), "QWidget") == 0
            && w->findChildren<QWidget *>().isEmpty();
    }

    void widget(const QWidget *w, const QString &parentVar, bool laidOut)
    {
        const char *cls = paintsItself(w) ? "QLabel" : qtClass(w);
        const QString v = next();
        vars_.insert(w, v);
        line(QStringLiteral("auto *%1 = new %2(%3);").arg(v, QLatin1String(cls), parentVar));
        common(w, v, w->parentWidget());
        if (paintsItself(w)) {
            // Its own size hint is small: the label's (what it painted) must
            // not widen the rows it spans.
            line(QStringLiteral("%1->setMinimumSize(%2, %3);").arg(v).arg(w->minimumSizeHint().width()).arg(w->minimumSizeHint().height()));
            line(QStringLiteral("%1->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);").arg(v));
        } else {
            limits(w, v, cls);
        }
        if (!laidOut)
            line(QStringLiteral("%1->setGeometry(%2);").arg(v, rect(w->geometry())));

        if (const auto *c = qobject_cast<const QComboBox *>(w)) {
            if (c->isEditable())
                line(QStringLiteral("%1->setEditable(true);").arg(v));
            for (int i = 0; i < c->count(); ++i)
                line(QStringLiteral("%1->addItem(%2);").arg(v, literal(c->itemText(i))));
            line(QStringLiteral("%1->setCurrentIndex(%2);").arg(v).arg(c->currentIndex()));
        } else if (const auto *d = qobject_cast<const QDateEdit *>(w)) {
            line(QStringLiteral("%1->setDisplayFormat(%2);").arg(v, literal(d->displayFormat())));
            if (d->calendarPopup())
                line(QStringLiteral("%1->setCalendarPopup(true);").arg(v));
            line(QStringLiteral("%1->setDate(QDate::currentDate().addDays(%2));")
                     .arg(v)
                     .arg(QDate::currentDate().daysTo(d->date())));
        } else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
            if (!e->inputMask().isEmpty())
                line(QStringLiteral("%1->setInputMask(%2);").arg(v, literal(e->inputMask())));
            if (e->maxLength() != 32767)
                line(QStringLiteral("%1->setMaxLength(%2);").arg(v).arg(e->maxLength()));
            if (!e->text().isEmpty())
                line(QStringLiteral("%1->setText(%2);").arg(v, literal(e->text())));
            if (e->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
                line(QStringLiteral("%1->setAlignment(Qt::Alignment(%2));").arg(v).arg(int(e->alignment())));
            if (e->isReadOnly())
                line(QStringLiteral("%1->setReadOnly(true);").arg(v));
        } else if (const auto *t = qobject_cast<const QTextEdit *>(w)) {
            if (t->verticalScrollBarPolicy() != Qt::ScrollBarAsNeeded)
                line(QStringLiteral("%1->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(%2));")
                         .arg(v)
                         .arg(int(t->verticalScrollBarPolicy())));
            if (!t->acceptRichText())
                line(QStringLiteral("%1->setAcceptRichText(false);").arg(v));
            if (t->isReadOnly())
                line(QStringLiteral("%1->setReadOnly(true);").arg(v));
            line(QStringLiteral("%1->setPlainText(%2);").arg(v, literal(t->toPlainText())));
        } else if (const auto *l = qobject_cast<const QListWidget *>(w)) {
            for (int i = 0; i < l->count(); ++i)
                line(QStringLiteral("%1->addItem(%2);").arg(v, literal(l->item(i)->text())));
        } else if (const auto *tabs = qobject_cast<const QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                const QWidget *page = tabs->widget(i);
                const QString p = next();
                line(QStringLiteral("auto *%1 = new QWidget;").arg(p));
                common(page, p, w);
                children(page, p);
                line(QStringLiteral("%1->addTab(%2, %3);").arg(v, p, literal(tabs->tabText(i))));
            }
            line(QStringLiteral("%1->setCurrentIndex(%2);").arg(v).arg(tabs->currentIndex()));
        } else if (const auto *b = qobject_cast<const QAbstractButton *>(w)) {
            if (!b->text().isEmpty())
                line(QStringLiteral("%1->setText(%2);").arg(v, literal(b->text())));
            if (b->isCheckable() && !qobject_cast<const QRadioButton *>(w) && !qobject_cast<const QCheckBox *>(w))
                line(QStringLiteral("%1->setCheckable(true);").arg(v));
            if (b->isChecked())
                line(QStringLiteral("%1->setChecked(true);").arg(v));
            if (!b->icon().isNull()) {
                line(QStringLiteral("%1->setIconSize(QSize(%2, %3));")
                         .arg(v)
                         .arg(b->iconSize().width())
                         .arg(b->iconSize().height()));
                picture(v, "setIcon", b->icon().pixmap(b->iconSize(), 1.0));
            }
            if (const auto *tb = qobject_cast<const QToolButton *>(w); tb && tb->autoRaise())
                line(QStringLiteral("%1->setAutoRaise(true);").arg(v));
            if (const auto *pb = qobject_cast<const QPushButton *>(w); pb && pb->isFlat())
                line(QStringLiteral("%1->setFlat(true);").arg(v));
        } else if (const auto *g = qobject_cast<const QGroupBox *>(w)) {
            line(QStringLiteral("%1->setTitle(%2);").arg(v, literal(g->title())));
            if (g->isFlat())
                line(QStringLiteral("%1->setFlat(true);").arg(v));
            children(w, v);
        } else if (const auto *lab = qobject_cast<const QLabel *>(w)) {
            frame(lab, v);
            if (lab->wordWrap())
                line(QStringLiteral("%1->setWordWrap(true);").arg(v));
            if (lab->alignment() != (Qt::AlignLeft | Qt::AlignVCenter))
                line(QStringLiteral("%1->setAlignment(Qt::Alignment(%2));").arg(v).arg(int(lab->alignment())));
            if (!lab->text().isEmpty())
                line(QStringLiteral("%1->setText(%2);").arg(v, literal(lab->text())));
            picture(v, "setPixmap", lab->pixmap());
        } else if (paintsItself(w)) {
            QPixmap painted(w->size());
            painted.fill(Qt::transparent);
            const_cast<QWidget *>(w)->render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);
            picture(v, "setPixmap", painted);
        } else {
            if (const auto *f = qobject_cast<const QFrame *>(w))
                frame(f, v);
            children(w, v);
        }
        if (w->isHidden())
            line(QStringLiteral("%1->hide();").arg(v));
    }
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data;
    qputenv("VRN_DATA_DIR", QFile::encodeName(data.path()));
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(data.path()));
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: startup_plain_gen <out.cpp>\n");
        return 2;
    }
    std::unique_ptr<MDIForm1> main = Startup::run();
    QCoreApplication::processEvents();
    Taeg *taeg = Forms::taeg().get();
    Form51 *logo = main->logo;
    if (!taeg || !logo) {
        std::fprintf(stderr, "startup_plain_gen: the start-up opened no calculation or logo window\n");
        return 1;
    }

    Generator g;
    auto function = [&g](const QString &signature, auto body) {
        g.code += QStringLiteral("\n") + signature + QStringLiteral("\n{\n");
        body();
        g.code += QStringLiteral("}\n");
    };
    function(QStringLiteral("void buildMenus(QMenuBar *bar)"), [&] { g.menus(main->menuBar(), QStringLiteral("bar")); });
    function(QStringLiteral("void buildToolbar(QFrame *panel)"), [&] {
        g.line(QStringLiteral("panel->setFixedHeight(%1);").arg(main->SSPanel1->height()));
        g.line(QStringLiteral("panel->setFrameStyle(%1);").arg(main->SSPanel1->frameStyle()));
        g.children(main->SSPanel1, QStringLiteral("panel"));
    });
    for (QWidget *form : {static_cast<QWidget *>(logo), static_cast<QWidget *>(taeg)}) {
        const QString name = form->objectName();
        function(QStringLiteral("QWidget *build%1()").arg(name), [&] {
            g.line(QStringLiteral("auto *form = new QWidget;"));
            g.line(QStringLiteral("form->setObjectName(%1);").arg(literal(name)));
            if (!form->windowTitle().isEmpty())
                g.line(QStringLiteral("form->setWindowTitle(%1);").arg(literal(form->windowTitle())));
            if (form->autoFillBackground())
                g.line(QStringLiteral("form->setAutoFillBackground(true);"));
            if (form->minimumSize() != QSize(0, 0))
                g.line(QStringLiteral("form->setMinimumSize(%1, %2);").arg(form->minimumWidth()).arg(form->minimumHeight()));
            if (form->maximumSize() != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
                g.line(QStringLiteral("form->setMaximumSize(%1, %2);").arg(form->maximumWidth()).arg(form->maximumHeight()));
            g.line(QStringLiteral("form->resize(%1, %2);").arg(form->width()).arg(form->height()));
            g.children(form, QStringLiteral("form"));
            g.line(QStringLiteral("return form;"));
        });
    }
    QString out = QStringLiteral("// Generated by startup_plain_gen from VRN's windows at start: do not edit.\n"
                                 "#include \"startup_plain.h\"\n");
    out += g.code;
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out.toUtf8()) < 0 || !file.commit()) {
        std::fprintf(stderr, "startup_plain_gen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
