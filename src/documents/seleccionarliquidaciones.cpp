/*
 * Lists one owner's settlement rows that the tenant has paid but that are not yet settled with the
 * owner, and issues the owner receipts for the rows the user ticks. cargar fills m_lineas from a
 * query over liquidaciones, contratos and inmuebles. marcar and marcarDesmarcarTodas only change
 * the marcada flags. procesar takes a snapshot of the ticked rows and walks it three times: rent
 * receipts, then T1 commission receipts, then T2 ones. Each receipt reloads its row's context from
 * the database by id, and the list is read again at the end. The Ventanas callbacks decide how
 * each document is shown and whether it counts as printed.
 */
#include "documents/seleccionarliquidaciones.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "documents/copiapdfrecibo.h"
#include "documents/efectosrecibo.h"
#include "documents/impresionrecibo.h"
#include "documents/numeroenletras.h"
#include "records/personas.h"
#include "records/tasa.h"

#include <QSqlQuery>

#include <algorithm>

namespace tenvora {

namespace {

// Several rows of the month and this is not the last one: the month's
// commission receipt goes with its last payment.
bool noEsUltimaDelMes(const ContextoRecibo &c)
{
    // Starts at 0 and keeps the largest id among the rows of the same mes_pago. For example, with
    // rows 7 and 9 in the current row's month and the current row being 7, ultima ends as 9 and
    // the function returns true, so the month's receipt waits for row 9. A month with a single row
    // yields its own id, so the function returns false.
    qint64 ultima = 0;
    for (const TLiquidacion &l : c.liquidaciones) {
        if (l.mes_pago == c.liquidacion.mes_pago)
            ultima = std::max(ultima, l.id);
    }
    return ultima != c.liquidacion.id;
}

}  // namespace

const QStringList &SeleccionarLiquidaciones::titulosColumnas()
{
    // This is a function-local static, so it is built once on the first call. The order matches
    // the Linea fields periodo, cuota, inmueble, monto and textoTipoRecibo, and the widths in
    // kAnchos.
    static const QStringList titulos{QStringLiteral("Periodo"), QStringLiteral("Cuota"), QStringLiteral("Inmueble"),
                                     QStringLiteral("Monto"), QStringLiteral("Tipo Recibo")};
    return titulos;
}

QString SeleccionarLiquidaciones::textoTipoRecibo(TipoReciboPropietario tipoRecibo)
{
    using T = TipoReciboPropietario;
    switch (tipoRecibo) {
    case T::AlquilerYHonorariosT1:
        return QStringLiteral("2 Recibos (Alquiler y Honorarios T1)");
    case T::AlquilerYHonorariosT2:
        return QStringLiteral("2 Recibos (Alquiler y Honorarios T2)");
    case T::AlquilerYHonorariosT3:
        return QStringLiteral("2 Recibos (Alquiler y Honorarios T3)");
    case T::AlquilerMenosHonorariosYHonorariosT1:
        return QStringLiteral("2 Recibos (Alquiler menos Honorarios y Honorarios T1)");
    case T::AlquilerMenosHonorariosYHonorariosT2:
        return QStringLiteral("2 Recibos (Alquiler menos Honorarios y Honorarios T2)");
    case T::AlquilerMenosHonorariosYHonorariosT3:
        return QStringLiteral("2 Recibos (Alquiler menos Honorarios y Honorarios T3)");
    // AlquilerMenosHonorarios breaks out to the single-receipt text after the switch. Any stored
    // integer that matches no enumerator gets that text too, because cargar casts the column
    // directly.
    case T::AlquilerMenosHonorarios:
        break;
    }
    return QStringLiteral("1 Recibo (Alquiler menos Honorarios T1)");
}

SeleccionarLiquidaciones::SeleccionarLiquidaciones(TDModule1 &modulo, Avisador &avisador,
                                                   const ConfiguracionRecibos &config, qint64 idpropietario)
    : m_modulo(modulo), m_avisador(avisador), m_config(config), m_idpropietario(idpropietario)
{
    // When no person is found, m_propietario stays empty. The list is still loaded.
    if (const std::optional<TPersona> persona = ObtenerPersona(modulo.db(), idpropietario))
        m_propietario = persona->getApellidoNombre(QStringLiteral(", "));
    cargar();
}

void SeleccionarLiquidaciones::cargar()
{
    // Cleared first so that a reload after procesar does not duplicate rows. Each new Linea
    // defaults to marcada = true, so every reload ticks all rows again.
    m_lineas.clear();
    // COALESCE turns a NULL fecha_liquidacion_propietario into '', so both NULL and empty count as
    // not yet settled with the owner. Rows with nothing paid are excluded. Ordering by contract,
    // month and id keeps each contract's payments together and in sequence, and procesar emits
    // receipts in that order.
    m_modulo.db().recorrer(
        QStringLiteral("SELECT l.id, l.idcontrato, l.mes_pago, l.cuota, l.monto_pagado, i.calle, i.numero, i.piso,"
                       " i.depto, c.tipo_recibo_propietario FROM liquidaciones l"
                       " JOIN contratos c ON c.id = l.idcontrato JOIN inmuebles i ON i.id = c.idinmueble"
                       " WHERE i.idpropietario = :propietario AND COALESCE(l.fecha_liquidacion_propietario, '') = ''"
                       " AND l.monto_pagado > 0 ORDER BY l.idcontrato, l.mes_pago, l.id"),
        {{QStringLiteral(":propietario"), m_idpropietario}}, [this](const QSqlQuery &q) {
            Linea l;
            l.idliquidacion = q.value(0).toLongLong();
            l.idcontrato = q.value(1).toLongLong();
            l.periodo = NombreMesAnio(q.value(2).toString());
            l.cuota = q.value(3).toInt();
            l.monto = Monto::desdeValorBase(q.value(4));
            // Empty piso or depto still take their blank. For example, "Mitre", "120", "" and ""
            // become "Mitre 120" followed by two blanks.
            l.inmueble = QStringList{q.value(5).toString(), q.value(6).toString(), q.value(7).toString(),
                                     q.value(8).toString()}
                             .join(QLatin1Char(' '));
            l.tipoRecibo = static_cast<TipoReciboPropietario>(q.value(9).toInt());
            l.textoTipoRecibo = textoTipoRecibo(l.tipoRecibo);
            m_lineas.push_back(l);
        });
}

void SeleccionarLiquidaciones::marcar(int linea, bool marcada)
{
    // Any index outside the list, including -1 when nothing is selected, is ignored.
    if (linea >= 0 && linea < static_cast<int>(m_lineas.size()))
        m_lineas[static_cast<size_t>(linea)].marcada = marcada;
}

void SeleccionarLiquidaciones::marcarDesmarcarTodas()
{
    if (m_lineas.empty())
        return;
    // Every row takes the opposite of the first row's state, whatever the others hold. For
    // example, [ticked, unticked, ticked] becomes all unticked.
    const bool marcar = !m_lineas.front().marcada;
    for (Linea &l : m_lineas)
        l.marcada = marcar;
}

std::vector<ReciboEmitido> SeleccionarLiquidaciones::procesar(const Ventanas &ventanas)
{
    std::vector<ReciboEmitido> emitidos;
    std::vector<Linea> marcadas;
    // These are copies, so the passes below keep the ids even though the rent pass settles the
    // rows in the database.
    std::copy_if(m_lineas.begin(), m_lineas.end(), std::back_inserter(marcadas), [](const Linea &l) { return l.marcada; });
    // Returns an empty vector without reloading when nothing is ticked.
    if (marcadas.empty()) {
        m_avisador.informar(kNingunaMarcada);
        return emitidos;
    }
    // A receipt that yields nullopt (row not found, amount too large for words, not printed, not
    // the month's last payment) is skipped. The rest are appended in the order the receipts are
    // produced.
    auto agregar = [&emitidos](std::optional<ReciboEmitido> emitido) {
        if (emitido)
            emitidos.push_back(*emitido);
    };
    // All rent receipts come first. Each one settles its row with the owner, so the commission
    // passes read contexts taken after that settlement.
    for (const Linea &l : marcadas)
        agregar(reciboAlquiler(l, ventanas));
    for (const Linea &l : marcadas) {
        // The family comes from each row's own tipoRecibo. A row whose family is neither T1 nor T2
        // gets only the rent receipt.
        if (FamiliaHonorarios(l.tipoRecibo) == FamiliaRecibo::T1)
            agregar(reciboHonorariosT1(l, ventanas));
    }
    for (const Linea &l : marcadas) {
        if (FamiliaHonorarios(l.tipoRecibo) == FamiliaRecibo::T2)
            agregar(reciboHonorariosT2(l, ventanas));
    }
    // Settled rows drop out of the reloaded list, and the rows that remain come back ticked.
    cargar();
    return emitidos;
}

bool SeleccionarLiquidaciones::importesEnLetras(Monto monto, Monto honorarios)
{
    // Both amounts must be expressible in words. Otherwise one error is shown and the caller skips
    // the receipt. The T1 commission receipt passes its commission as both amounts.
    if (MontoEnLetrasValido(monto) && MontoEnLetrasValido(honorarios))
        return true;
    m_avisador.error(kTextoImporteDemasiadoGrande);
    return false;
}

QString SeleccionarLiquidaciones::guardarCopia(const Documento &documento, const ContextoRecibo &c,
                                               FamiliaRecibo familia)
{
    // The file name is built from the contract, the settlement, its month, the property's full
    // address and the receipt family. Whatever GuardarCopiaPdfRecibo returns is stored in the
    // ReciboEmitido.
    const QString archivo = ArchivoPdfRecibo(c.contrato.id, 2, c.liquidacion.id, c.liquidacion.mes_pago,
                                             c.inmueble.getDireccionCompleta(), familia);
    return GuardarCopiaPdfRecibo(documento, archivo, m_avisador);
}

// The owner's rent receipt of one payment, "Alquiler" partial: this payment,
// or the owner's whole month when it completes it (less the commission for
// the kinds that deduct it). Shown, then recorded as settled with the owner
// whether printed or not.
std::optional<ReciboEmitido> SeleccionarLiquidaciones::reciboAlquiler(const Linea &linea, const Ventanas &ventanas)
{
    std::optional<ContextoRecibo> c = CargarContextoRecibo(m_modulo.db(), linea.idliquidacion);
    if (!c)
        return std::nullopt;
    // Clearing the second tenant leaves its name fields empty, so %locatario% on this receipt
    // shows only the first tenant.
    c->inquilino2 = {};
    // The figures cover the whole month: cifras is built from every row in the context together
    // with the current row.
    const CifrasMesRecibo cifras = CifrasMesRecibo::de(c->liquidaciones, c->liquidacion);
    const bool descontar = DescuentaHonorarios(c->contrato.tipo_recibo_propietario);
    const Monto monto = cifras.montoPropietario(descontar, true);
    if (!importesEnLetras(monto, cifras.H))
        return std::nullopt;
    ReciboT1 recibo = ArmarReciboT1(*c, true, ImportesT1Propietario(cifras, descontar, true, monto),
                                    m_config.t1.palabraHonorarios);
    recibo.fecha = FechaReciboImpresa(m_config.fechaT1, c->liquidacion, true);
    recibo.texto = TextoReciboImpreso(m_config, *c, PlantillaRecibo::T1PropietarioAlquiler, monto, cifras.H,
                                      ListadoTasasPresentadas(m_modulo.db(), m_config, *c), true);
    recibo.notas = c->liquidacion.notasPropietario.trimmed();
    recibo.duplicado = !m_config.soloOriginal;
    const auto documento = DocumentoReciboT1(recibo, m_config);
    // The return value of mostrar is ignored, so the history entry and the PDF copy are also made
    // when the preview is not printed.
    ventanas.mostrar(*documento);

    m_modulo.NuevaAccionHistorial(QStringLiteral("Impresion Recibo T1 ") + c->liquidacion.mes_pago, c->contrato.id,
                                  c->liquidacion.id);
    // The row is settled before the copy is saved, so a failed copy does not undo the settlement.
    LiquidarAlPropietario(m_modulo.db(), *c);
    return ReciboEmitido{c->liquidacion.id, c->contrato.id, std::nullopt, monto,
                         guardarCopia(*documento, *c, FamiliaRecibo::T1)};
}

// The T1 commission receipt, once the month is paid, with its last payment.
std::optional<ReciboEmitido> SeleccionarLiquidaciones::reciboHonorariosT1(const Linea &linea, const Ventanas &ventanas)
{
    std::optional<ContextoRecibo> c = CargarContextoRecibo(m_modulo.db(), linea.idliquidacion);
    if (!c)
        return std::nullopt;
    const CifrasMesRecibo cifras = CifrasMesRecibo::de(c->liquidaciones, c->liquidacion);
    // The words check comes last. Because of short-circuit evaluation, its error appears only when
    // a receipt would otherwise be issued: the month must be fully paid and this must be its last
    // payment.
    if (!cifras.mesPagado() || noEsUltimaDelMes(*c) || !importesEnLetras(cifras.H, cifras.H))
        return std::nullopt;
    const bool descontar = DescuentaHonorarios(c->contrato.tipo_recibo_propietario);
    // Passing false and H asks for the commission-only amounts, using the same deduction flag as
    // the rent receipt.
    ReciboT1 recibo = ArmarReciboT1(*c, true, ImportesT1Propietario(cifras, descontar, false, cifras.H),
                                    m_config.t1.palabraHonorarios);
    recibo.fecha = FechaReciboImpresa(m_config.fechaT1, c->liquidacion, true);
    recibo.texto = TextoReciboImpreso(m_config, *c, PlantillaRecibo::T1PropietarioHonorarios, cifras.H, cifras.H,
                                      ListadoTasasPresentadas(m_modulo.db(), m_config, *c), true);
    recibo.notas = c->liquidacion.notasPropietario.trimmed();
    recibo.duplicado = !m_config.soloOriginal;
    const auto documento = DocumentoReciboT1(recibo, m_config);
    // Unlike the rent receipt, a preview that is not printed leaves no history entry and no copy.
    // This receipt settles nothing.
    if (!ventanas.mostrar(*documento))
        return std::nullopt;
    m_modulo.NuevaAccionHistorial(QStringLiteral("Impresion Recibo Honorarios T1 ") + c->liquidacion.mes_pago,
                                  c->contrato.id, c->liquidacion.id);
    return ReciboEmitido{c->liquidacion.id, c->contrato.id, std::nullopt, cifras.H,
                         guardarCopia(*documento, *c, FamiliaRecibo::T1)};
}

// The T2 commission receipt through its pre-print dialog, with the month's
// last payment (asking first when the month is not fully paid).
std::optional<ReciboEmitido> SeleccionarLiquidaciones::reciboHonorariosT2(const Linea &linea, const Ventanas &ventanas)
{
    std::optional<ContextoRecibo> c = CargarContextoRecibo(m_modulo.db(), linea.idliquidacion);
    // The context is used here only for the last-of-month check, the ids and the file name. The
    // amounts come from the ImpresionRecibo prepared for the same settlement.
    if (!c || noEsUltimaDelMes(*c))
        return std::nullopt;
    const std::unique_ptr<ImpresionRecibo> impresion = ImpresionRecibo::preparar(
        m_modulo, m_avisador, m_config, linea.idliquidacion, ImpresionRecibo::Pedido::Honorarios);
    // Skipped when preparation returns null or the user does not accept the dialog.
    if (!impresion || !ventanas.dialogoT2(*impresion))
        return std::nullopt;
    // Runs only after the dialog is accepted, before the document is shown and before its amount
    // is read for the ReciboEmitido.
    impresion->aceptar();
    if (!ventanas.mostrar(impresion->documento()))
        return std::nullopt;
    m_modulo.NuevaAccionHistorial(QStringLiteral("Impresion Recibo Honorarios T2 ") + c->liquidacion.mes_pago,
                                  c->contrato.id, c->liquidacion.id);
    return ReciboEmitido{c->liquidacion.id, c->contrato.id, std::nullopt, impresion->monto(),
                         guardarCopia(impresion->documento(), *c, FamiliaRecibo::T2)};
}

}  // namespace tenvora
