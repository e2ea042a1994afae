#pragma once

#include <QSet>
#include <QString>

namespace tenvora {

class BaseDatos;

// Which records are "active" for the lists: the contracts that have not ended
// and, through them, their properties, owners, tenants and guarantors.
// Everything else of a kind is inactive. Read in three queries for the whole
// office, so the lists never look anything up row by row.
struct ActividadRegistros {
    QSet<qint64> contratos;
    QSet<qint64> inmuebles;
    QSet<qint64> propietarios;
    QSet<qint64> inquilinos;
    QSet<qint64> garantes;

    // hoy as yyyymmdd. A contract is active when its end date is not before
    // today and it has no rescission date, or one not before today.
    static ActividadRegistros Cargar(BaseDatos &db, const QString &hoy);
};

}  // namespace tenvora
