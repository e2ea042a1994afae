/*
 * Drives the printing of one settlement's receipt. preparar loads the context and the month's
 * figures. decidir then picks the receipt family and amount for the Pedido, preguntar asks the
 * user to confirm unusual cases, and llenarDialogo fills the PreImpresionRecibo the dialog edits;
 * any refusal makes preparar return null. aceptar then stores the dialog's choices and the
 * tenant's receipt number in one immediate transaction and builds m_documento. finalizar records
 * the history line and the printed marks and saves a PDF copy of that document.
 */
#include "documents/impresionrecibo.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "documents/armadorecibo.h"
#include "documents/copiapdfrecibo.h"
#include "documents/documentorecibot1.h"
#include "documents/documentorecibot2.h"
#include "documents/efectosrecibo.h"
#include "documents/numeroenletras.h"
#include "records/estadotasa.h"
#include "settlements/recibo.h"

namespace tenvora {

namespace {

// Some but not every row of the month already carries the owner's receipt mark.
bool reciboParcialEmitido(BaseDatos &db, const TLiquidacion &l)
{
    // COALESCE turns null into '', so the SUM counts rows whose fecha_pago_propietario is neither
    // null nor empty.
    const Filas f = db.consultar(QStringLiteral("SELECT COUNT(*), SUM(COALESCE(fecha_pago_propietario, '') <> '')"
                                                " FROM liquidaciones WHERE idcontrato = :c AND mes_pago = :m"),
                                 {{QStringLiteral(":c"), l.idcontrato}, {QStringLiteral(":m"), l.mes_pago}});
    const int filas = f.filas.at(0).at(0).toInt();
    const int marcadas = f.filas.at(0).at(1).toInt();
    // Three rows with one marked gives true; none or all three marked gives false, and a month
    // without rows gives false.
    return marcadas > 0 && marcadas < filas;
}

}  // namespace

void PreImpresionRecibo::quitarTasa(int indice)
{
    // An out-of-range index is ignored.
    if (indice >= 0 && indice < static_cast<int>(tasas.size()))
        tasas.erase(tasas.begin() + indice);
}

ImpresionRecibo::ImpresionRecibo(TDModule1 &modulo, Avisador &avisador, const ConfiguracionRecibos &config,
                                 Pedido pedido)
    : m_modulo(modulo), m_avisador(avisador), m_config(config), m_pedido(pedido)
{
}

std::unique_ptr<ImpresionRecibo> ImpresionRecibo::preparar(TDModule1 &modulo, Avisador &avisador,
                                                           const ConfiguracionRecibos &config, qint64 idliquidacion,
                                                           Pedido pedido)
{
    std::unique_ptr<ImpresionRecibo> impresion(new ImpresionRecibo(modulo, avisador, config, pedido));
    std::optional<ContextoRecibo> contexto = CargarContextoRecibo(modulo.db(), idliquidacion);
    if (!contexto) {
        avisador.error(QStringLiteral("No existe la liquidación %1.").arg(idliquidacion));
        // A null result tells the caller there is nothing to print.
        return nullptr;
    }
    impresion->m_contexto = std::move(*contexto);
    impresion->m_cifras = CifrasMesRecibo::de(impresion->m_contexto.liquidaciones, impresion->m_contexto.liquidacion);
    // The dialog is filled only after both checks pass.
    if (!impresion->decidir() || !impresion->preguntar())
        return nullptr;
    impresion->llenarDialogo();
    return impresion;
}

bool ImpresionRecibo::decidir()
{
    const TContrato &contrato = m_contexto.contrato;
    m_descontarHonorarios = DescuentaHonorarios(contrato.tipo_recibo_propietario);
    switch (m_pedido) {
    case Pedido::Inquilino:
        m_familia = FamiliaReciboInquilino(contrato.tipo_recibo_inquilino);
        m_monto = m_cifras.P;
        break;
    case Pedido::PropietarioParcial:
    case Pedido::PropietarioTotal:
        // An insured payment is handed to the owner whole, paid or not.
        m_parcial = m_pedido == Pedido::PropietarioParcial && !contrato.pago_asegurado;
        m_monto = m_cifras.montoPropietario(m_descontarHonorarios, m_parcial);
        break;
    case Pedido::Honorarios: {
        // A owner's receipt type without a fees family informs the user and stops.
        const std::optional<FamiliaRecibo> familia = FamiliaHonorarios(contrato.tipo_recibo_propietario);
        if (!familia) {
            m_avisador.informar(kSinReciboHonorarios);
            return false;
        }
        m_familia = *familia;
        m_monto = m_cifras.H;
        break;
    }
    }
    if (m_familia == FamiliaRecibo::T3) {
        m_avisador.informar(kSinComprobantesElectronicos);
        return false;
    }
    // Both m_monto and m_cifras.H are checked because both are passed to the receipt text.
    if (!MontoEnLetrasValido(m_monto) || !MontoEnLetrasValido(m_cifras.H)) {
        m_avisador.error(kTextoImporteDemasiadoGrande);
        return false;
    }
    return true;
}

bool ImpresionRecibo::preguntar()
{
    // Insured owner payments skip the question; otherwise a month not fully paid needs the user's
    // consent.
    const bool asegurado = paraPropietario() && m_contexto.contrato.pago_asegurado;
    if (!asegurado && !m_cifras.mesPagado() && !m_avisador.preguntar(kMontoMenor))
        return false;
    // A total owner receipt after a partial one needs a second confirmation.
    if (m_pedido == Pedido::PropietarioTotal && reciboParcialEmitido(m_modulo.db(), m_contexto.liquidacion)
        && !m_avisador.preguntar(kTotalTrasParcial))
        return false;
    return true;
}

void ImpresionRecibo::llenarDialogo()
{
    const bool propietario = paraPropietario();
    const TLiquidacion &l = m_contexto.liquidacion;
    PreImpresionRecibo &d = m_dialogo;
    d.tasas = GetListaTasasPorEstado(m_modulo.db(), m_config.impuestos, m_contexto.contrato.id,
                                     propietario ? QStringLiteral("2,3") : QStringLiteral("2"));
    // The settlement date is offered for update only while it is still empty.
    d.actualizarFechaPago = (propietario ? l.fecha_liquidacion_propietario : l.fecha_liquidacion).isEmpty();
    const QString tasas = ListadoTasasPresentadas(m_modulo.db(), m_config, m_contexto);

    // The T1 family fills the text and notes and stops; the rest of the method fills the T2
    // fields.
    if (m_familia == FamiliaRecibo::T1) {
        d.duplicado = !m_config.soloOriginal;
        d.notasManual = propietario ? l.notasPropietarioManual : l.notasInquilinoManual;
        d.notasAuto = propietario ? l.notasPropietarioAuto : l.notasInquilinoAuto;
        const PlantillaRecibo plantilla = !propietario   ? PlantillaRecibo::T1Inquilino
                                          : esHonorarios() ? PlantillaRecibo::T1PropietarioHonorarios
                                                           : PlantillaRecibo::T1PropietarioAlquiler;
        d.texto = TextoReciboImpreso(m_config, m_contexto, plantilla, m_monto, m_cifras.H, tasas, propietario);
        return;
    }
    ReciboT2 persona;
    CompletarPersonaReciboT2(persona, propietario ? m_contexto.propietario : m_contexto.inquilino);
    d.senor = persona.senor;
    d.direccion = persona.direccion;
    d.iva = persona.iva;
    d.cuit = persona.cuit;
    d.total = ReciboT2::textoTotal(m_contexto.contrato.moneda_simbolo, m_monto);
    d.detalle = TextoReciboImpreso(m_config, m_contexto,
                                   propietario ? PlantillaRecibo::T2Propietario : PlantillaRecibo::T2Inquilino, m_monto,
                                   m_cifras.H, tasas, propietario);
    const QString fecha = FechaReciboImpresa(m_config.fechaT2, l, propietario);
    // Prefixed with "FECHA: " only when the configuration asks for the word on that party's
    // receipt.
    d.fecha = m_config.palabraFecha(propietario) ? QStringLiteral("FECHA: ") + fecha : fecha;
}

QString ImpresionRecibo::titulo() const
{
    return m_familia == FamiliaRecibo::T2 ? QStringLiteral("Impresion Recibo T2") : QStringLiteral("Impresión Recibo");
}

QString ImpresionRecibo::parte() const
{
    return paraPropietario() ? QStringLiteral("Propietario") : QStringLiteral("Inquilino");
}

QString ImpresionRecibo::cuota() const
{
    return QStringLiteral("%1/%2").arg(m_contexto.liquidacion.cuota).arg(m_contexto.contrato.GetTotalPeriodos());
}

QString ImpresionRecibo::mesPeriodo() const
{
    const QString &mes = m_contexto.liquidacion.mes_pago;
    return NombreMesAnio(mes) + QStringLiteral(" (") + FechaDDMMAAAA(m_contexto.contrato.getFechaInicioPeriodo(mes))
           + QStringLiteral(" - ") + FechaDDMMAAAA(m_contexto.contrato.getFechaFinPeriodo(mes)) + QLatin1Char(')');
}

QString ImpresionRecibo::textoMarcarTasas() const
{
    return paraPropietario() ? QStringLiteral("Marcar estos servicios como ya entregados al propietario.")
                             : QStringLiteral("Marcar estos servicios como ya emitidos al inquilino.");
}

QString ImpresionRecibo::textoImpreso() const
{
    return m_familia == FamiliaRecibo::T2 ? m_dialogo.detalle : m_dialogo.texto;
}

void ImpresionRecibo::aceptar()
{
    const bool propietario = paraPropietario();
    ReciboT2 reciboT2;
    if (m_familia == FamiliaRecibo::T2) {
        // A size marker that cannot be read stops here, before anything is written.
        reciboT2.formato = !propietario && m_config.formatoT2Inquilino == 2 ? 2 : 1;
        reciboT2.fijarDetalle(m_dialogo.detalle, m_contexto);
    }
    BaseDatos &db = m_modulo.db();
    {
        // The dialog's writes and the receipt number in one commit; the
        // write lock is taken first, as the number needs.
        Transaccion transaccion(db, Transaccion::Tipo::Inmediata);
        if (m_familia == FamiliaRecibo::T1 && m_dialogo.guardarNotas)
            GuardarNotasManuales(db, m_contexto, propietario, m_dialogo.notasManual);
        if (m_dialogo.actualizarFechaPago)
            ActualizarFechaLiquidacion(m_modulo, m_contexto, propietario);
        if (m_dialogo.marcarTasas)
            MarcarTasasEmitidas(db, m_dialogo.tasas, propietario);
        if (m_familia == FamiliaRecibo::T1 && !propietario)
            m_numero = EmitirNroReciboInquilino(db, m_contexto.liquidacion);
        transaccion.confirmar();
    }

    // T2 receipts are built from the dialog's edited fields; T1 receipts go through
    // armarDocumento.
    if (m_familia == FamiliaRecibo::T2) {
        reciboT2.fecha = m_dialogo.fecha;
        reciboT2.senor = m_dialogo.senor;
        reciboT2.direccion = m_dialogo.direccion;
        reciboT2.iva = m_dialogo.iva;
        reciboT2.cuit = m_dialogo.cuit;
        reciboT2.total = m_dialogo.total;
        m_documento = DocumentoReciboT2(reciboT2, m_config.posicionesT2(propietario), m_config.tamanoLetraT2);
        return;
    }
    armarDocumento();
}

void ImpresionRecibo::armarDocumento()
{
    const bool propietario = paraPropietario();
    const ImportesReciboT1 importes = propietario
                                          ? ImportesT1Propietario(m_cifras, m_descontarHonorarios, m_parcial, m_monto)
                                          : ImportesT1Inquilino(m_cifras);
    ReciboT1 recibo = ArmarReciboT1(m_contexto, propietario, importes, m_config.t1.palabraHonorarios);
    if (m_numero)
        recibo.numero = TextoNroRecibo(*m_numero);
    recibo.firma = !propietario;
    recibo.fecha = FechaReciboImpresa(m_config.fechaT1, m_contexto.liquidacion, propietario);
    recibo.texto = m_dialogo.texto;
    // Manual notes come before the automatic ones, and trimming the whole leaves no blank line
    // when either is empty.
    recibo.notas = (m_dialogo.notasManual.trimmed() + QLatin1Char('\n') + m_dialogo.notasAuto.trimmed()).trimmed();
    recibo.tasas = FormatoPlanoTasas(m_dialogo.tasas, m_contexto.contrato.moneda_simbolo, true);
    recibo.original = m_dialogo.original;
    recibo.duplicado = m_dialogo.duplicado;
    m_documento = DocumentoReciboT1(recibo, m_config);
}

void ImpresionRecibo::finalizar()
{
    const bool propietario = paraPropietario();
    const TLiquidacion &l = m_contexto.liquidacion;
    const QString accion =
        m_familia == FamiliaRecibo::T2 ? QStringLiteral("Impresion Recibo T2 ") : QStringLiteral("Impresion Recibo T1 ");
    {
        // One commit for the audit line and the marks: each commit waits for the disk.
        Transaccion transaccion(m_modulo.db());
        m_modulo.NuevaAccionHistorial(accion + l.mes_pago, m_contexto.contrato.id, l.id);
        // The last argument is true only for an owner receipt that is not partial.
        MarcarReciboImpreso(m_modulo.db(), m_contexto, propietario, propietario && !m_parcial);
        transaccion.confirmar();
    }
    // Dereferences m_documento, so aceptar must run before finalizar. The party code is 2 for
    // owners and 1 for tenants.
    m_archivoPdf = GuardarCopiaPdfRecibo(*m_documento,
                                         ArchivoPdfRecibo(m_contexto.contrato.id, propietario ? 2 : 1, l.id, l.mes_pago,
                                                          m_contexto.inmueble.getDireccionCompleta(), m_familia),
                                         m_avisador);
}

}  // namespace tenvora
