#pragma once

#include <QString>
#include <QStringList>

// The header lines of a report: each header is a line of 150 dashes, a title
// line naming the columns and again 150 dashes.
class ReportHeaders
{
public:
    static constexpr int DashLength = 150;

    // The quarterly header, over the rows of the calculations; its title
    // line has 139 characters.
    static QStringList TestataTrimestre();
    // The date header, with the start and end dates in place of the
    // quarter; its title line has 140 characters.
    static QStringList TestataPeriodo();
};
