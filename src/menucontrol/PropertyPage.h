#pragma once

#include "lumbra_export.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class Lumbrato;
class QLabel;
class QLineEdit;

// A property page of the menu control. Its host gives it the selected
// controls (it reads and writes the first only), asks it to apply, and
// watches whether it has changes to apply.
class LUMBRA_EXPORT PropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit PropertyPage(const QString &caption, QWidget *parent = nullptr);

    QString Caption() const { return m_caption; }

    // The host's requests.
    void setSelectedControls(const QList<Lumbrato *> &controls);
    QList<Lumbrato *> SelectedControls() const;
    void Apply();

    bool Changed() const { return m_changed; }
    void setChanged(bool changed);

signals:
    void changedStateChanged(bool changed);

protected:
    // Fills the page from the first selected control.
    virtual void SelectionChanged();
    // Writes the page back to the first selected control.
    virtual void ApplyChanges();
    Lumbrato *firstControl() const;

    // Ties a control of the page to a property: `fill` shows the property
    // when the page is filled, `apply` writes it back when it is applied.
    // Both run over the ties in the order they were made.
    void tie(std::function<void(Lumbrato &)> fill, std::function<void(Lumbrato &)> apply);
    // A text box tied to a whole-number property; a text that is not a
    // number leaves the property as it is.
    void tieNumber(QLineEdit *box, int (Lumbrato::*get)() const, void (Lumbrato::*set)(int));
    // A text box tied to a text property.
    void tieText(QLineEdit *box, QString (Lumbrato::*get)() const,
                 void (Lumbrato::*set)(const QString &));

    // Page layout helpers: places are in twips, as the pages were drawn.
    static int px(int twips) { return twips / 15; }
    QLineEdit *addTextBox(const char *name, const char *labelName, const QString &caption,
                          int left, int top, int width, int height);
    QLabel *addLabel(const char *name, const QString &caption, int left, int top, int width,
                     int height);
    // Reads a whole number from a text box; false when it holds none.
    static bool number(const QLineEdit *box, int &value);

private:
    struct Tie {
        std::function<void(Lumbrato &)> fill;
        std::function<void(Lumbrato &)> apply;
    };

    QString m_caption;
    std::vector<Tie> m_ties;
    QList<QPointer<Lumbrato>> m_selected;
    bool m_changed = false;
};
