#pragma once

#include <QString>

#include <ostream>

// Qt texts shown readably in failure messages.
inline void PrintTo(const QString &texto, std::ostream *os)
{
    *os << '"' << texto.toStdString() << '"';
}
