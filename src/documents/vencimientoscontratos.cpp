/*
 * Loads the unrescinded contracts whose end date falls in a range, with each contract's property
 * address, tenant and owner, and turns them into a printable listing and a plain table. cargar
 * runs one query and fills m_contratos in the query's order. informe and tabla only read that
 * vector, so they need an object that cargar returned. informe builds its own rows and also hands
 * over tabla(), so both outputs come from the same contracts.
 */
#include "documents/vencimientoscontratos.h"

#include "core/basedatos.h"
#include "core/fechas.h"
#include "documents/listadotabular.h"
#include "records/inmueble.h"

namespace tenvora {

namespace {

// Each part is trimmed and then the whole, so a missing surname gives just the name with no
// trailing space, and two empty parts give an empty string.
QString nombreApellido(const QVariant &nombre, const QVariant &apellido)
{
    return (nombre.toString().trimmed() + QLatin1Char(' ') + apellido.toString().trimmed()).trimmed();
}

}  // namespace

VencimientosContratos VencimientosContratos::cargar(BaseDatos &db, const QString &desde, const QString &hasta)
{
    VencimientosContratos v;
    // The inner joins drop any contract whose property, tenant or property owner row is missing.
    // Dates are yyyymmdd text, so the string comparisons follow the calendar. Adding 0.0 to the
    // folder code sorts it as a number, so folder 9 comes before folder 10 on the same day.
    db.recorrer(QStringLiteral("SELECT c.id, c.codigo_interno, c.fecha_vencimiento, i.calle, i.numero, i.piso, i.depto,"
                               " inq.nombre, inq.apellido, inq.telefono_1, pro.nombre, pro.apellido, pro.telefono_1"
                               " FROM contratos c"
                               " JOIN inmuebles i ON i.id = c.idinmueble"
                               " JOIN personas inq ON inq.id = c.idinquilino"
                               " JOIN personas pro ON pro.id = i.idpropietario"
                               " WHERE c.fecha_vencimiento >= :desde AND c.fecha_vencimiento <= :hasta"
                               " AND (c.fecha_resicion IS NULL OR c.fecha_resicion = '')"
                               " ORDER BY c.fecha_vencimiento, c.codigo_interno + 0.0, c.id"),
                {{QStringLiteral(":desde"), desde}, {QStringLiteral(":hasta"), hasta}}, [&v](const QSqlQuery &q) {
                    ContratoPorVencer c;
                    // Column indexes follow the SELECT list: 0-2 are the contract, 3-6 the address
                    // parts, 7-9 the tenant and 10-12 the owner.
                    c.idcontrato = q.value(0).toLongLong();
                    c.codigo_interno = q.value(1).toString();
                    c.fecha_vencimiento = q.value(2).toString();
                    c.inmueble = DireccionCompleta(q.value(3).toString(), q.value(4).toString(),
                                                   q.value(5).toString(), q.value(6).toString());
                    c.inquilino = nombreApellido(q.value(7), q.value(8));
                    c.telefono_inquilino = q.value(9).toString();
                    c.propietario = nombreApellido(q.value(10), q.value(11));
                    c.telefono_propietario = q.value(12).toString();
                    v.m_contratos.push_back(std::move(c));
                });
    return v;
}

std::unique_ptr<ReporteListado> VencimientosContratos::informe(EncabezadoInforme encabezado) const
{
    // The caller's header is taken by value, so the title is set on this copy only.
    encabezado.titulo = kTitulo;
    auto listado = std::make_unique<ListadoTabular>(std::vector<ColumnaInforme>{
        {QStringLiteral("Inmueble / Carpeta"), 56},
        {QStringLiteral("Inquilinos / Telefono"), 48},
        {QStringLiteral("Propietarios / Telefono"), 48},
        {QStringLiteral("Fecha de Vencimiento"), 38, Qt::AlignHCenter}});
    // Each cell holds two lines: the address over the folder code, and each person's name over
    // their phone.
    for (const ContratoPorVencer &c : m_contratos)
        listado->agregarFila({c.inmueble + QLatin1Char('\n') + c.codigo_interno,
                              c.inquilino + QLatin1Char('\n') + c.telefono_inquilino,
                              c.propietario + QLatin1Char('\n') + c.telefono_propietario,
                              FechaDDMMAAAA(c.fecha_vencimiento)});
    return std::make_unique<ReporteListado>(std::move(listado), std::move(encabezado), tabla());
}

TablaLista VencimientosContratos::tabla() const
{
    // Unlike the listing, every value gets its own column, with the folder first and the date
    // shown as dd/mm/yyyy.
    TablaLista t = TablaLista::conTitulos({QStringLiteral("Carpeta"), QStringLiteral("Fecha Vencimiento"),
                                    QStringLiteral("Inmueble"), QStringLiteral("Inquilino"),
                                    QStringLiteral("Tel Inquilino"), QStringLiteral("Propietario"),
                                    QStringLiteral("Tel Propietario")});
    for (const ContratoPorVencer &c : m_contratos)
        t.filas.push_back({c.codigo_interno, FechaDDMMAAAA(c.fecha_vencimiento), c.inmueble, c.inquilino,
                           c.telefono_inquilino, c.propietario, c.telefono_propietario});
    return t;
}

}  // namespace tenvora
