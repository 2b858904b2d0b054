#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

// A line of the decomposition drawing that joins one or more boxes on its
// left to a box on its right: a short stroke from the middle of each box on
// the left, a vertical stroke that gathers them, and a stroke on to the
// middle of the box on the right. It lies in the column between the boxes
// and reads their places from the layout.
class Connettore : public QWidget
{
    Q_OBJECT
public:
    Connettore(const QString &nome, const QList<QWidget *> &da, QWidget *a, QWidget *parent = nullptr);

    QSize sizeHint() const override { return {24, 10}; }
    QSize minimumSizeHint() const override { return {16, 1}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int centro(const QWidget *w) const;

    QList<QPointer<QWidget>> da_;
    QPointer<QWidget> a_;
};
