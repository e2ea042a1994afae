/*
 * Gathers the data for the printed contract list and renders it as a report and as a flat table.
 * cargar runs one query over all contracts, joined with their property, tenants and owners. It
 * keeps only the requested ids and puts them back in the caller's order by the position recorded
 * for each id. informe and tabla format the same ContratoListado rows. The report packs two values
 * per cell, separated by a newline, while the table gives each field its own column.
 */
#include "documents/listadocontratos.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "core/monto.h"
#include "documents/listadotabular.h"
#include "records/codigoscontrato.h"
#include "records/inmueble.h"
#include "records/persona.h"

#include <QHash>

#include <algorithm>

namespace tenvora {

namespace {

// "Apellido, Nombre", and " y " the second person's when there is one.
QString dosPersonas(const QSqlQuery &q, int primera, int segunda)
{
    // primera and primera + 1 are the surname and name columns. The second person is judged only
    // by its name column, which is empty when the LEFT JOIN found nobody.
    const QString uno = ApellidoNombre(q.value(primera).toString(), q.value(primera + 1).toString());
    if (q.value(segunda + 1).toString().isEmpty())
        return uno;
    return uno + QStringLiteral(" y ") + ApellidoNombre(q.value(segunda).toString(), q.value(segunda + 1).toString());
}

QString comision(const QVariant &tipo, const QVariant &monto, const QString &simbolo)
{
    // The amount is formatted once and used by both kinds of fee. Any type value not listed below
    // yields an empty string.
    const QString importe = Monto::desdeValorBase(monto).textoCorto();
    switch (static_cast<TipoMontoAdmin>(tipo.toInt())) {
    case TipoMontoAdmin::PorcentajeAlquiler:
    case TipoMontoAdmin::PorcentajeAlquilerYPunitorios:
        return importe + QStringLiteral(" %");
    case TipoMontoAdmin::MontoFijo:
        return simbolo + QLatin1Char(' ') + importe;
    }
    return {};
}

}  // namespace

ListadoContratos ListadoContratos::cargar(BaseDatos &db, const std::vector<qint64> &ids)
{
    ListadoContratos listado;
    // An empty id list skips the query entirely.
    if (ids.empty())
        return listado;
    // The list may show every contract of the office: one pass over them all,
    // kept when listed, then put in list order.
    QHash<qint64, size_t> posiciones;
    for (size_t i = 0; i < ids.size(); ++i)
        posiciones.insert(ids[i], i);
    std::vector<std::pair<size_t, ContratoListado>> leidos;
    // The inner joins leave out contracts without a property, a first tenant or a first owner, so
    // the result may be shorter than ids.
    db.recorrer(
        QStringLiteral("SELECT c.id, c.codigo_interno, c.codigo_interno_2, i.calle, i.numero, i.piso, i.depto,"
                       " inq1.apellido, inq1.nombre, inq2.apellido, inq2.nombre, inq1.telefono_1,"
                       " pro1.apellido, pro1.nombre, pro2.apellido, pro2.nombre, pro1.telefono_1,"
                       " c.tipo_monto_admin, c.monto_admin, c.moneda_simbolo, c.dia_vencimiento_pago,"
                       " c.fecha_comienzo, c.fecha_vencimiento"
                       " FROM contratos c"
                       " JOIN inmuebles i ON c.idinmueble = i.id"
                       " JOIN personas inq1 ON c.idinquilino = inq1.id"
                       " JOIN personas pro1 ON i.idpropietario = pro1.id"
                       " LEFT JOIN personas inq2 ON c.idinquilino2 = inq2.id"
                       " LEFT JOIN personas pro2 ON i.idpropietario2 = pro2.id"),
        {}, [&](const QSqlQuery &q) {
            const auto posicion = posiciones.constFind(q.value(0).toLongLong());
            if (posicion == posiciones.constEnd())
                return;
            ContratoListado c;
            c.id = q.value(0).toLongLong();
            c.carpeta = q.value(1).toString();
            c.codigoInterno = q.value(2).toString();
            c.inmueble = DireccionCompleta(q.value(3).toString(), q.value(4).toString(), q.value(5).toString(),
                                           q.value(6).toString());
            // For example, folder "12" with code "B-4" gives "12 / B-4", while a missing code
            // leaves just the folder.
            c.carpetaCodigoInterno = c.codigoInterno.isEmpty()
                                         ? c.carpeta.trimmed()
                                         : (c.carpeta + QStringLiteral(" / ") + c.codigoInterno).trimmed();
            c.inquilino = dosPersonas(q, 7, 9);
            c.telInquilino = q.value(11).toString();
            c.propietario = dosPersonas(q, 12, 14);
            c.telPropietario = q.value(16).toString();
            c.comision = comision(q.value(17), q.value(18), q.value(19).toString());
            c.diaVencimientoPago = q.value(20).toString();
            c.fechaComienzo = FechaDDMMAAAA(q.value(21).toString());
            c.fechaVencimiento = FechaDDMMAAAA(q.value(22).toString());
            leidos.emplace_back(*posicion, std::move(c));
        });
    // Positions are unique, so sorting by them alone restores the order of ids exactly.
    std::sort(leidos.begin(), leidos.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    for (auto &[posicion, contrato] : leidos)
        listado.m_contratos.push_back(std::move(contrato));
    return listado;
}

std::unique_ptr<ReporteListado> ListadoContratos::informe(EncabezadoInforme encabezado) const
{
    // The title is replaced whatever the caller passed in the header.
    encabezado.titulo = kTitulo;
    auto listado = std::make_unique<ListadoTabular>(std::vector<ColumnaInforme>{
        {QStringLiteral("Inmueble / Carpeta"), 48},
        {QStringLiteral("Inquilinos / Telefono"), 48},
        {QStringLiteral("Propietarios / Telefono"), 48},
        {QStringLiteral("Fecha Inicio / Fin"), 28, Qt::AlignHCenter},
        {QStringLiteral("Comisión"), 18, Qt::AlignRight}});
    for (const ContratoListado &c : m_contratos)
        listado->agregarFila({c.inmueble + QLatin1Char('\n') + c.carpetaCodigoInterno,
                              c.inquilino + QLatin1Char('\n') + c.telInquilino,
                              c.propietario + QLatin1Char('\n') + c.telPropietario,
                              c.fechaComienzo + QLatin1Char('\n') + c.fechaVencimiento, c.comision});
    // The report also carries the flat table built by tabla().
    return std::make_unique<ReporteListado>(std::move(listado), std::move(encabezado), tabla());
}

TablaLista ListadoContratos::tabla() const
{
    TablaLista t = TablaLista::conTitulos({QStringLiteral("Carpeta"), QStringLiteral("Codigo Interno"),
                                    QStringLiteral("Inmueble"), QStringLiteral("Inquilino"),
                                    QStringLiteral("Tel Inquilino"), QStringLiteral("Propietario"),
                                    QStringLiteral("Tel Propietario"), QStringLiteral("Comision"),
                                    QStringLiteral("Dia Vencimiento Pago"), QStringLiteral("Fecha Comienzo"),
                                    QStringLiteral("Fecha Vencimiento")});
    for (const ContratoListado &c : m_contratos)
        t.filas.push_back({c.carpeta, c.codigoInterno, c.inmueble, c.inquilino, c.telInquilino, c.propietario,
                           c.telPropietario, c.comision, c.diaVencimientoPago, c.fechaComienzo, c.fechaVencimiento});
    return t;
}

}  // namespace tenvora
