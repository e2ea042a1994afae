/*
 * Creates, for one month, an open settlement row for each contract running all month that still
 * owes it, one contract per step. The constructor loads contracts, fixed-service totals and tax
 * names once and keeps the ids of the running contracts. procesarSiguiente walks those ids in that
 * order through generar and logs each row made, and finalizar writes the audit line once
 * terminada() is true. generar either projects a month's first row or copies the first row's
 * figures into a further one, all in one immediate transaction.
 */
#include "settlements/generacionliquidaciones.h"

#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "records/renumeracioncuotas.h"
#include "records/tasacontrato.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/guardadoliquidacion.h"
#include "settlements/saldocontrato.h"

namespace tenvora {

namespace {

// Running during all of the month: started by its first day, not ending
// before its last, not rescinded before it began (stored dates compare as text).
bool enCursoEnElMes(const TContrato &c, const QString &primerDia, const QString &ultimoDia, const QString &ultimoDiaAnterior)
{
    // Trimmed, so a rescission of only blanks counts as none. For periodo "202405", primerDia is
    // "20240501". A rescission on the previous month's last day excludes the contract, while one
    // on "20240501" keeps it.
    const QString resicion = c.fecha_resicion.trimmed();
    return c.fecha_comienzo <= primerDia && c.fecha_vencimiento >= ultimoDia &&
           (resicion.isEmpty() || resicion > ultimoDiaAnterior);
}

// A further row of a month that is partly paid: the month's figures as its
// first settlement has them, so writing it keeps every row of the month
// equal to the first (EscribirLiquidacion copies them to all of them).
TLiquidacion filaSiguienteDelMes(const TLiquidacion &primera)
{
    // Only the month's figures are copied; generar sets the contract, month and dates itself.
    TLiquidacion l;
    l.monto_alquiler = primera.monto_alquiler;
    l.punitorios = primera.punitorios;
    l.adicionales_inquilino = primera.adicionales_inquilino;
    l.descuentos_inquilino = primera.descuentos_inquilino;
    l.adicionales_propietario = primera.adicionales_propietario;
    l.descuentos_propietario = primera.descuentos_propietario;
    l.monto_admin = primera.monto_admin;
    l.monto_punitorios = primera.monto_punitorios;
    l.tipo_monto_admin = primera.tipo_monto_admin;
    l.tipo_monto_punitorios = primera.tipo_monto_punitorios;
    l.honorarios = primera.honorarios;
    l.tipo_factura_honorarios = primera.tipo_factura_honorarios;
    l.notasInquilinoAuto = primera.notasInquilinoAuto;
    l.notasPropietarioAuto = primera.notasPropietarioAuto;
    return l;
}

}  // namespace

QString GeneracionLiquidaciones::TextoHistorial(const QString &periodo)
{
    return QStringLiteral("Generando liquidaciones automáticas para periodo ") + periodo;
}

QString GeneracionLiquidaciones::LineaLog(qint64 idcontrato, const QString &periodo)
{
    return QString::number(idcontrato) + QStringLiteral(" - ") + periodo;
}

GeneracionLiquidaciones::GeneracionLiquidaciones(TDModule1 &modulo, const QString &periodo, const QDate &hoy)
    : m_modulo(modulo), m_periodo(periodo), m_hoy(hoy.toString(QStringLiteral("yyyyMMdd")))
{
    BaseDatos &db = modulo.db();
    const QString primerDia = periodo + QStringLiteral("01");
    const QString ultimoDia = UltimoDiaDelMes(primerDia);
    // The previous month's last day: periodo moved back one month, read from its first day.
    const QString ultimoDiaAnterior = UltimoDiaDelMes(SumarMesesPeriodo(periodo, -1) + QStringLiteral("01"));
    m_cargados.cargar(db);
    for (const TContrato &c : m_cargados.contratos())
        if (enCursoEnElMes(c, primerDia, ultimoDia, ultimoDiaAnterior))
            m_contratos.push_back(c.id);
    m_servicios = ObtenerTotalesServiciosFijosTodos(db);
    m_impuestos = CompletarNombresImpuestos(db);
}

bool GeneracionLiquidaciones::procesarSiguiente()
{
    // at() throws after the last contract, so callers check terminada() first. A contract no
    // longer in memory gets no row but still advances the step.
    const std::optional<TContrato> contrato = m_cargados.ObtenerContratoMem(m_contratos.at(static_cast<size_t>(m_siguiente)));
    const bool generada = contrato && generar(*contrato);
    // Skipped when generar throws, so procesados() still names the failed contract.
    ++m_siguiente;
    if (generada) {
        ++m_generados;
        m_log << LineaLog(contrato->id, m_periodo);
    }
    return generada;
}

void GeneracionLiquidaciones::finalizar()
{
    m_modulo.NuevaAccionHistorial(TextoHistorial(m_periodo));
}

void GeneracionLiquidaciones::ejecutar()
{
    // A throwing step leaves the loop before finalizar, so a failed run writes no audit line.
    while (!terminada())
        procesarSiguiente();
    finalizar();
}

bool GeneracionLiquidaciones::generar(const TContrato &contrato)
{
    BaseDatos &db = m_modulo.db();
    // Immediate: the month's rows are read under the write lock, so a payment
    // saved meanwhile on another workstation is seen.
    Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
    const ListaLiquidaciones mes = ObtenerLiquidacionesMes(db, contrato.id, m_periodo);
    // A month already covered gets nothing, e.g. 1000 asked and 1000 paid, as does one that
    // HayLiquidacionEnCero flags. Nothing is written before this return.
    if (!mes.empty() && (TLiquidacion::GetTotalAPagarMes(mes, m_periodo) <= TLiquidacion::GetTotalPagadoMes(mes, m_periodo) ||
                         TLiquidacion::HayLiquidacionEnCero(mes, m_periodo)))
        return false;
    const int numero = contrato.GetCuota(m_periodo + QStringLiteral("01"));
    const qint32 alquiler = contrato.GetMontoAlquiler(numero);
    // An instalment without positive rent gets no row.
    if (alquiler <= 0)
        return false;

    // A month with no rows gets a projected row with its items and services. A partly paid month
    // gets a further row that repeats the first.
    const bool primeraDelMes = mes.empty();
    const int numeroMes = MesDePeriodo(m_periodo).toInt();
    TLiquidacion l;
    if (primeraDelMes) {
        const auto servicios = m_servicios.find(contrato.id);
        l = LiquidacionProyectada(contrato, m_periodo, 0, alquiler, nullptr,
                                  servicios == m_servicios.end() ? TotalesServiciosFijos() : servicios->second, m_hoy);
        // The fee follows the instalment's schedule and replaces the projection's.
        l.honorarios = contrato.GetMontoHonorarios(numero);
    } else {
        l = filaSiguienteDelMes(mes.front());
        l.idcontrato = contrato.id;
        l.mes_pago = m_periodo;
        l.fecha_alta = l.fecha_modificacion = m_hoy;
        l.fecha_vencimiento_liquidacion = FechaVencimientoPeriodoContrato(m_periodo, contrato);
    }
    l.pago_asegurado = contrato.pago_asegurado;
    l.notasInquilinoManual = NotaCambioAlquiler(contrato, m_periodo, contrato.moneda_simbolo);
    // This is the shape EscribirLiquidacion rebuilds on the month's other rows: manual part,
    // kSaltoNotas, automatic part. The owner side has no manual part here, so it starts with the
    // separator.
    l.notasInquilino = l.notasInquilinoManual + kSaltoNotas + l.notasInquilinoAuto;
    l.notasPropietario = kSaltoNotas + l.notasPropietarioAuto;

    // The insert leaves the instalment and modification date empty. EscribirLiquidacion completes
    // them in this transaction and copies the month's figures to its other rows.
    l.id = InsertarLiquidacion(db, l);
    EscribirLiquidacion(db, l);
    // Default extras go only to a month's first row, and only when the projection gave the tenant
    // extras.
    if (primeraDelMes && l.adicionales_inquilino > Monto())
        darAltaListaAdicionalesDescuentos(db, l.id, AdicionalesDescuentosPorDefecto(db, contrato.id, numeroMes, m_impuestos));
    RecalcularCuotas(db, contrato.id);
    if (primeraDelMes)
        CopiarServiciosALiquidacion(db, contrato.id, l.id, numeroMes);
    // Row, items, bills and renumbering are committed together.
    transaccion.confirmar();
    return true;
}

}  // namespace tenvora
