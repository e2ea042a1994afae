#pragma once

#include <QString>

#include <ostream>

// Readable QString values in failure messages.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
