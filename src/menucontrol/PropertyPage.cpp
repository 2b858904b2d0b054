/*
 * Implements the base of the property pages. Each subclass records ties, which are pairs of
 * closures. A fill runs every tie in order to read the first selected control, and an apply runs
 * them in order to write it back. The host passes the selection through setSelectedControls, which
 * fills the page and clears its changed flag. Edits in the text boxes set the flag, and Apply
 * writes the ties and clears it again. Every change of the flag is signalled through
 * changedStateChanged.
 */
#include "PropertyPage.h"

#include "Lumbrato.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

PropertyPage::PropertyPage(const QString &caption, QWidget *parent)
    : QWidget(parent), m_caption(caption)
{
    setWindowTitle(caption);
    // Sizes are given in twips and divided by 15, so 5925 x 3495 becomes 395 x 233 pixels.
    setFixedSize(px(5925), px(3495));
    // The pages were laid out for an 8-point font.
    QFont f = font();
    f.setPointSize(8);
    setFont(f);
}

void PropertyPage::setSelectedControls(const QList<Lumbrato *> &controls)
{
    // The controls are held through QPointer, so a control that is destroyed while the page is
    // open reads as null instead of dangling.
    m_selected.clear();
    for (Lumbrato *c : controls)
        m_selected.append(QPointer<Lumbrato>(c));
    // Filling the text boxes fires textChanged, which marks the page changed; the reset just after
    // undoes that.
    SelectionChanged();
    // What the page has just read is nothing to apply.
    setChanged(false);
}

QList<Lumbrato *> PropertyPage::SelectedControls() const
{
    QList<Lumbrato *> list;
    for (const auto &c : m_selected)
        if (c)
            list.append(c.data());
    return list;
}

Lumbrato *PropertyPage::firstControl() const
{
    // Only the first entry is looked at. If that control was destroyed, this gives nullptr even
    // when later ones remain, and the page then neither fills nor applies.
    return m_selected.isEmpty() ? nullptr : m_selected.first().data();
}

void PropertyPage::SelectionChanged()
{
    if (Lumbrato *c = firstControl())
        for (const Tie &t : m_ties)
            t.fill(*c);
}

void PropertyPage::ApplyChanges()
{
    if (Lumbrato *c = firstControl())
        for (const Tie &t : m_ties)
            t.apply(*c);
}

void PropertyPage::tie(std::function<void(Lumbrato &)> fill,
                       std::function<void(Lumbrato &)> apply)
{
    m_ties.push_back({std::move(fill), std::move(apply)});
}

void PropertyPage::tieNumber(QLineEdit *box, int (Lumbrato::*get)() const,
                             void (Lumbrato::*set)(int))
{
    tie([box, get](Lumbrato &c) { box->setText(QString::number((c.*get)())); },
        [box, set](Lumbrato &c) {
            // A text that is not a whole number, such as "12a" or an empty box, leaves the
            // property untouched. Spaces around the number are trimmed first, so " 12 " sets 12.
            int v = 0;
            if (number(box, v))
                (c.*set)(v);
        });
}

void PropertyPage::tieText(QLineEdit *box, QString (Lumbrato::*get)() const,
                           void (Lumbrato::*set)(const QString &))
{
    tie([box, get](Lumbrato &c) { box->setText((c.*get)()); },
        [box, set](Lumbrato &c) { (c.*set)(box->text()); });
}

void PropertyPage::Apply()
{
    ApplyChanges();
    setChanged(false);
}

void PropertyPage::setChanged(bool changed)
{
    // The signal fires only on a real change of state, so a run of edits emits it once.
    if (m_changed == changed)
        return;
    m_changed = changed;
    emit changedStateChanged(changed);
}

QLabel *PropertyPage::addLabel(const char *name, const QString &caption, int left, int top,
                               int width, int height)
{
    auto *l = new QLabel(caption, this);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(px(left), px(top), px(width), px(height));
    // Never cut a caption short.
    l->resize(std::max(l->width(), l->sizeHint().width()), l->height());
    return l;
}

QLineEdit *PropertyPage::addTextBox(const char *name, const char *labelName,
                                    const QString &caption, int left, int top, int width,
                                    int height)
{
    // The label stands right above its box.
    addLabel(labelName, caption, left, top - 255, 2200, 240);
    // The label is 255 twips (17 pixels) above the box and 2200 twips wide.
    auto *box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(px(left), px(top), px(width), px(height));
    // Any edit, including one made by a fill, marks the page changed.
    connect(box, &QLineEdit::textChanged, this, [this] { setChanged(true); });
    return box;
}

bool PropertyPage::number(const QLineEdit *box, int &value)
{
    bool ok = false;
    const int v = box->text().trimmed().toInt(&ok);
    if (ok)
        value = v;
    return ok;
}
