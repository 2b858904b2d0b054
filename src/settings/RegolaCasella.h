#pragma once

#include <QString>
#include <QValidator>
#include <QtGlobal>

// The rule of a number box of the settings dialog: a whole number from 0 to
// `massimo`, digits only, however the text arrives (typed, pasted with
// Shift+Insert, the middle button or the context menu, dropped). The number
// that the record holds is shown as it stands and is valid as it stands,
// whatever it is (4 decimals, a negative number, 258 lines): a record may
// hold what cannot be typed. What deleting characters from that text leaves
// may stand in the box while it is being edited; the save takes only the
// record's own text or a text that keeps the rule.
class RegolaCasella : public QValidator
{
    Q_OBJECT
public:
    RegolaCasella(int massimo, QObject *parent);

    // The number of the record, shown in the box by the load.
    void registra(qint16 valore);
    QString testoRegistrato() const { return testo_; }

    // The number a save stores from the box's text: the record's own when
    // the text is the record's unchanged, else the text read by the rule;
    // false when the text keeps neither.
    bool valore(const QString &testo, qint16 &valore) const;

    State validate(QString &input, int &pos) const override;

private:
    bool nellaRegola(const QString &testo) const;

    int massimo_;
    QString testo_;
    qint16 valore_ = 0;
};
