/*
 * Backs the new/edit settlement dialog: each box's text by Campo, the contract, its settlements,
 * the month's extras and discounts and the locks on the amount boxes. The dialog opens through
 * abrirNuevoPago, abrirSecundaria or abrirEdicion; each sets mode and month before filling boxes.
 * Every month change goes through cambioDeMes, which fills the amounts from the month's first
 * settlement or from the contract and its default items, recomputes days of interest and rebuilds
 * item totals and automatic notes. The items dialog comes from modeloItems and returns through
 * aplicarItems; guardar reads every box through LeerDialogoLiquidacion and reports failures
 * through the Avisador.
 */
#include "settlements/modelonuevaliquidacion.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/consultas.h"
#include "core/dmodule1.h"
#include "core/entradas.h"
#include "core/errorconversion.h"
#include "core/fechas.h"
#include "core/moneda.h"
#include "core/reloj.h"
#include "records/cargacontratos.h"
#include "records/tasa.h"
#include "settlements/cargaliquidaciones.h"
#include "settlements/guardadoliquidacion.h"
#include "settlements/punitorios.h"

#include <QRegularExpression>

#include <limits>

namespace tenvora {

namespace {

using Campo = ModeloNuevaLiquidacion::Campo;

// Years offered before the contract's start and after the current year.
constexpr int kAniosAlrededor = 3;

QString textoMonto(Monto monto)
{
    return monto.textoCorto();
}

QString hoyDDMMAAAA()
{
    return Reloj::hoy().toString(QStringLiteral("dd/MM/yyyy"));
}

// Memo lines as the user sees them, whatever line break they were stored with.
QStringList lineas(const QString &texto)
{
    // CRLF comes first in the pattern so a Windows break splits once, not into a line and an empty
    // line.
    static const QRegularExpression salto(QStringLiteral("\r\n|\r|\n"));
    return texto.split(salto);
}

// Two note parts joined by a line break only when both have text.
QString unirNotas(const QString &primera, const QString &segunda)
{
    // Avoids a leading or trailing break when one part is empty.
    if (primera.isEmpty() || segunda.isEmpty())
        return primera + segunda;
    return primera + kSaltoNotas + segunda;
}

// The owner's typed notes begin with the tenant's current extras and
// discounts: the old lines of automatic notes are dropped and the current
// text put in front.
QString notasPropietarioConAutomaticas(const QString &automaticasInquilino, const QString &notasPropietario)
{
    // Lines that start "* adic. " or "* desc. " in any case are dropped, which covers both the
    // "Inq." and "Prop." prefixes, so rebuilding never piles up copies: "* Adic. Inq.: $100.- luz"
    // plus "llamar" with a new text "* Adic. Inq.: $150.- luz" gives that new line, the break and
    // "llamar".
    QStringList resto;
    for (const QString &linea : lineas(notasPropietario)) {
        if (linea.startsWith(QStringLiteral("* adic. "), Qt::CaseInsensitive) ||
            linea.startsWith(QStringLiteral("* desc. "), Qt::CaseInsensitive))
            continue;
        resto << linea;
    }
    return unirNotas(automaticasInquilino.trimmed(), resto.join(kSaltoNotas).trimmed());
}

QString etiquetaCampo(Campo campo)
{
    // Prefixes the conversion errors of LeerDialogoLiquidacion; a box without a label gives an
    // empty prefix.
    switch (campo) {
    case Campo::MontoAlquiler:
        return QStringLiteral("Monto Alquiler");
    case Campo::MontoAdmin:
        return QStringLiteral("Adm");
    case Campo::Punitorios:
        return QStringLiteral("Punitorios");
    case Campo::MontoPunitorios:
        return QStringLiteral("Pun");
    case Campo::AdicionalesInquilino:
        return QStringLiteral("Inquilino / Adicionales");
    case Campo::DescuentosInquilino:
        return QStringLiteral("Inquilino / Descuentos");
    case Campo::AdicionalesPropietario:
        return QStringLiteral("Propietario / Adicionales");
    case Campo::DescuentosPropietario:
        return QStringLiteral("Propietario / Descuentos");
    case Campo::MontoPagado:
        return QStringLiteral("Monto Pagado");
    case Campo::FechaInquilino:
        return QStringLiteral("Fecha del Pago del Inquilino");
    case Campo::FechaPropietario:
        return QStringLiteral("Fecha del Pago al Propietario");
    default:
        return {};
    }
}

}  // namespace

ModeloNuevaLiquidacion::ModeloNuevaLiquidacion(TDModule1 &modulo, Avisador &avisador, TContrato contrato,
                                               Opciones opciones)
    : m_modulo(modulo), m_avisador(avisador), m_contrato(std::move(contrato)), m_opciones(std::move(opciones))
{
    // The contract's settlements are read once here; primeraDelMes and calcularDiasPunitorios look
    // in this list, while abrirEdicion, cambioDeMes and completarMontoPagado query the database.
    m_liquidaciones = ObtenerLiquidacionesContrato(m_modulo.db(), m_contrato.id);
    const QDate hoy = Reloj::hoy();
    m_mes = hoy.month();
    m_anio = hoy.year();
    m_anios = listaAnios(m_anio);
}

std::optional<ModeloNuevaLiquidacion> ModeloNuevaLiquidacion::paraContrato(TDModule1 &modulo, Avisador &avisador,
                                                                           qint64 idcontrato, bool punitoriosDesdeInicio,
                                                                           PedirTexto pedirTexto)
{
    // An id that reads no contract gives no model.
    std::optional<TContrato> contrato = obtenerContrato(modulo.db(), idcontrato);
    if (!contrato)
        return std::nullopt;
    Opciones opciones;
    opciones.impuestos = CompletarNombresImpuestos(modulo.db());
    // A contract whose symbol is blank after trimming takes the office currency's symbol.
    opciones.simbolo = contrato->moneda_simbolo.trimmed();
    if (opciones.simbolo.isEmpty())
        opciones.simbolo = ObtenerMonedaOficina(modulo.db()).simbolo;
    opciones.punitoriosDesdeInicio = punitoriosDesdeInicio;
    opciones.pedirTexto = std::move(pedirTexto);
    return ModeloNuevaLiquidacion(modulo, avisador, std::move(*contrato), std::move(opciones));
}

QList<int> ModeloNuevaLiquidacion::listaAnios(int anioExtra) const
{
    const int actual = Reloj::hoy().year();
    const QDate comienzo = fechaDeTextoAAAAMMDD(m_contrato.fecha_comienzo);
    // Runs from three years before the contract's start (before this year if the start cannot be
    // read) to three after this year, widened to take in this year and anioExtra: a start in 2015
    // seen in 2024 gives 2012 to 2027, and an anioExtra of 2030 stretches it to 2030.
    int desde = (comienzo.isValid() ? comienzo.year() : actual) - kAniosAlrededor;
    int hasta = actual + kAniosAlrededor;
    desde = std::min({desde, actual, anioExtra});
    hasta = std::max(hasta, anioExtra);
    QList<int> anios;
    for (int a = desde; a <= hasta; ++a)
        anios << a;
    return anios;
}

// Opening ---------------------------------------------------------------------

void ModeloNuevaLiquidacion::abrirNuevoPago()
{
    // cambioDeMes at the end rewrites the month's amounts and interest days; of the boxes set here
    // it leaves Monto Pagado at 0 and the tenant date at today.
    m_modo = Modo::Alta;
    m_titulo = QStringLiteral("Nueva Liquidación - Contrato: ") + CodigoInternoCompleto(m_contrato);
    for (Campo c : {Campo::Punitorios, Campo::DiasPunitorios, Campo::AdicionalesInquilino, Campo::DescuentosInquilino,
                    Campo::AdicionalesPropietario, Campo::DescuentosPropietario, Campo::MontoPagado})
        ref(c) = QStringLiteral("0");
    ref(Campo::MontoAlquiler) = textoMonto(Monto::desdeEntero(m_contrato.GetMontoAlquiler(1)));
    m_tipoFacturaHonorarios = m_contrato.tipo_factura_honorarios;
    ref(Campo::MontoAdmin) = textoMonto(m_contrato.monto_admin);
    m_tipoMontoAdmin = m_contrato.tipo_monto_admin;
    ref(Campo::MontoPunitorios) = textoMonto(m_contrato.monto_punitorios);
    m_tipoMontoPunitorios = m_contrato.tipo_monto_punitorios;
    ref(Campo::FechaInquilino) = hoyDDMMAAAA();
    const QDate hoy = Reloj::hoy();
    m_mes = hoy.month();
    m_anio = hoy.year();
    m_anios = listaAnios(m_anio);
    // Lets setMes, setAnio and fijarPeriodo move the month.
    m_periodoHabilitado = true;
    cambioDeMes();
}

void ModeloNuevaLiquidacion::abrirSecundaria(const QString &mesPago)
{
    m_modo = Modo::Alta;
    m_titulo = QStringLiteral("Nueva Liquidación - Contrato: ") + CodigoInternoCompleto(m_contrato);
    // The month and year come from a yyyymm period text.
    m_mes = MesDePeriodo(mesPago).toInt();
    m_anio = AnioDePeriodo(mesPago).toInt();
    m_anios = listaAnios(m_anio);
    // The period is locked, so the further payment stays in the month it was opened for.
    m_periodoHabilitado = false;
    for (Campo c : {Campo::Punitorios, Campo::DiasPunitorios, Campo::AdicionalesInquilino, Campo::DescuentosInquilino,
                    Campo::AdicionalesPropietario, Campo::DescuentosPropietario, Campo::MontoPagado})
        ref(c) = QStringLiteral("0");
    if (const TLiquidacion *primera = primeraDelMes(mesPago)) {
        ref(Campo::MontoAdmin) = textoMonto(primera->monto_admin);
        m_tipoMontoAdmin = primera->tipo_monto_admin;
        ref(Campo::MontoPunitorios) = textoMonto(primera->monto_punitorios);
        m_tipoMontoPunitorios = primera->tipo_monto_punitorios;
        m_tipoFacturaHonorarios = primera->tipo_factura_honorarios;
    }
    ref(Campo::FechaInquilino) = hoyDDMMAAAA();
    m_panelSecundaria = true;
    cambioDeMes();
}

bool ModeloNuevaLiquidacion::abrirEdicion(qint64 idliquidacion)
{
    BaseDatos &db = m_modulo.db();
    // An unknown id returns before anything in the model changes.
    const std::optional<TLiquidacion> leida = ObtenerLiquidacion(db, idliquidacion);
    if (!leida)
        return false;
    const TLiquidacion &fila = *leida;
    m_modo = Modo::Mod;
    m_titulo = QStringLiteral("Contrato: ") + CodigoInternoCompleto(m_contrato);
    m_idliquidacion = fila.id;
    // The month's first settlement is asked of the database, not of the list loaded at
    // construction.
    m_idliquidacionPrimera = IdPrimeraLiquidacionMes(db, fila.idcontrato, fila.mes_pago);
    // Editing any row other than the month's first shows the secondary panel.
    m_panelSecundaria = m_idliquidacion != m_idliquidacionPrimera;
    // Kept as read: completarMontoPagado subtracts its payment and the modification save receives
    // it.
    m_liquidacionInicial = fila;
    m_mes = MesDePeriodo(fila.mes_pago).toInt();
    m_anio = AnioDePeriodo(fila.mes_pago).toInt();
    m_anios = listaAnios(m_anio);
    m_periodoHabilitado = false;
    // Amounts stay locked until modificarMontosDelMes.
    m_montosEditables = false;

    ref(Campo::MontoAdmin) = textoMonto(fila.monto_admin);
    m_tipoMontoAdmin = fila.tipo_monto_admin;
    ref(Campo::MontoPunitorios) = textoMonto(fila.monto_punitorios);
    m_tipoMontoPunitorios = fila.tipo_monto_punitorios;
    ref(Campo::MontoAlquiler) = textoMonto(fila.monto_alquiler);
    m_tipoFacturaHonorarios = fila.tipo_factura_honorarios;
    ref(Campo::Punitorios) = textoMonto(fila.punitorios);
    ref(Campo::AdicionalesInquilino) = textoMonto(fila.adicionales_inquilino);
    ref(Campo::DescuentosInquilino) = textoMonto(fila.descuentos_inquilino);
    ref(Campo::AdicionalesPropietario) = textoMonto(fila.adicionales_propietario);
    ref(Campo::DescuentosPropietario) = textoMonto(fila.descuentos_propietario);
    ref(Campo::MontoPagado) = textoMonto(fila.monto_pagado);
    ref(Campo::FechaInquilino) = FechaDDMMAAAA(fila.fecha_liquidacion);
    ref(Campo::FechaPropietario) = FechaDDMMAAAA(fila.fecha_liquidacion_propietario);
    ref(Campo::NotasInquilino) = fila.notasInquilinoManual;
    ref(Campo::NotasInquilinoAuto) = fila.notasInquilinoAuto;
    ref(Campo::NotasPropietario) = fila.notasPropietarioManual;
    ref(Campo::NotasPropietarioAuto) = fila.notasPropietarioAuto;
    ref(Campo::NotasInternas) = fila.notasInternas;
    // These flags put the asterisk in the notes tabs' titles.
    m_notasConTexto = !fila.notasInquilinoManual.isEmpty() || !fila.notasPropietarioManual.isEmpty();
    m_notasInternasConTexto = !fila.notasInternas.isEmpty();

    // Days of interest are counted up to today, even for a stored row.
    calcularDiasPunitorios();
    // Items always belong to the month's first settlement, so a secondary row shows the month's
    // items.
    m_items = ObtenerAdicionalesDescuentos(db, m_idliquidacionPrimera);
    // Rebuilds the automatic notes from the items just read, replacing the stored ones loaded
    // above, and overwrites each item-backed box that has items with their sum.
    refrescarItemsYNotas();
    return true;
}

// The month --------------------------------------------------------------------

QString ModeloNuevaLiquidacion::mesPago() const
{
    // Zero-padded yyyymm: year 2024, month 4 gives "202404".
    return QString::number(m_anio).rightJustified(4, QLatin1Char('0')) +
           QString::number(m_mes).rightJustified(2, QLatin1Char('0'));
}

QStringList ModeloNuevaLiquidacion::meses()
{
    return ListaMesesCombo().textos;
}

const TLiquidacion *ModeloNuevaLiquidacion::primeraDelMes(const QString &mesPago) const
{
    // The smallest id of the month, then the row with that id; the pointer points into
    // m_liquidaciones.
    const qint64 id = TLiquidacion::GetIDPrimeraLiquidacionMes(m_liquidaciones, mesPago);
    return id < 0 ? nullptr : TLiquidacion::GetLiquidacionPorId(m_liquidaciones, id);
}

void ModeloNuevaLiquidacion::cambioDeMes()
{
    const QString mes = mesPago();
    const TLiquidacion *primera = primeraDelMes(mes);
    // A month that already has a row turns this payment into a secondary one.
    m_panelSecundaria = primera != nullptr;
    if (!primera)
        m_idliquidacionPrimera = 0;
    // Every month change locks the amounts again.
    m_montosEditables = false;

    qint32 alquiler = 0;
    try {
        // The instalment is the one of the month's first day ("yyyymm01").
        alquiler = m_contrato.GetMontoAlquiler(m_contrato.GetCuota(mes + QStringLiteral("01")));
    } catch (const ErrorConversion &) {
        alquiler = 0;  // a contract without a readable start has no price for any month
    }
    // Also shown when the contract's start could not be read, since the rent is then 0.
    if (alquiler == 0)
        m_avisador.advertir(QStringLiteral("El periodo seleccionado (") + NombreMesAnio(mes) +
                            QStringLiteral(") aún no tiene un precio asignado.\r\n\r\n"
                                           "En la solapa \"Contrato\" puede administrar las cuotas y precios."));

    // Typed and automatic notes start empty for the new month; internal notes are kept.
    for (Campo c : {Campo::NotasInquilino, Campo::NotasInquilinoAuto, Campo::NotasPropietario, Campo::NotasPropietarioAuto})
        ref(c).clear();

    // An existing month copies its first row's amounts, so a further payment is settled against
    // the same figures.
    if (primera) {
        m_idliquidacionPrimera = primera->id;
        m_items = ObtenerAdicionalesDescuentos(m_modulo.db(), primera->id);
        ref(Campo::MontoAlquiler) = textoMonto(primera->monto_alquiler);
        ref(Campo::MontoAdmin) = textoMonto(primera->monto_admin);
        m_tipoMontoAdmin = primera->tipo_monto_admin;
        ref(Campo::Punitorios) = textoMonto(primera->punitorios);
        ref(Campo::MontoPunitorios) = textoMonto(primera->monto_punitorios);
        m_tipoMontoPunitorios = primera->tipo_monto_punitorios;
        ref(Campo::AdicionalesInquilino) = textoMonto(primera->adicionales_inquilino);
        ref(Campo::DescuentosInquilino) = textoMonto(primera->descuentos_inquilino);
        ref(Campo::AdicionalesPropietario) = textoMonto(primera->adicionales_propietario);
        ref(Campo::DescuentosPropietario) = textoMonto(primera->descuentos_propietario);
        // The month keeps the invoice type it was settled with: a further
        // payment must not change the tax of the month's commission.
        m_tipoFacturaHonorarios = primera->tipo_factura_honorarios;
    } else {
        // A new month takes the contract's default items; only the tenant extras and owner
        // deductions boxes start from their items' sums, the others from 0.
        m_items = AdicionalesDescuentosPorDefecto(m_modulo.db(), m_contrato.id, m_mes, m_opciones.impuestos);
        ref(Campo::MontoAlquiler) = textoMonto(Monto::desdeEntero(alquiler));
        ref(Campo::MontoAdmin) = textoMonto(m_contrato.monto_admin);
        m_tipoMontoAdmin = m_contrato.tipo_monto_admin;
        ref(Campo::MontoPunitorios) = textoMonto(m_contrato.monto_punitorios);
        m_tipoMontoPunitorios = m_contrato.tipo_monto_punitorios;
        ref(Campo::Punitorios) = QStringLiteral("0");
        ref(Campo::AdicionalesInquilino) = textoMonto(TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(
            m_items, TAdicionalDescuento::Inquilino, TAdicionalDescuento::Adicional));
        ref(Campo::DescuentosInquilino) = QStringLiteral("0");
        ref(Campo::AdicionalesPropietario) = QStringLiteral("0");
        ref(Campo::DescuentosPropietario) = textoMonto(TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(
            m_items, TAdicionalDescuento::Propietario, TAdicionalDescuento::Descuento));
        m_tipoFacturaHonorarios = m_contrato.tipo_factura_honorarios;
    }
    calcularDiasPunitorios();
    refrescarItemsYNotas();
}

void ModeloNuevaLiquidacion::calcularDiasPunitorios()
{
    const QString mes = mesPago();
    const TPeriodo *periodo = m_contrato.GetTPeriodoFromCuota(m_contrato.GetCuotaFromPeriodo(mes));
    QString vencimiento = TLiquidacion::GetFechaVencimientoLiquidacionMes(m_liquidaciones, mes);
    // The due date stored on the month's smallest-id row wins; with none stored, the contract's
    // due date for the month; if that cannot be computed, none.
    if (const TLiquidacion *primera = primeraDelMes(mes))
        vencimiento = primera->fecha_vencimiento_liquidacion;
    if (vencimiento.isEmpty()) {
        try {
            vencimiento = FechaVencimientoPeriodoContrato(mes, m_contrato);
        } catch (const ErrorConversion &) {
            vencimiento.clear();  // no due date: no days of interest
        }
    }
    const QDate hoy = Reloj::hoy();
    const int dias = CantidadDiasDePunitorios(periodo, m_opciones.punitoriosDesdeInicio, vencimiento, hoy);
    ref(Campo::DiasPunitorios) = QString::number(dias);
    // A month with no period passes an empty start date to the hint.
    m_hintPunitorios = TextoHintPunitorios(hoy, periodo ? periodo->fechaInicio : QString(), vencimiento, dias);
}

ModeloNuevaLiquidacion::Campo ModeloNuevaLiquidacion::campoDeItems(int para, int tipo)
{
    // Any para other than Propietario maps to the tenant boxes and any tipo other than Descuento
    // to the extras boxes.
    if (para == TAdicionalDescuento::Propietario)
        return tipo == TAdicionalDescuento::Descuento ? Campo::DescuentosPropietario : Campo::AdicionalesPropietario;
    return tipo == TAdicionalDescuento::Descuento ? Campo::DescuentosInquilino : Campo::AdicionalesInquilino;
}

int ModeloNuevaLiquidacion::contarItems(int para, int tipo) const
{
    return TLiquidacion::GetCantidadAdicionalesDescuentoDeLista(m_items, para, tipo);
}

void ModeloNuevaLiquidacion::refrescarItemsYNotas()
{
    for (int para : {TAdicionalDescuento::Inquilino, TAdicionalDescuento::Propietario}) {
        for (int tipo : {TAdicionalDescuento::Adicional, TAdicionalDescuento::Descuento}) {
            // Only a kind that has items overwrites its box with their sum; a kind without items
            // keeps what the box holds.
            if (contarItems(para, tipo) > 0)
                ref(campoDeItems(para, tipo)) =
                    textoMonto(TLiquidacion::GetMontoTotalAdicionalesDescuentoDeLista(m_items, para, tipo));
        }
    }
    ref(Campo::NotasInquilinoAuto) =
        TLiquidacion::GetTextoAdicionalesDescuentoDeLista(m_items, TAdicionalDescuento::Inquilino, m_opciones.simbolo);
    ref(Campo::NotasPropietarioAuto) =
        TLiquidacion::GetTextoAdicionalesDescuentoDeLista(m_items, TAdicionalDescuento::Propietario, m_opciones.simbolo);
    // The owner's typed notes begin with the tenant's current automatic text; the owner's own
    // automatic text stays in its separate box.
    ref(Campo::NotasPropietario) =
        notasPropietarioConAutomaticas(texto(Campo::NotasInquilinoAuto), texto(Campo::NotasPropietario));
}

bool ModeloNuevaLiquidacion::setMes(int mes)
{
    // Only a month from 1 to 12, in a new settlement with the period enabled; choosing the current
    // month returns true without reloading.
    if (m_modo != Modo::Alta || !m_periodoHabilitado || mes < 1 || mes > 12)
        return false;
    if (mes != m_mes) {
        m_mes = mes;
        cambioDeMes();
    }
    return true;
}

bool ModeloNuevaLiquidacion::setAnio(int anio)
{
    // The year must be one of the offered years.
    if (m_modo != Modo::Alta || !m_periodoHabilitado || !m_anios.contains(anio))
        return false;
    if (anio != m_anio) {
        m_anio = anio;
        cambioDeMes();
    }
    return true;
}

bool ModeloNuevaLiquidacion::fijarPeriodo(const QString &mesPago)
{
    // Exactly six digits, read as yyyymm.
    static const QRegularExpression forma(QStringLiteral("^[0-9]{6}$"));
    if (m_modo != Modo::Alta || !m_periodoHabilitado || !forma.match(mesPago).hasMatch())
        return false;
    const int anio = mesPago.left(4).toInt();
    const int mes = mesPago.mid(4, 2).toInt();
    if (mes < 1 || mes > 12 || !m_anios.contains(anio))
        return false;
    // Month and year change together so cambioDeMes runs once for the new period.
    if (mes != m_mes || anio != m_anio) {
        m_mes = mes;
        m_anio = anio;
        cambioDeMes();
    }
    return true;
}

bool ModeloNuevaLiquidacion::atrasarMes()
{
    // January goes to December of the year before in one step: 202401 becomes "202312", refused
    // when that year is not offered.
    return m_mes == 1 ? fijarPeriodo(QStringLiteral("%1%2").arg(m_anio - 1, 4, 10, QLatin1Char('0')).arg(12))
                      : setMes(m_mes - 1);
}

bool ModeloNuevaLiquidacion::avanzarMes()
{
    // December goes to January of the next year: 202412 becomes "202501".
    return m_mes == 12 ? fijarPeriodo(QStringLiteral("%1%2").arg(m_anio + 1, 4, 10, QLatin1Char('0')).arg(QStringLiteral("01")))
                       : setMes(m_mes + 1);
}

// Boxes -----------------------------------------------------------------------

bool ModeloNuevaLiquidacion::admiteTexto(Campo campo, const QString &texto)
{
    // Money boxes take importes, the rate boxes decimals and the days box digits; the automatic
    // notes are never typed into; any other box takes any text.
    switch (campo) {
    case Campo::MontoAlquiler:
    case Campo::Punitorios:
    case Campo::AdicionalesInquilino:
    case Campo::DescuentosInquilino:
    case Campo::AdicionalesPropietario:
    case Campo::DescuentosPropietario:
    case Campo::MontoPagado:
        return AdmiteEntrada(ReglaEntrada::Importe, texto);
    case Campo::MontoAdmin:
    case Campo::MontoPunitorios:
        return AdmiteEntrada(ReglaEntrada::Decimal, texto);
    case Campo::DiasPunitorios:
        return AdmiteEntrada(ReglaEntrada::Digitos, texto);
    case Campo::NotasInquilinoAuto:
    case Campo::NotasPropietarioAuto:
        return false;
    default:
        return true;
    }
}

bool ModeloNuevaLiquidacion::habilitado(Campo campo) const
{
    // An item-backed box stays locked while its kind has items, because its value is their sum.
    switch (campo) {
    case Campo::MontoAlquiler:
    case Campo::MontoAdmin:
    case Campo::Punitorios:
    case Campo::DiasPunitorios:
    case Campo::MontoPunitorios:
        return m_montosEditables;
    case Campo::AdicionalesInquilino:
        return m_montosEditables && contarItems(TAdicionalDescuento::Inquilino, TAdicionalDescuento::Adicional) == 0;
    case Campo::DescuentosInquilino:
        return m_montosEditables && contarItems(TAdicionalDescuento::Inquilino, TAdicionalDescuento::Descuento) == 0;
    case Campo::AdicionalesPropietario:
        return m_montosEditables && contarItems(TAdicionalDescuento::Propietario, TAdicionalDescuento::Adicional) == 0;
    case Campo::DescuentosPropietario:
        return m_montosEditables && contarItems(TAdicionalDescuento::Propietario, TAdicionalDescuento::Descuento) == 0;
    case Campo::NotasInquilinoAuto:
    case Campo::NotasPropietarioAuto:
        return false;
    default:
        return true;
    }
}

bool ModeloNuevaLiquidacion::setTexto(Campo campo, const QString &texto)
{
    // A refused text leaves the box as it was.
    if (!habilitado(campo) || !admiteTexto(campo, texto))
        return false;
    ref(campo) = texto;
    return true;
}

QString ModeloNuevaLiquidacion::etiquetaAdmin() const
{
    // A fixed amount labels the box with the currency symbol; any other kind with "%".
    return m_tipoMontoAdmin == TipoMontoAdmin::MontoFijo ? m_opciones.simbolo + QStringLiteral(" Adm")
                                                            : QStringLiteral("% Adm");
}

QString ModeloNuevaLiquidacion::etiquetaPunitorios() const
{
    return m_tipoMontoPunitorios == TipoMontoPunitorios::MontoFijoDiario ? m_opciones.simbolo + QStringLiteral(" Pun")
                                                                            : QStringLiteral("% Pun");
}

QString ModeloNuevaLiquidacion::textoPanel(Campo campo) const
{
    return m_opciones.simbolo + QLatin1Char(' ') + texto(campo);
}

bool ModeloNuevaLiquidacion::alertaPunitorios() const
{
    const QString pagado = texto(Campo::MontoPagado);
    // Compares texts: days not "0" with Monto Pagado blank or exactly "0"; a paid text such as
    // "0.00" does not count as zero.
    return texto(Campo::DiasPunitorios) != QStringLiteral("0") && (pagado.isEmpty() || pagado == QStringLiteral("0"));
}

QString ModeloNuevaLiquidacion::textoBotonItems(int para, int tipo) const
{
    const int cantidad = contarItems(para, tipo);
    // "(3)" with three items, "..." with none.
    return cantidad > 0 ? QStringLiteral("(%1)").arg(cantidad) : QStringLiteral("...");
}

QString ModeloNuevaLiquidacion::hintBotonItems(int para, int tipo) const
{
    return TLiquidacion::GetTextoHintAdicionalesDescuentoDeLista(m_items, para, m_opciones.simbolo, tipo);
}

QString ModeloNuevaLiquidacion::tituloSolapaNotas() const
{
    return QStringLiteral(" Notas - Inquilino / Propietario") + (m_notasConTexto ? QStringLiteral(" * ") : QString());
}

QString ModeloNuevaLiquidacion::tituloSolapaNotasInternas() const
{
    return QStringLiteral(" Notas Internas ") + (m_notasInternasConTexto ? QStringLiteral(" * ") : QString());
}

QString ModeloNuevaLiquidacion::AdvertenciaLineasLargas(const QString &texto)
{
    for (const QString &linea : lineas(texto)) {
        // One line longer than kLargoLineaImprimible is enough for the warning.
        if (linea.size() > kLargoLineaImprimible)
            return kAdvertenciaLineasLargas;
    }
    return {};
}

QString ModeloNuevaLiquidacion::advertenciaNotasInquilino() const
{
    return AdvertenciaLineasLargas(texto(Campo::NotasInquilino));
}

QString ModeloNuevaLiquidacion::advertenciaNotasPropietario() const
{
    return AdvertenciaLineasLargas(texto(Campo::NotasPropietario));
}

// Buttons ---------------------------------------------------------------------

void ModeloNuevaLiquidacion::modificarMontosDelMes()
{
    // Unlocked until the next month change.
    m_montosEditables = true;
}

void ModeloNuevaLiquidacion::calcularPunitorios()
{
    const QString dias = texto(Campo::DiasPunitorios).trimmed();
    // A blank days box only informs; it does not touch Punitorios.
    if (dias.isEmpty()) {
        m_avisador.informar(kFaltanDias);
        return;
    }
    const std::optional<qint64> cantidad = EnteroDeTexto(dias);
    const std::optional<Monto> alquiler = ImporteDeTexto(texto(Campo::MontoAlquiler));
    const std::optional<Monto> tasa = ImporteDeTexto(texto(Campo::MontoPunitorios));
    // Days beyond int's range or any box that does not read gives the error and leaves Punitorios
    // as it was.
    if (!cantidad || *cantidad > std::numeric_limits<int>::max() || !alquiler || !tasa) {
        m_avisador.error(kErrorCalculoPunitorios);
        return;
    }
    // The result replaces Punitorios, computed by the kind of rate chosen.
    ref(Campo::Punitorios) =
        textoMonto(CalcularMontoPunitorios(*alquiler, static_cast<int>(*cantidad), *tasa, m_tipoMontoPunitorios));
}

void ModeloNuevaLiquidacion::completarMontoPagado()
{
    Monto total;
    // What the tenant owes in the boxes: rent + interest + extras - discounts; one box that does
    // not read makes the proposal 0.
    for (Campo c : {Campo::MontoAlquiler, Campo::Punitorios, Campo::AdicionalesInquilino, Campo::DescuentosInquilino}) {
        const std::optional<Monto> valor = ImporteDeTexto(texto(c));
        if (!valor) {
            ref(Campo::MontoPagado) = QStringLiteral("0");
            return;
        }
        total += c == Campo::DescuentosInquilino ? -*valor : *valor;
    }
    // What the month's other rows already paid; in "mod" the row's own stored
    // payment is not one of them, or editing a payment would propose 0.
    Monto otros;
    // Example: a month owing 100000 whose rows paid 60000 proposes 40000 for a new further
    // payment; editing row 12, paid 30000, of a month whose rows total 90000 subtracts 60000 and
    // proposes 40000 again.
    if (m_panelSecundaria || m_modo == Modo::Mod) {
        try {
            // A month with no payment recorded counts as nothing paid.
            otros = TotalPagadoMes(m_modulo.db(), m_contrato.id, mesPago()).value_or(Monto());
        } catch (const ErrorSql &e) {
            m_avisador.error(QStringLiteral("Error en la base de datos: ") + e.mensaje());
            return;
        }
        if (m_modo == Modo::Mod)
            otros -= m_liquidacionInicial.monto_pagado;
    }
    ref(Campo::MontoPagado) = textoMonto((total - otros).redondeado(2));
}

void ModeloNuevaLiquidacion::fijarHoy(Campo fecha)
{
    // Any box other than the two dates is ignored.
    if (fecha == Campo::FechaInquilino || fecha == Campo::FechaPropietario)
        ref(fecha) = hoyDDMMAAAA();
}

QDate ModeloNuevaLiquidacion::fechaParaSelector(Campo fecha) const
{
    const QDate dia = FechaDeTextoDDMMAAAA(texto(fecha).trimmed());
    // A blank or unreadable date opens the picker on today.
    return dia.isValid() ? dia : Reloj::hoy();
}

void ModeloNuevaLiquidacion::fijarFecha(Campo fecha, const QDate &dia)
{
    // An invalid date leaves the box unchanged.
    if ((fecha == Campo::FechaInquilino || fecha == Campo::FechaPropietario) && dia.isValid())
        ref(fecha) = dia.toString(QStringLiteral("dd/MM/yyyy"));
}

ModeloAdicionalesDescuentos ModeloNuevaLiquidacion::modeloItems(int para, int tipo) const
{
    // The whole item list goes to the dialog, which keeps only those of para and tipo.
    return ModeloAdicionalesDescuentos(para, tipo, mesPago(), m_opciones.simbolo, m_idliquidacionPrimera, m_items);
}

void ModeloNuevaLiquidacion::aplicarItems(const ModeloAdicionalesDescuentos &items)
{
    const int para = items.para();
    const int tipo = items.tipo();
    // The dialog's items replace every item of that side and kind and go to the end of the list;
    // the other kinds keep theirs.
    std::erase_if(m_items, [para, tipo](const TAdicionalDescuento &a) { return a.para == para && a.tipo == tipo; });
    m_items.insert(m_items.end(), items.items().begin(), items.items().end());
    // refrescarItemsYNotas writes only kinds that have items, so a kind emptied here resets its
    // box to 0.
    if (contarItems(para, tipo) == 0)
        ref(campoDeItems(para, tipo)) = QStringLiteral("0");
    refrescarItemsYNotas();
}

// Notes -----------------------------------------------------------------------

void ModeloNuevaLiquidacion::cargarNotaAnterior(TipoNota tipo, bool nMeses)
{
    // One month back by default; asked for a count, no callback, a cancel or a non-integer answer
    // does nothing.
    int meses = 1;
    if (nMeses) {
        if (!m_opciones.pedirTexto)
            return;
        const std::optional<QString> respuesta =
            m_opciones.pedirTexto(QStringLiteral("Cantidad de meses atrás"), QStringLiteral("Cantidad de meses:"),
                                  QStringLiteral("1"));
        if (!respuesta)
            return;
        bool ok = false;
        meses = respuesta->trimmed().toInt(&ok);
        if (!ok)
            return;
    }
    QString mes;
    try {
        // A period that cannot be shifted ends silently.
        mes = SumarMesesPeriodo(mesPago(), -meses);
    } catch (const ErrorConversion &) {
        return;
    }
    const std::optional<TLiquidacion> anterior = ObtenerLiquidacion(m_modulo.db(), m_contrato.id, mes);
    const QString periodo = QStringLiteral("En el periodo indicado (") + NombreMesAnio(mes) + QLatin1Char(')');
    if (!anterior) {
        m_avisador.informar(periodo + QStringLiteral(" no existe."));
        return;
    }
    // The stored full note of that kind (typed and automatic parts), trimmed.
    const QString nota = (tipo == TipoNota::Inquilino      ? anterior->notasInquilino
                          : tipo == TipoNota::Propietario ? anterior->notasPropietario
                                                          : anterior->notasInternas)
                             .trimmed();
    if (nota.isEmpty()) {
        m_avisador.informar(periodo + QStringLiteral(" no se encontró ninguna nota."));
        return;
    }
    // Only a yes replaces the box; the old note replaces it whole.
    if (m_avisador.preguntar(QStringLiteral("Nota del mes indicado:\r") + nota +
                             QStringLiteral("\r\rDesea copiar esta nota anterior aquí?")))
        usarNota(tipo, nota);
}

ModeloRecuperarNota ModeloNuevaLiquidacion::modeloRecuperarNota(TipoNota tipo) const
{
    return ModeloRecuperarNota(m_modulo.db(), m_contrato.id, tipo);
}

void ModeloNuevaLiquidacion::usarNota(TipoNota tipo, const QString &nota)
{
    switch (tipo) {
    case TipoNota::Inquilino:
        ref(Campo::NotasInquilino) = nota;
        break;
    case TipoNota::Propietario:
        ref(Campo::NotasPropietario) = nota;
        break;
    case TipoNota::Internas:
        ref(Campo::NotasInternas) = nota;
        break;
    }
}

void ModeloNuevaLiquidacion::copiarNotasInquilinoAPropietario()
{
    if (!m_avisador.preguntar(kPreguntaCopiarAPropietario))
        return;
    // The owner's notes become the tenant's typed notes, then the tenant's automatic text, with a
    // break only when both have text.
    ref(Campo::NotasPropietario) = unirNotas(texto(Campo::NotasInquilino).trimmed(), texto(Campo::NotasInquilinoAuto).trimmed());
}

void ModeloNuevaLiquidacion::copiarNotasPropietarioAInquilino()
{
    if (!m_avisador.preguntar(kPreguntaCopiarAInquilino))
        return;
    // Copied as it is, untrimmed.
    ref(Campo::NotasInquilino) = texto(Campo::NotasPropietario);
}

// Saving ----------------------------------------------------------------------

TLiquidacion ModeloNuevaLiquidacion::LeerDialogoLiquidacion() const
{
    // Only Monto Pagado may be blank and count as 0; every other box goes to ImporteDeTexto even
    // when blank, and a failure names the box, as in "Monto Alquiler: "abc" no es un importe
    // válido.".
    const auto monto = [this](Campo campo, bool vacioEsCero) {
        const QString valor = texto(campo).trimmed();
        if (vacioEsCero && valor.isEmpty())
            return Monto();
        std::optional<Monto> leido;
        try {
            leido = ImporteDeTexto(valor);
        } catch (const ErrorConversion &e) {
            throw ErrorConversion(etiquetaCampo(campo) + QStringLiteral(": ") + e.mensaje());
        }
        if (!leido)
            throw ErrorConversion(etiquetaCampo(campo) + QStringLiteral(": \"") + valor +
                                  QStringLiteral("\" no es un importe válido."));
        return *leido;
    };
    // A blank date is stored empty; otherwise as yyyymmdd, with errors naming the box.
    const auto fecha = [this](Campo campo) {
        const QString valor = texto(campo).trimmed();
        if (valor.isEmpty())
            return QString();
        try {
            return FechaAAAAMMDD(valor);
        } catch (const ErrorConversion &e) {
            throw ErrorConversion(etiquetaCampo(campo) + QStringLiteral(": ") + e.mensaje());
        }
    };

    TLiquidacion l;
    // A new settlement carries id 0; an edit keeps the row's id.
    l.id = m_modo == Modo::Mod ? m_idliquidacion : 0;
    l.idcontrato = m_contrato.id;
    l.mes_pago = mesPago();
    l.cuota = 0;
    l.monto_alquiler = monto(Campo::MontoAlquiler, false);
    l.punitorios = monto(Campo::Punitorios, false);
    l.monto_admin = monto(Campo::MontoAdmin, false);
    l.monto_punitorios = monto(Campo::MontoPunitorios, false);
    l.adicionales_inquilino = monto(Campo::AdicionalesInquilino, false);
    l.descuentos_inquilino = monto(Campo::DescuentosInquilino, false);
    l.adicionales_propietario = monto(Campo::AdicionalesPropietario, false);
    l.descuentos_propietario = monto(Campo::DescuentosPropietario, false);
    l.monto_pagado = monto(Campo::MontoPagado, true);
    l.tipo_monto_admin = m_tipoMontoAdmin;
    l.tipo_monto_punitorios = m_tipoMontoPunitorios;
    l.tipo_factura_honorarios = m_tipoFacturaHonorarios;
    // The commission is computed from the boxes' values just read, not kept from the row.
    l.honorarios = l.CalcularHonorarios();
    l.fecha_liquidacion = fecha(Campo::FechaInquilino);
    l.fecha_liquidacion_propietario = fecha(Campo::FechaPropietario);
    l.fecha_modificacion = FechaHoy();
    l.notasInquilinoManual = texto(Campo::NotasInquilino).trimmed();
    l.notasInquilinoAuto = texto(Campo::NotasInquilinoAuto).trimmed();
    l.notasPropietarioManual = texto(Campo::NotasPropietario).trimmed();
    l.notasPropietarioAuto = texto(Campo::NotasPropietarioAuto).trimmed();
    // The stored notes always put kSaltoNotas between the typed and automatic parts, even when one
    // is empty, unlike unirNotas.
    l.notasInquilino = l.notasInquilinoManual + kSaltoNotas + l.notasInquilinoAuto;
    l.notasPropietario = l.notasPropietarioManual + kSaltoNotas + l.notasPropietarioAuto;
    // Internal notes are stored untrimmed.
    l.notasInternas = texto(Campo::NotasInternas);
    return l;
}

bool ModeloNuevaLiquidacion::guardar()
{
    try {
        // Reading every box comes first, so a conversion error aborts before anything is written.
        TLiquidacion l = LeerDialogoLiquidacion();
        if (m_modo == Modo::Alta) {
            const qint64 primera = GuardarLiquidacionAlta(m_modulo, m_contrato, l, m_items, m_opciones.simbolo);
            m_idliquidacion = l.id;
            m_idliquidacionPrimera = primera;
        } else {
            // An edit saves against the row as read and the month's first settlement, with the
            // current items.
            GuardarLiquidacionModificacion(m_modulo, l, m_liquidacionInicial, m_idliquidacionPrimera, m_items);
        }
    } catch (const ErrorConversion &e) {
        m_avisador.error(e.mensaje());
        return false;
    } catch (const ErrorSql &e) {
        m_avisador.error(QStringLiteral("Error en la base de datos: ") + e.mensaje());
        return false;
    }
    // Set only after a save went through; every failure returns false with the message shown.
    m_modoCierre = 1;
    return true;
}

}  // namespace tenvora
