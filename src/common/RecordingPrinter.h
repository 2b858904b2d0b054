#pragma once

#include "LinePrinter.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// A printer that keeps what it is given: documents of pages of lines, each
// line with the font it was printed in. Used by the tests.
class RecordingPrinter : public LinePrinter
{
public:
    struct Line
    {
        QString text;
        QString font;
        double size = 0;
        bool bold = false;
    };
    using Page = QList<Line>;
    struct Document
    {
        Orientation orientation = Orientation::Portrait;
        bool countedPages = false;
        // What the document said sets its size (setLayout): its widest
        // line and the lines of its fullest page.
        QString widest;
        int pageLines = 0;
        QList<Page> pages;
    };

    void setOrientation(Orientation orientation) override;
    void setFont(const QString &name, double pointSize, bool bold) override;
    void setCountedPages(bool counted) override;
    void setLayout(const QString &widest, int pageLines) override;
    // The line itself: the recorder continues no line.
    QStringList rows(const QString &line) override { return {line}; }
    // Counts rows against sheetRows and sheetColumns.
    bool fitsSheet(const QStringList &lines) override;
    void printLine(const QString &line) override;
    void newPage() override;
    bool endDoc() override;
    QString errorString() const override { return failing_ ? QStringLiteral("printer failure") : QString(); }
    QString replacedFile() const override { return existingFile; }

    // Makes every later document fail (endDoc returns false).
    void setFailing(bool failing) { failing_ = failing; }

    // The printer's own orientation, as the printer set-up leaves it: that
    // of every document that sets none.
    Orientation own = Orientation::Portrait;

    // A sheet of this many rows of this many characters, for the documents
    // that ask whether their lines fit one (0: no limit). A line takes as
    // many rows as it needs for its characters up to its last non-blank.
    int sheetRows = 0;
    int sheetColumns = 0;

    // What replacedFile() answers: a file as the next print would replace.
    QString existingFile;
    // Called as endDoc() begins (a test looks at the program then).
    std::function<void()> onEndDoc;

    QList<Document> documents;       // ended documents
    Document current;                // the document being printed
    bool open = false;

private:
    void start();
    std::optional<Orientation> orientation_; // the document's own, if set
    bool counted_ = false;
    QString widest_;
    int pageLines_ = 0;
    QString font_;
    double size_ = 0;
    bool bold_ = false;
    bool failing_ = false;
};
