/*
 * Turns stored reminder codes into text and tells whether they are due, both for one value in C++
 * and as an SQL condition, using the same rule.
 */
#include "core/recordatorio.h"

#include "core/dmodule1.h"

namespace tenvora::recordatorio {

QString Codigo(const QVariant &valor)
{
    bool ok = false;
    const qint64 numero = valor.toLongLong(&ok);
    // NULL and values that are not numbers give "0", the code for no reminder.
    return QString::number(ok ? numero : kNinguno);
}

bool Vencido(const QString &codigo, const QString &hoy)
{
    // A date code is compared with hoy as text; yyyymmdd texts of equal length sort in date order.
    return codigo != QString::number(kNinguno) && (codigo == QString::number(kSiempre) || codigo <= hoy);
}

QString CondicionVencido(const QString &columna)
{
    // A column may be qualified by its table ("t.recordar").
    for (const QString &parte : columna.split(QLatin1Char('.')))
        identificadorSeguro(parte);
    // The cast makes an INTEGER date compare with the text :hoy as text, the same way Vencido
    // compares.
    const QString texto = QStringLiteral("CAST(%1 AS TEXT)").arg(columna);
    return QStringLiteral("(%1 <> '0' AND (%1 = '1' OR %1 <= :hoy))").arg(texto);
}

}  // namespace tenvora::recordatorio
