/*
 * Reads contracts and their rent ranges from the contratos and precios_alquiler tables, and writes
 * one contract's ranges back. The single-contract lookups share obtenerDonde, which reads the
 * first matching contract row, then its ranges, then builds its periods. ContratosEnMemoria reads
 * every contract and every range in two ordered passes and pairs them by walking both in id order.
 * It keeps the result sorted by id and without periods, so lookups can binary-search it. Columns
 * are read by position, so each column list and its reader must change together.
 */
#include "records/cargacontratos.h"

#include "core/basedatos.h"
#include "core/errorconversion.h"

#include <QSqlQuery>

#include <algorithm>

namespace tenvora {

namespace {

// The contratos columns read into a TContrato, in this order.
const QString kColumnasContrato = QStringLiteral(
    "id, idinmueble, idinquilino, idinquilino2, idgarante1, idgarante2, idgarante3, "
    "fecha_comienzo, fecha_vencimiento, fecha_resicion, dia_vencimiento_pago, monto_admin, monto_punitorios, "
    "tipo_monto_admin, tipo_monto_punitorios, tipo_factura_honorarios, factura_electronica, notas, "
    "codigo_interno, codigo_interno_2, tipo_recibo_inquilino, tipo_recibo_propietario, deposito_garantia, "
    "deposito_garantia_moneda, deposito_garantia_moneda_simbolo, moneda, moneda_simbolo, pago_asegurado, "
    "usa_icl, frecuencia_indexacion, resaltar");

// Column 0 serves only for matching in cargar; leerRango takes positions 1 to 5, so this order and
// leerRango must change together.
const QString kColumnasRango =
    QStringLiteral("idcontrato, cuota_desde, cuota_hasta, monto_alquiler, monto_inicial, descuentos");

// A fee column holds a number; anything else an old file may hold reads as its numeric value (0 for words).
Monto montoDeColumna(const QVariant &valor)
{
    try {
        return Monto::desdeValorBase(valor);
    } catch (const ErrorConversion &) {
        return Monto::desdeDouble(valor.toDouble());
    }
}

TContrato leerContrato(const QSqlQuery &q)
{
    // One counter is shared by the three readers and by the fee reads, so every call takes the
    // next column. The assignments below must follow kColumnasContrato exactly, because a swapped
    // line silently shifts every later field.
    int i = 0;
    const auto entero = [&] { return q.value(i++).toInt(); };
    const auto id = [&] { return q.value(i++).toLongLong(); };
    const auto texto = [&] { return q.value(i++).toString(); };
    TContrato c;
    c.id = id();
    c.idinmueble = id();
    c.idinquilino1 = id();
    c.idinquilino2 = id();
    c.idgarante1 = id();
    c.idgarante2 = id();
    c.idgarante3 = id();
    c.fecha_comienzo = texto();
    c.fecha_vencimiento = texto();
    c.fecha_resicion = texto();
    c.dia_vencimiento_pago = texto();
    // The fee columns advance the same counter inline, since they need montoDeColumna rather than
    // a plain conversion.
    c.monto_admin = montoDeColumna(q.value(i++));
    c.monto_punitorios = montoDeColumna(q.value(i++));
    // Codes are cast as stored, so a number outside an enum's list is kept as it is.
    c.tipo_monto_admin = static_cast<TipoMontoAdmin>(entero());
    c.tipo_monto_punitorios = static_cast<TipoMontoPunitorios>(entero());
    c.tipo_factura_honorarios = static_cast<TipoFactura>(entero());
    c.factura_electronica = entero();
    c.notas = texto();
    c.codigo_interno = texto();
    c.codigo_interno_2 = texto();
    c.tipo_recibo_inquilino = static_cast<TipoReciboInquilino>(entero());
    c.tipo_recibo_propietario = static_cast<TipoReciboPropietario>(entero());
    c.deposito_garantia = entero();
    c.deposito_garantia_moneda = texto();
    c.deposito_garantia_moneda_simbolo = texto();
    c.moneda = texto();
    c.moneda_simbolo = texto();
    // Only a stored 1 counts as insured; 0, 2 or NULL read as false.
    c.pago_asegurado = entero() == 1;
    c.usa_icl = static_cast<TipoIndice>(entero());
    c.frecuencia_indexacion = entero();
    c.resaltar = entero();
    return c;
}

// Column 0 is idcontrato.
TMontoAlquiler leerRango(const QSqlQuery &q)
{
    TMontoAlquiler m;
    m.cuota_desde = q.value(1).toInt();
    m.cuota_hasta = q.value(2).toInt();
    m.precio = q.value(3).toInt();
    m.monto_inicial = q.value(4).toInt();
    m.descuento = q.value(5).toInt();
    return m;
}

// condicion is pasted into the SQL text while its values go through parametros; ORDER BY id LIMIT
// 1 makes the lowest id win when several rows match.
std::optional<TContrato> obtenerDonde(BaseDatos &db, const QString &condicion, const Parametros &parametros)
{
    std::optional<TContrato> contrato;
    db.recorrer(QStringLiteral("SELECT ") + kColumnasContrato + QStringLiteral(" FROM contratos WHERE ") + condicion +
                    QStringLiteral(" ORDER BY id LIMIT 1"),
                parametros, [&](const QSqlQuery &q) { contrato = leerContrato(q); });
    // No row matched, so the ranges query is never run.
    if (!contrato)
        return std::nullopt;
    db.recorrer(QStringLiteral("SELECT ") + kColumnasRango +
                    QStringLiteral(" FROM precios_alquiler WHERE idcontrato = :id ORDER BY id"),
                {{QStringLiteral(":id"), contrato->id}},
                [&](const QSqlQuery &q) { contrato->montos_alquiler.push_back(leerRango(q)); });
    // Periods are built last, over the loaded dates; an ErrorConversion raised here propagates,
    // and the caller gets no contract at all.
    contrato->construirPeriodos();
    return contrato;
}

}  // namespace

std::optional<TContrato> obtenerContrato(BaseDatos &db, qint64 idcontrato)
{
    return obtenerDonde(db, QStringLiteral("id = :id"), {{QStringLiteral(":id"), idcontrato}});
}

std::optional<TContrato> obtenerContratoPorCodigo(BaseDatos &db, const QString &codigoInterno)
{
    return obtenerDonde(db, QStringLiteral("codigo_interno = :codigo"), {{QStringLiteral(":codigo"), codigoInterno}});
}

void GuardarMontosAlquiler(BaseDatos &db, qint64 idcontrato, const std::vector<TMontoAlquiler> &montos)
{
    // confirmar is reached only after the delete and every insert have succeeded; an empty list
    // leaves the contract with no ranges.
    Transaccion transaccion(db);
    db.ejecutar(QStringLiteral("DELETE FROM precios_alquiler WHERE idcontrato = :id"), {{QStringLiteral(":id"), idcontrato}});
    for (const TMontoAlquiler &m : montos) {
        db.insertar(QStringLiteral("INSERT INTO precios_alquiler "
                                   "(idcontrato, cuota_desde, cuota_hasta, monto_inicial, descuentos, monto_alquiler) "
                                   "VALUES (:id, :desde, :hasta, :inicial, :descuento, :precio)"),
                    {{QStringLiteral(":id"), idcontrato},
                     {QStringLiteral(":desde"), m.cuota_desde},
                     {QStringLiteral(":hasta"), m.cuota_hasta},
                     {QStringLiteral(":inicial"), m.monto_inicial},
                     {QStringLiteral(":descuento"), m.descuento},
                     {QStringLiteral(":precio"), m.precio}});
    }
    transaccion.confirmar();
}

void ContratosEnMemoria::cargar(BaseDatos &db)
{
    // The contracts are gathered in a local vector and moved in at the end, so a query that raises
    // leaves the previously loaded contracts in place.
    std::vector<TContrato> contratos;
    db.recorrer(QStringLiteral("SELECT ") + kColumnasContrato + QStringLiteral(" FROM contratos ORDER BY id"), {},
                [&](const QSqlQuery &q) { contratos.push_back(leerContrato(q)); });
    // Both reads walk ids upwards, so each range finds its contract moving forward only.
    auto contrato = contratos.begin();
    db.recorrer(QStringLiteral("SELECT ") + kColumnasRango +
                    QStringLiteral(" FROM precios_alquiler ORDER BY idcontrato, id"),
                {}, [&](const QSqlQuery &q) {
                    const qint64 idcontrato = q.value(0).toLongLong();
                    // Example: contracts 3, 5 and 8, and ranges of contracts 3, 4 and 5. The range
                    // of 4 moves the cursor to 5, finds no equal id and is dropped; the range of 5
                    // then lands on that same cursor. A range whose contract is missing is skipped
                    // and never attached to a neighbour.
                    while (contrato != contratos.end() && contrato->id < idcontrato)
                        ++contrato;
                    if (contrato != contratos.end() && contrato->id == idcontrato)
                        contrato->montos_alquiler.push_back(leerRango(q));
                });
    m_contratos = std::move(contratos);
}

std::optional<TContrato> ContratosEnMemoria::ObtenerContratoMem(qint64 idcontrato) const
{
    const TContrato *leido = contratoSinPeriodos(idcontrato);
    if (!leido)
        return std::nullopt;
    // Only the copy gets periods, so m_contratos keeps its contracts without them; an
    // ErrorConversion raised here fails this one contract only.
    TContrato contrato = *leido;
    contrato.construirPeriodos();
    return contrato;
}

const TContrato *ContratosEnMemoria::contratoSinPeriodos(qint64 idcontrato) const
{
    // The binary search relies on m_contratos being sorted by id, which the ORDER BY id in cargar
    // provides.
    const auto it = std::lower_bound(m_contratos.begin(), m_contratos.end(), idcontrato,
                                     [](const TContrato &c, qint64 id) { return c.id < id; });
    // The pointer points into m_contratos and stays valid only until the next cargar replaces the
    // vector.
    return it == m_contratos.end() || it->id != idcontrato ? nullptr : &*it;
}

std::vector<qint64> ContratosEnMemoria::ids() const
{
    std::vector<qint64> resultado;
    resultado.reserve(m_contratos.size());
    for (const TContrato &c : m_contratos)
        resultado.push_back(c.id);
    return resultado;
}

}  // namespace tenvora
