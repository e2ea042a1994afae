/*
 * Loads and ticks e-mail recipients for the picker. cargar builds a query on personas that
 * restricts by kind of person and, for the "Activos" kinds, to people named in a contract in force
 * on the given day. It then applies the name or e-mail filter in memory and sorts by surname.
 * marcar and marcarTodas tick rows, and elegidos joins the ticked addresses; each new cargar
 * discards all ticks.
 */
#include "messaging/destinatariosemail.h"

#include "core/basedatos.h"

#include <algorithm>

namespace tenvora {

namespace {

// The people of the contracts in force (not ended, not rescinded): owners 1
// and 2 of their properties, tenants 1 and 2, guarantors 1 to 3.
QString personasActivas(int idtipopersona)
{
    // Owners are columns of inmuebles, so the contract is joined to its property; tenants and
    // guarantors are columns of contratos. Any idtipopersona other than 1 or 2 is treated as
    // guarantors.
    QString desde = QStringLiteral("contratos c");
    QStringList columnas;
    if (idtipopersona == 1) {
        desde += QStringLiteral(" JOIN inmuebles i ON i.id = c.idinmueble");
        columnas = {QStringLiteral("i.idpropietario"), QStringLiteral("i.idpropietario2")};
    } else if (idtipopersona == 2) {
        columnas = {QStringLiteral("c.idinquilino"), QStringLiteral("c.idinquilino2")};
    } else {
        columnas = {QStringLiteral("c.idgarante1"), QStringLiteral("c.idgarante2"), QStringLiteral("c.idgarante3")};
    }
    QStringList partes;
    // One subquery per column, joined by OR, so a person matches when named in any of those
    // columns of any contract in force. In force means expiry on or after :hoy, and a rescission
    // that is NULL, empty or on or after :hoy.
    for (const QString &columna : columnas)
        partes << QStringLiteral("id IN (SELECT %1 FROM %2 WHERE c.fecha_vencimiento >= :hoy AND (c.fecha_resicion IS "
                                 "NULL OR c.fecha_resicion = '' OR c.fecha_resicion >= :hoy))")
                      .arg(columna, desde);
    return QLatin1Char('(') + partes.join(QStringLiteral(" OR ")) + QLatin1Char(')');
}

}  // namespace

const QString DestinatariosEmail::kTitulo = QStringLiteral("Seleccionar Destinatarios");

const QStringList &DestinatariosEmail::tipos()
{
    // Must keep the order of enum Tipo: cargar derives its filter from the position.
    static const QStringList lista{QStringLiteral("Todos"),           QStringLiteral("Propietarios Activos"),
                                   QStringLiteral("Propietarios Todos"), QStringLiteral("Inquilinos Activos"),
                                   QStringLiteral("Inquilinos Todos"),   QStringLiteral("Garantes Activos"),
                                   QStringLiteral("Garantes Todos")};
    return lista;
}

void DestinatariosEmail::cargar(BaseDatos &db, Tipo tipo, const QString &filtro, const QString &hoy)
{
    QString sql = QStringLiteral("SELECT id, nombre, apellido, email FROM personas WHERE 1 = 1");
    Parametros parametros;
    if (tipo != Tipo::Todos) {
        // The position gives idtipopersona as (pos+1)/2 and "active only" as odd:
        // PropietariosActivos 1 gives type 1, active; PropietariosTodos 2 gives type 1, all;
        // InquilinosActivos 3 gives type 2; GarantesTodos 6 gives type 3, all.
        const int posicion = static_cast<int>(tipo);
        const int idtipopersona = (posicion + 1) / 2;
        const bool activos = posicion % 2 == 1;
        sql += QStringLiteral(" AND idtipopersona = :tipo");
        parametros.emplace_back(QStringLiteral(":tipo"), idtipopersona);
        if (activos) {
            sql += QStringLiteral(" AND ") + personasActivas(idtipopersona);
            // :hoy is bound only when the subqueries that use it are added.
            parametros.emplace_back(QStringLiteral(":hoy"), hoy);
        }
    }
    // Earlier rows and their ticks are discarded before reloading.
    m_filas.clear();
    const QString texto = filtro.trimmed();
    db.recorrer(sql, parametros, [this, &texto](const QSqlQuery &q) {
        Fila f{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
        // A case-insensitive substring match on any of the three fields; an empty or blank filter
        // keeps every row.
        if (texto.isEmpty() || f.nombre.contains(texto, Qt::CaseInsensitive)
            || f.apellido.contains(texto, Qt::CaseInsensitive) || f.email.contains(texto, Qt::CaseInsensitive))
            m_filas.push_back(f);
    });
    // stable_sort keeps the reading order among people with equal surnames.
    std::stable_sort(m_filas.begin(), m_filas.end(), [](const Fila &a, const Fila &b) {
        return a.apellido.compare(b.apellido, Qt::CaseInsensitive) < 0;
    });
}

void DestinatariosEmail::marcarTodas(bool marcada)
{
    for (Fila &f : m_filas)
        f.marcada = marcada;
}

QString DestinatariosEmail::elegidos() const
{
    QStringList emails;
    for (const Fila &f : m_filas)
        if (f.marcada && !f.email.trimmed().isEmpty())
            emails << f.email.trimmed();
    return emails.join(QLatin1Char(';'));
}

}  // namespace tenvora
