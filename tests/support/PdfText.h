#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

// A PDF file read back as a reader sees it, through poppler-utils (pdfinfo,
// pdftotext). Text that lies beyond a page's edges is not part of that page's
// text. Each function gives an empty or negative answer when the tool is
// missing or fails; pdfToolsMissing() names the missing tool for a test's
// message.
namespace PdfText {

inline QString pdfToolsMissing()
{
    for (const char *tool : {"pdfinfo", "pdftotext"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is missing (Debian package poppler-utils)").arg(QLatin1String(tool));
    }
    return QString();
}

inline QByteArray run(const QString &tool, const QStringList &arguments)
{
    QProcess p;
    p.start(tool, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

// The number of sheets; -1 when the file cannot be read.
inline int pages(const QString &file)
{
    static const QRegularExpression line(QStringLiteral("^Pages:\\s+(\\d+)\\s*$"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = line.match(QString::fromUtf8(run(QStringLiteral("pdfinfo"), {file})));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The text of one sheet (from 1), laid out as on the sheet.
inline QString text(const QString &file, int page)
{
    const QString n = QString::number(page);
    return QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n,
                                          file, QStringLiteral("-")}));
}

// The text of every sheet, one entry a sheet.
inline QStringList sheets(const QString &file)
{
    QStringList all;
    const int n = pages(file);
    for (int i = 1; i <= n; ++i)
        all << text(file, i);
    return all;
}

// A word on a sheet and its box, in points from the sheet's top left corner.
struct Word
{
    QString text;
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;
};

struct Sheet
{
    double width = 0;
    double height = 0;
    QList<Word> words;
};

// The words of every sheet with their boxes (pdftotext -bbox).
inline QList<Sheet> words(const QString &file)
{
    const QString html = QString::fromUtf8(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")}));
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">|<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" "
        "xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Sheet> result;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            result.append(Sheet{m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!result.isEmpty()) {
            result.last().words.append(Word{m.captured(7), m.captured(3).toDouble(), m.captured(4).toDouble(),
                                            m.captured(5).toDouble(), m.captured(6).toDouble()});
        }
    }
    return result;
}

} // namespace PdfText
