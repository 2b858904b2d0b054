#pragma once

#include "LinePrinter.h"

#include <QFont>
#include <QPageLayout>
#include <QString>

#include <memory>
#include <optional>

class QPainter;
class QPrinter;

// The line printer on a real printer: one QPrinter for the whole program,
// configured by the printer set-up dialog and used by every later print. The
// QPrinter, which loads the system's print support, is made on first use (the
// printer set-up or the first print), not with the line printer. On
// a machine without printers the set-up dialog offers printing to a PDF
// file; a print started before any printer was chosen fails with a message
// that says so.
//
// Lines run down the printable area from its top; a line that does not fit
// on the page any more goes to a new page. A failure anywhere in a document
// is kept until endDoc(), which then returns false.
//
// An orientation set for a document holds for that document only: endDoc()
// gives the QPrinter back the orientation it had, so that the printer set-up
// shows the user's choice and a print that sets none follows it.
class QtLinePrinter : public LinePrinter
{
public:
    QtLinePrinter();
    ~QtLinePrinter() override;

    // The program-wide printer: the one of the QtLinePrinter that lives now,
    // or nullptr when there is none (a program without the window layer).
    static QPrinter *sharedPrinter();
    // The QPrinter, made on the first call.
    QPrinter *printer();
    // Whether the QPrinter has been made.
    bool hasPrinter() const { return printer_ != nullptr; }

    // The installed family that stands for a font name of the print
    // routines: "Arial" and "Courier New" have metric-compatible stand-ins.
    static QString family(const QString &name);

    void setOrientation(Orientation orientation) override;
    // A point size of 0 keeps the size the printer has (10 before any font
    // was chosen).
    void setFont(const QString &name, double pointSize, bool bold) override;
    void printLine(const QString &line) override;
    void newPage() override;
    bool endDoc() override;
    QString errorString() const override { return error_; }

private:
    static constexpr double DefaultPointSize = 10;

    bool start();
    void fail(const QString &why);
    void applyOrientation();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    std::optional<Orientation> orientation_;        // the document's own, if set
    std::optional<QPageLayout::Orientation> own_;   // the printer's, while a document changed it
    QFont font_; // Arial 10 until a font is chosen
    bool fontChosen_ = false;
    double y_ = 0;
    bool failed_ = false;
    QString error_;
};
