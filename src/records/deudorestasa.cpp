/*
 * Loads the still-owed bills of one tax kind over a month range and formats them for the debtors
 * report. The constructor fixes the kind, its name and the range. cargar runs one query and fills
 * m_filas, which titulo, the totals and the static cell helpers then read. cargar must run before
 * the rows or totals mean anything. Calling it again replaces the rows.
 */
#include "records/deudorestasa.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "records/estadotasa.h"
#include "records/persona.h"
#include "records/tasa.h"

namespace tenvora {

QString TextoImporteMoneda(const QString &simbolo, Monto importe)
{
    // The amount always shows two decimals.
    const QString numero = importe.texto(2);
    // Without a symbol there is no leading space.
    return simbolo.isEmpty() ? numero : simbolo + QLatin1Char(' ') + numero;
}

DeudoresTasa::DeudoresTasa(int idtipotasa, QString nombreTasa, QString desde, QString hasta)
    : m_idtipotasa(idtipotasa), m_nombre(std::move(nombreTasa)), m_desde(std::move(desde)), m_hasta(std::move(hasta))
{
}

void DeudoresTasa::cargar(BaseDatos &db)
{
    // Clearing first keeps a second load from adding the same bills twice.
    m_filas.clear();
    // Inner joins drop bills whose settlement or contract row is missing. Left joins keep bills
    // whose contract has no tenant, property or owner, and those columns then come back null. The
    // month bounds are compared as text, which orders correctly only while both sides are yyyymm.
    // The numeric cast sorts folder 9 before 10, and the text, id and month keys settle ties.
    const QString sql = QStringLiteral(
        "SELECT t.id, t.monto, t.fecha_vencimiento, l.id, l.mes_pago, c.id, c.codigo_interno, c.codigo_interno_2,"
        " c.moneda_simbolo, inq.apellido, inq.nombre, inq.telefono_1, pro.apellido, pro.nombre,"
        " i.calle, i.numero, i.piso, i.depto"
        " FROM tasas t"
        " JOIN liquidaciones l ON l.id = t.idliquidacion"
        " JOIN contratos c ON c.id = l.idcontrato"
        " LEFT JOIN personas inq ON inq.id = c.idinquilino"
        " LEFT JOIN inmuebles i ON i.id = c.idinmueble"
        " LEFT JOIN personas pro ON pro.id = i.idpropietario"
        " WHERE t.idtipotasa = :idtipotasa AND t.estado = :estado"
        " AND l.mes_pago >= :desde AND l.mes_pago <= :hasta"
        " ORDER BY CAST(c.codigo_interno AS INTEGER), c.codigo_interno, c.id, l.mes_pago, t.id");
    // The named parameters are bound to the placeholders of the query, and the lambda runs once
    // per result row.
    db.recorrer(sql,
                {{QStringLiteral(":idtipotasa"), m_idtipotasa},
                 {QStringLiteral(":estado"), EstadoTasa::DebePresentar},
                 {QStringLiteral(":desde"), m_desde},
                 {QStringLiteral(":hasta"), m_hasta}},
                [this](const QSqlQuery &q) {
                    FilaDeudorTasa f;
                    f.idtasa = q.value(0).toLongLong();
                    // The stored amount goes through MontoTasaDeValor to a double first, then into
                    // a Monto.
                    f.monto = Monto::desdeDouble(MontoTasaDeValor(q.value(1)));
                    f.fecha_vencimiento = q.value(2).toString();
                    f.idliquidacion = q.value(3).toLongLong();
                    f.periodo = q.value(4).toString();
                    f.idcontrato = q.value(5).toLongLong();
                    f.codigo_interno = q.value(6).toString();
                    f.codigo_interno_2 = q.value(7).toString();
                    f.moneda_simbolo = q.value(8).toString();
                    // Null names from the left joins arrive here as empty strings.
                    f.inquilino = ApellidoNombre(q.value(9).toString(), q.value(10).toString());
                    f.telefono_inquilino = q.value(11).toString().trimmed();
                    f.propietario = ApellidoNombre(q.value(12).toString(), q.value(13).toString());
                    // Blank parts are skipped, so a street "Mitre" with number "120" and no floor
                    // or unit gives "Mitre 120", with no trailing spaces.
                    QStringList partes;
                    for (int c = 14; c <= 17; ++c) {
                        const QString parte = q.value(c).toString().trimmed();
                        if (!parte.isEmpty())
                            partes << parte;
                    }
                    f.direccion = partes.join(QLatin1Char(' '));
                    m_filas.push_back(std::move(f));
                });
}

QString DeudoresTasa::titulo() const
{
    return QStringLiteral("Listado deudores ") + m_nombre + QStringLiteral(" (") + MesAbreviadoAnio(m_desde)
           + QStringLiteral(" - ") + MesAbreviadoAnio(m_hasta) + QLatin1Char(')');
}

Monto DeudoresTasa::total() const
{
    // Sums every row whatever its currency. totalesPorMoneda keeps the currencies apart.
    Monto suma;
    for (const FilaDeudorTasa &f : m_filas)
        suma += f.monto;
    return suma;
}

std::map<QString, Monto> DeudoresTasa::totalesPorMoneda() const
{
    std::map<QString, Monto> totales;
    // A symbol seen for the first time starts from a default Monto, the same start as total().
    for (const FilaDeudorTasa &f : m_filas)
        totales[f.moneda_simbolo] += f.monto;
    return totales;
}

QStringList DeudoresTasa::titulosColumnas()
{
    return {QStringLiteral("Carpeta\nCódigo 2"), QStringLiteral("Inquilino\nTeléfono"), QStringLiteral("Propietario"),
            QStringLiteral("Dirección"),         QStringLiteral("Monto"),              QStringLiteral("Vencimiento"),
            QStringLiteral("Mes\nAdeudado")};
}

QStringList DeudoresTasa::celdas(const FilaDeudorTasa &fila)
{
    // The second line is added only when it has text, so an empty phone leaves the tenant on one
    // line.
    auto dosLineas = [](const QString &a, const QString &b) { return b.isEmpty() ? a : a + QLatin1Char('\n') + b; };
    // The cells follow the order of titulosColumnas, and the amount sits at index 4, which is
    // kColumnaMonto.
    return {dosLineas(fila.codigo_interno, fila.codigo_interno_2),
            dosLineas(fila.inquilino, fila.telefono_inquilino),
            fila.propietario,
            fila.direccion,
            TextoImporteMoneda(fila.moneda_simbolo, fila.monto),
            FechaDDMMAAAA(fila.fecha_vencimiento),
            MesAbreviadoAnio(fila.periodo)};
}

}  // namespace tenvora
