/*
 * Loads and stores settlements and their items through BaseDatos. Settlement rows are read by
 * column name through a fixed table of field setters. LectorLiquidaciones resolves each name to a
 * column index once, from the first row, and leerLista reuses it for every row. Items are read by
 * position from one fixed column list, optionally filtered by para and tipo, and inserted in one
 * transaction. A month's default items come from the contract's services: each becomes a tenant
 * extra and, when flagged, also an owner deduction.
 */
#include "settlements/cargaliquidaciones.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/impuestos.h"
#include "records/tasa.h"
#include "records/tasacontrato.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <functional>

namespace tenvora {

namespace {

// Each field of TLiquidacion with the column it is read from.
struct CampoLiquidacion {
    // The column name in liquidaciones. Some differ from the field's name, e.g. "adicionales"
    // fills adicionales_inquilino.
    const char *columna;
    std::function<void(TLiquidacion &, const QVariant &)> fijar;
};

// Integer columns of any width are read as 64 bits and narrowed to the field's type; NULL reads as
// 0 through toLongLong.
template <typename T>
std::function<void(TLiquidacion &, const QVariant &)> entero(T TLiquidacion::*campo)
{
    return [campo](TLiquidacion &l, const QVariant &v) { l.*campo = static_cast<T>(v.toLongLong()); };
}

std::function<void(TLiquidacion &, const QVariant &)> texto(QString TLiquidacion::*campo)
{
    // A NULL column is set explicitly as a null QString.
    return [campo](TLiquidacion &l, const QVariant &v) { l.*campo = v.isNull() ? QString() : v.toString(); };
}

std::function<void(TLiquidacion &, const QVariant &)> monto(Monto TLiquidacion::*campo)
{
    // Amounts go through Monto::desdeValorBase, which per the header raises ErrorConversion for
    // text that is not a number.
    return [campo](TLiquidacion &l, const QVariant &v) { l.*campo = Monto::desdeValorBase(v); };
}

const std::vector<CampoLiquidacion> &camposLiquidacion()
{
    // Built once, on first use. The order of this vector is the order of m_indices in every
    // LectorLiquidaciones, so adding a field takes one entry here. pago_asegurado is true only for
    // the value 1; NULL or any other number reads false.
    static const std::vector<CampoLiquidacion> campos = {
        {"id", entero(&TLiquidacion::id)},
        {"idcontrato", entero(&TLiquidacion::idcontrato)},
        {"mes_pago", texto(&TLiquidacion::mes_pago)},
        {"cuota", entero(&TLiquidacion::cuota)},
        {"monto_alquiler", monto(&TLiquidacion::monto_alquiler)},
        {"monto_pagado", monto(&TLiquidacion::monto_pagado)},
        {"punitorios", monto(&TLiquidacion::punitorios)},
        {"adicionales", monto(&TLiquidacion::adicionales_inquilino)},
        {"descuentos", monto(&TLiquidacion::descuentos_inquilino)},
        {"adicionales_propietario", monto(&TLiquidacion::adicionales_propietario)},
        {"descuentos_propietario", monto(&TLiquidacion::descuentos_propietario)},
        {"monto_admin", monto(&TLiquidacion::monto_admin)},
        {"monto_punitorios", monto(&TLiquidacion::monto_punitorios)},
        {"tipo_monto_admin", entero(&TLiquidacion::tipo_monto_admin)},
        {"tipo_monto_punitorios", entero(&TLiquidacion::tipo_monto_punitorios)},
        {"honorarios", monto(&TLiquidacion::honorarios)},
        {"tipo_factura_honorarios", entero(&TLiquidacion::tipo_factura_honorarios)},
        {"fecha_liquidacion", texto(&TLiquidacion::fecha_liquidacion)},
        {"fecha_liquidacion_propietario", texto(&TLiquidacion::fecha_liquidacion_propietario)},
        {"fecha_alta", texto(&TLiquidacion::fecha_alta)},
        {"fecha_modificacion", texto(&TLiquidacion::fecha_modificacion)},
        {"notas", texto(&TLiquidacion::notasInquilino)},
        {"notas_propietario", texto(&TLiquidacion::notasPropietario)},
        {"notas_internas", texto(&TLiquidacion::notasInternas)},
        {"notas_inquilino_manual", texto(&TLiquidacion::notasInquilinoManual)},
        {"notas_inquilino_auto", texto(&TLiquidacion::notasInquilinoAuto)},
        {"notas_propietario_manual", texto(&TLiquidacion::notasPropietarioManual)},
        {"notas_propietario_auto", texto(&TLiquidacion::notasPropietarioAuto)},
        {"idcuentapago_inquilino", entero(&TLiquidacion::idcuentapago_inquilino)},
        {"idcuentapago_propietario", entero(&TLiquidacion::idcuentapago_propietario)},
        {"fechahora_modificacion", texto(&TLiquidacion::fechahora_modificacion)},
        {"fechahora_creacion", texto(&TLiquidacion::fechahora_creacion)},
        {"pago_asegurado",
         [](TLiquidacion &l, const QVariant &v) { l.pago_asegurado = !v.isNull() && v.toLongLong() == 1; }},
        {"fecha_vencimiento_liquidacion", texto(&TLiquidacion::fecha_vencimiento_liquidacion)},
    };
    return campos;
}

ListaLiquidaciones leerLista(BaseDatos &db, const QString &sql, const Parametros &parametros)
{
    ListaLiquidaciones lista;
    // The reader is built inside the callback, the first place the query is seen, and only when a
    // first row arrives; with no rows none is built.
    std::optional<LectorLiquidaciones> lector;
    db.recorrer(sql, parametros, [&](const QSqlQuery &q) {
        if (!lector)
            lector.emplace(q);
        lista.push_back(lector->leer(q));
    });
    return lista;
}

// Columns are read by position, so the SELECT must name them in kColumnasItem's order.
TAdicionalDescuento leerItem(const QSqlQuery &q)
{
    TAdicionalDescuento a;
    a.id = q.value(0).toLongLong();
    a.idliquidacion = q.value(1).toLongLong();
    a.monto = q.value(2).toDouble();
    a.concepto = q.value(3).toString();
    a.para = q.value(4).toInt();
    a.tipo = q.value(5).toInt();
    // A NULL fechahora stays a null string rather than one converted from NULL.
    a.fechahora = q.value(6).isNull() ? QString() : q.value(6).toString();
    return a;
}

// The order matches leerItem's indexes 0 to 6.
const QString kColumnasItem = QStringLiteral("id, idliquidacion, monto, concepto, para, tipo, fechahora");

}  // namespace

LectorLiquidaciones::LectorLiquidaciones(const QSqlQuery &consulta)
{
    const QSqlRecord registro = consulta.record();
    // indexOf gives -1 for a column the query did not select; leer then skips that field, which
    // keeps its default.
    for (const CampoLiquidacion &c : camposLiquidacion())
        m_indices.push_back(registro.indexOf(QString::fromLatin1(c.columna)));
}

// consulta must be the query the reader was built from; another query's columns would not match
// the stored indexes.
TLiquidacion LectorLiquidaciones::leer(const QSqlQuery &consulta) const
{
    TLiquidacion l;
    const std::vector<CampoLiquidacion> &campos = camposLiquidacion();
    for (size_t i = 0; i < campos.size(); ++i) {
        if (m_indices[i] >= 0)
            campos[i].fijar(l, consulta.value(m_indices[i]));
    }
    return l;
}

std::optional<TLiquidacion> ObtenerLiquidacion(BaseDatos &db, qint64 idliquidacion)
{
    const ListaLiquidaciones lista =
        leerLista(db, QStringLiteral("SELECT * FROM liquidaciones WHERE id = :id"), {{QStringLiteral(":id"), idliquidacion}});
    return lista.empty() ? std::nullopt : std::optional<TLiquidacion>(lista.front());
}

std::optional<TLiquidacion> ObtenerLiquidacion(BaseDatos &db, qint64 idcontrato, const QString &mes_pago)
{
    // ORDER BY id LIMIT 1 picks the month's first settlement, the one items hang from.
    const ListaLiquidaciones lista = leerLista(
        db,
        QStringLiteral("SELECT * FROM liquidaciones WHERE idcontrato = :c AND mes_pago = :m ORDER BY id LIMIT 1"),
        {{QStringLiteral(":c"), idcontrato}, {QStringLiteral(":m"), mes_pago}});
    return lista.empty() ? std::nullopt : std::optional<TLiquidacion>(lista.front());
}

ListaLiquidaciones ObtenerLiquidacionesContrato(BaseDatos &db, qint64 idcontrato)
{
    // The temporary-table reader, pointed at the live table.
    return ObtenerLiquidacionesContratoTemporal(db, idcontrato, QStringLiteral("liquidaciones"));
}

ListaLiquidaciones ObtenerLiquidacionesMes(BaseDatos &db, qint64 idcontrato, const QString &mes_pago)
{
    return leerLista(db, QStringLiteral("SELECT * FROM liquidaciones WHERE idcontrato = :c AND mes_pago = :m ORDER BY id"),
                     {{QStringLiteral(":c"), idcontrato}, {QStringLiteral(":m"), mes_pago}});
}

ListaLiquidaciones ObtenerLiquidacionesContratoTemporal(BaseDatos &db, qint64 idcontrato, const QString &tabla)
{
    // A table name cannot be a bound parameter, so it passes through identificadorSeguro before
    // being placed in the SQL text.
    return leerLista(db,
                     QStringLiteral("SELECT * FROM %1 WHERE idcontrato = :c ORDER BY id").arg(identificadorSeguro(tabla)),
                     {{QStringLiteral(":c"), idcontrato}});
}

std::optional<Monto> GetTotalPagadoMesHastaLiquidacion(BaseDatos &db, qint64 idcontrato, qint64 idliquidacion,
                                                       const QString &mes_pago)
{
    // total stays empty until a row arrives, so a month with no row up to that id gives nullopt
    // rather than 0. Each amount is added at full precision, and only the sum is rounded to 2
    // decimals.
    std::optional<Monto> total;
    db.recorrer(QStringLiteral("SELECT monto_pagado FROM liquidaciones WHERE idcontrato = :c AND mes_pago = :m"
                               " AND id <= :id"),
                {{QStringLiteral(":c"), idcontrato}, {QStringLiteral(":m"), mes_pago}, {QStringLiteral(":id"), idliquidacion}},
                [&total](const QSqlQuery &q) { total = total.value_or(Monto()) + Monto::desdeValorBase(q.value(0)); });
    if (total)
        total = total->redondeado(2);
    return total;
}

ListaAdicionalesDescuentos ObtenerAdicionalesDescuentos(BaseDatos &db, qint64 idliquidacion, int para, int tipo)
{
    ListaAdicionalesDescuentos lista;
    // 0 is the idliquidacion of items not yet saved, as AdicionalesDescuentosPorDefecto builds
    // them, so no query is run for it.
    if (idliquidacion == 0)
        return lista;
    QString sql = QStringLiteral("SELECT ") + kColumnasItem +
                  QStringLiteral(" FROM adicionalesdescuentos WHERE idliquidacion = :l");
    Parametros parametros{{QStringLiteral(":l"), idliquidacion}};
    // A para or tipo of 0 means no filter; each non-zero one adds a condition and its bound value.
    // E.g. para 2 with tipo 0 gives the owner's items of both kinds.
    if (para != 0) {
        sql += QStringLiteral(" AND para = :para");
        parametros.emplace_back(QStringLiteral(":para"), para);
    }
    if (tipo != 0) {
        sql += QStringLiteral(" AND tipo = :tipo");
        parametros.emplace_back(QStringLiteral(":tipo"), tipo);
    }
    db.recorrer(sql + QStringLiteral(" ORDER BY id"), parametros,
                [&lista](const QSqlQuery &q) { lista.push_back(leerItem(q)); });
    return lista;
}

std::optional<TAdicionalDescuento> ObtenerAdicionalDescuento(BaseDatos &db, qint64 id)
{
    std::optional<TAdicionalDescuento> item;
    db.recorrer(QStringLiteral("SELECT ") + kColumnasItem + QStringLiteral(" FROM adicionalesdescuentos WHERE id = :id"),
                {{QStringLiteral(":id"), id}}, [&item](const QSqlQuery &q) { item = leerItem(q); });
    return item;
}

void darAltaListaAdicionalesDescuentos(BaseDatos &db, qint64 idliquidacion, const ListaAdicionalesDescuentos &lista)
{
    // The caller's list is left unchanged; the copy takes the new idliquidacion before the shared
    // insert.
    ListaAdicionalesDescuentos copia = lista;
    for (TAdicionalDescuento &a : copia)
        a.idliquidacion = idliquidacion;
    darAltaListaAdicionalesDescuentos(db, copia);
}

void darAltaListaAdicionalesDescuentos(BaseDatos &db, const ListaAdicionalesDescuentos &lista)
{
    // An empty list returns before any transaction is opened.
    if (lista.empty())
        return;
    // confirmar is reached only after every insert has run; an insert that throws skips it.
    Transaccion transaccion(db);
    for (const TAdicionalDescuento &a : lista) {
        // id is not inserted, so the database assigns it and a.id is ignored.
        db.insertar(QStringLiteral("INSERT INTO adicionalesdescuentos (idliquidacion, monto, concepto, para, tipo, fechahora)"
                                   " VALUES (:l, :monto, :concepto, :para, :tipo, :fechahora)"),
                    {{QStringLiteral(":l"), a.idliquidacion},
                     {QStringLiteral(":monto"), a.monto},
                     {QStringLiteral(":concepto"), a.concepto},
                     {QStringLiteral(":para"), a.para},
                     {QStringLiteral(":tipo"), a.tipo},
                     {QStringLiteral(":fechahora"), a.fechahora}});
    }
    transaccion.confirmar();
}

ListaAdicionalesDescuentos obtenerListaAdicionalesDescuentos(qint64 idliquidacion,
                                                             const std::vector<TTasaContrato> &servicios,
                                                             const TImpuestos &impuestos)
{
    ListaAdicionalesDescuentos lista;
    for (const TTasaContrato &s : servicios) {
        TAdicionalDescuento item;
        item.idliquidacion = idliquidacion;
        // The service's amount passes unchanged to both items.
        item.monto = s.monto;
        // trimmed drops the trailing space when detalle is empty: kind "Agua" with no detail gives
        // "[Agua]".
        item.concepto = (QStringLiteral("[") + GetNombreTasa(impuestos, s.idtipotasa) + QStringLiteral("] ") + s.detalle)
                            .trimmed();
        item.para = TAdicionalDescuento::Inquilino;
        item.tipo = TAdicionalDescuento::Adicional;
        lista.push_back(item);
        // The same item is reused with only para and tipo changed, so the owner deduction repeats
        // the amount and concept and follows its tenant extra in the list.
        if (s.aplicarDescuentoPropietario) {
            item.para = TAdicionalDescuento::Propietario;
            item.tipo = TAdicionalDescuento::Descuento;
            lista.push_back(item);
        }
    }
    return lista;
}

ListaAdicionalesDescuentos AdicionalesDescuentosPorDefecto(BaseDatos &db, qint64 idcontrato, int mes,
                                                           const TImpuestos &impuestos)
{
    // The items get idliquidacion 0 because they belong to no settlement yet; the caller supplies
    // the id when saving, e.g. through the darAltaListaAdicionalesDescuentos overload that takes
    // one.
    return obtenerListaAdicionalesDescuentos(0, ObtenerTasasContrato(db, idcontrato, mes, true), impuestos);
}

}  // namespace tenvora
