#include "CasellaRiga.h"

#include <limits>

CasellaRiga::CasellaRiga(QWidget *parent) : QLineEdit(parent)
{
    // No limit of its own on what is typed or pasted.
    setMaxLength(std::numeric_limits<int>::max());
}

void CasellaRiga::mostraRiga(const QString &riga)
{
    qsizetype n = riga.size();
    if (n > MaxMostrati) {
        n = MaxMostrati;
        // Never cut a character that takes two UTF-16 units in half.
        if (riga.at(n - 1).isHighSurrogate())
            --n;
    }
    riga_ = riga;
    mostrato_ = riga.first(n);
    setText(mostrato_);
}

QString CasellaRiga::riga() const
{
    const QString t = text();
    return !riga_.isEmpty() && t == mostrato_ ? riga_ : t;
}
