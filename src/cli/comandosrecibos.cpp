/*
 * Registers the receipt commands: an amount in words, one receipt for a liquidation, the monthly
 * run of receipts and an owner's pending liquidations. Each command parses and checks its
 * arguments first, then does its work inside conModulo with the module it supplies. The receipt
 * classes ask and report through AvisadorRecibos, which answers questions from the --si flag and
 * keeps the messages so a failure can become the command's refusal. Results come back as JSON,
 * with amounts rounded to two decimals and an absent number or PDF as null.
 */
#include "cli/tenvoracli.h"

#include "cli/conmodulo.h"
#include "core/avisador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/entradas.h"
#include "core/errorconversion.h"
#include "core/oficina.h"
#include "documents/emisionrecibosmes.h"
#include "documents/impresionrecibo.h"
#include "documents/menurecibo.h"
#include "documents/numeroenletras.h"
#include "documents/seleccionarliquidaciones.h"
#include "settlements/cargaliquidaciones.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

namespace tenvora {

namespace {

// The answers a window's user would give: "Sí" only with --si. A question
// answered "No" or a message that stops the print becomes the command's refusal.
class AvisadorRecibos : public Avisador {
public:
    explicit AvisadorRecibos(bool si) : m_si(si) {}
    // Information and warnings are only kept, so the latest one can serve as motivo.
    void informar(const QString &texto, const QString & = {}) override { m_mensajes << texto; }
    void advertir(const QString &texto, const QString & = {}) override { m_mensajes << texto; }
    // Errors go in both lists: m_mensajes for motivo, and m_errores for emitirRecibos to decide
    // whether a run with no receipts failed.
    void error(const QString &texto, const QString & = {}) override
    {
        m_mensajes << texto;
        m_errores << texto;
    }
    // A question is recorded only when answered No, since that answer is what stops the print and
    // its text then explains the refusal.
    bool preguntar(const QString &texto, const QString & = {}) override
    {
        if (!m_si)
            m_mensajes << texto;
        return m_si;
    }
    QString motivo() const
    {
        // The last message is taken as the cause; with none recorded, a fixed text says the
        // receipt wasn't printed.
        return m_mensajes.isEmpty() ? QStringLiteral("No se imprimió el recibo.") : m_mensajes.last();
    }
    const QStringList &errores() const { return m_errores; }

private:
    bool m_si;
    QStringList m_mensajes;
    QStringList m_errores;
};

double importeJson(Monto monto)
{
    // Rounds to two decimals before converting, so JSON carries whole cents, e.g. a Monto of
    // 1234.567 goes out as 1234.57.
    return monto.redondeado(2).aDouble();
}

QJsonValue textoONulo(const QString &texto)
{
    // Empty text becomes JSON null, so a receipt without a PDF shows pdf: null rather than an
    // empty string.
    return texto.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(texto);
}

Monto importe(const QString &texto)
{
    // Two failures are kept apart: a conversion error from ImporteDeTexto becomes a refusal
    // carrying its message, while an empty result means the text isn't a number and becomes a
    // usage error.
    std::optional<Monto> monto;
    try {
        monto = ImporteDeTexto(texto);
    } catch (const ErrorConversion &e) {
        throw ErrorRechazo(e.mensaje());
    }
    if (!monto)
        throw ErrorUso(QStringLiteral("El importe debe ser un número con punto decimal: \"%1\".").arg(texto));
    return *monto;
}

qint64 entero(const QString &texto, const QString &que)
{
    bool ok = false;
    // toLongLong leaves ok false for anything that isn't a whole number, e.g. "12.5" or "abc",
    // which becomes a usage error naming what was expected.
    const qint64 valor = texto.toLongLong(&ok);
    if (!ok)
        throw ErrorUso(QStringLiteral("El número de %1 debe ser un entero: \"%2\".").arg(que, texto));
    return valor;
}

QJsonObject letras(const QString &texto)
{
    const Monto monto = importe(texto);
    // Amounts numeroEnLetras can't spell are refused before conversion with the too-large text.
    if (!MontoEnLetrasValido(monto))
        throw ErrorRechazo(kTextoImporteDemasiadoGrande);
    return {{QStringLiteral("letras"), numeroEnLetras(monto)}};
}

// The recibo command's parsed request; the command limits para to inquilino, propietario or
// honorarios and modo to empty, total or parcial before use.
struct PedidoRecibo {
    qint64 idliquidacion = 0;
    QString para;
    QString modo;
    bool actualizarFecha = false;
    bool si = false;
};

// The owner's rent receipt: "Parcial" or "Total" as asked when the month
// offers them, else the menu's one entry.
ImpresionRecibo::Pedido pedidoPropietario(BaseDatos &db, qint64 idliquidacion, const QString &modo)
{
    const std::optional<TLiquidacion> fila = ObtenerLiquidacion(db, idliquidacion);
    // A missing liquidation leaves ofrece false; otherwise whether both choices exist depends on
    // the contract's liquidations and the month paid.
    const bool ofrece =
        fila && OfreceParcialYTotal(ObtenerLiquidacionesContrato(db, fila->idcontrato), fila->mes_pago);
    // When both are offered, only "parcial" picks the partial receipt and an empty --modo gives
    // Total; when they aren't, modo is ignored.
    if (ofrece && modo != QLatin1String("parcial"))
        return ImpresionRecibo::Pedido::PropietarioTotal;
    return ImpresionRecibo::Pedido::PropietarioParcial;
}

QJsonObject recibo(TDModule1 &modulo, const PedidoRecibo &p)
{
    using Pedido = ImpresionRecibo::Pedido;
    // Any para other than inquilino or honorarios falls to the owner's receipt, which is why the
    // command checks para against the three words first.
    const Pedido pedido = p.para == QLatin1String("inquilino")   ? Pedido::Inquilino
                          : p.para == QLatin1String("honorarios") ? Pedido::Honorarios
                                                                  : pedidoPropietario(modulo.db(), p.idliquidacion, p.modo);
    // Questions raised while preparing get the answer --si gave.
    AvisadorRecibos avisos(p.si);
    const ConfiguracionRecibos config = ConfiguracionRecibos::cargar(modulo.db(), ConfiguracionLocal());
    const std::unique_ptr<ImpresionRecibo> impresion =
        ImpresionRecibo::preparar(modulo, avisos, config, p.idliquidacion, pedido);
    // A null preparation means the print didn't go ahead; the last recorded message becomes the
    // refusal.
    if (!impresion)
        throw ErrorRechazo(avisos.motivo());
    // The flag is set on the dialog's data before aceptar so the acceptance sees it.
    if (p.actualizarFecha)
        impresion->dialogo().actualizarFechaPago = true;
    // Number, amount, printed text and PDF are read only after both aceptar and finalizar have
    // run.
    impresion->aceptar();
    impresion->finalizar();
    // familia is "T2" only for FamiliaRecibo::T2; every other family is reported as "T1".
    return {{QStringLiteral("familia"), impresion->familia() == FamiliaRecibo::T2 ? QStringLiteral("T2") : QStringLiteral("T1")},
            {QStringLiteral("numero"), impresion->numero() ? QJsonValue(*impresion->numero()) : QJsonValue(QJsonValue::Null)},
            {QStringLiteral("monto"), importeJson(impresion->monto())},
            {QStringLiteral("letras"), numeroEnLetras(impresion->monto())},
            {QStringLiteral("texto"), impresion->textoImpreso()},
            {QStringLiteral("pdf"), textoONulo(impresion->archivoPdf())}};
}

QJsonArray recibosJson(const std::vector<ReciboEmitido> &emitidos)
{
    QJsonArray lista;
    // One object per emitted receipt, in the order the run returned them.
    for (const ReciboEmitido &r : emitidos) {
        lista.append(QJsonObject{{QStringLiteral("idliquidacion"), r.idliquidacion},
                                 {QStringLiteral("idcontrato"), r.idcontrato},
                                 {QStringLiteral("numero"), r.numero ? QJsonValue(*r.numero) : QJsonValue(QJsonValue::Null)},
                                 {QStringLiteral("monto"), importeJson(r.monto)},
                                 {QStringLiteral("pdf"), textoONulo(r.pdf)}});
    }
    return lista;
}

// The monthly run without confirmations or previews, each receipt's PDF
// copy in place of the paper. An error that left nothing printed (options
// refused) is the command's refusal.
QJsonObject emitirRecibos(TDModule1 &modulo, EmisionRecibosMes::Opciones opciones)
{
    // There is no --si for this command: any question is answered No.
    AvisadorRecibos avisos(false);
    const ConfiguracionRecibos config = ConfiguracionRecibos::cargar(modulo.db(), ConfiguracionLocal());
    EmisionRecibosMes emision(modulo, avisos, config);
    // These two override whatever the caller set: no confirmations, and a PDF copy of each
    // receipt.
    opciones.confirmar = false;
    opciones.copiaDeCadaRecibo = true;
    // The display callback accepts every document without showing it.
    const std::vector<ReciboEmitido> emitidos = emision.ejecutar(opciones, [](const Documento &) { return true; });
    // Only an empty run with errors is a refusal; when some receipts came out, the errors are left
    // out of the result.
    if (emitidos.empty() && !avisos.errores().isEmpty())
        throw ErrorRechazo(avisos.errores().first());
    return {{QStringLiteral("recibos"), recibosJson(emitidos)}};
}

EmisionRecibosMes::Opciones opcionesEmision(QStringList &argumentos)
{
    using Tipo = EmisionRecibosMes::Tipo;
    using Orden = EmisionRecibosMes::Orden;
    EmisionRecibosMes::Opciones o;
    const QString para = tomarValor(argumentos, QStringLiteral("--para"));
    const QString tipo = tomarValor(argumentos, QStringLiteral("--tipo"));
    const QString orden = tomarValor(argumentos, QStringLiteral("--orden"));
    o.descendente = tomarOpcion(argumentos, QStringLiteral("--descendente"));
    o.saltear = tomarValor(argumentos, QStringLiteral("--saltear"));
    o.cantidad = tomarValor(argumentos, QStringLiteral("--cantidad"));
    o.fecha = tomarValor(argumentos, QStringLiteral("--fecha"));
    // A given --fecha marks the date as manual; without it the date stays empty and fechaManual
    // false.
    o.fechaManual = !o.fecha.isEmpty();
    // Options are taken out first, so exactly one word must remain and it must be six digits whose
    // last two are 01 to 12; a month of 13, a hyphen or a second word fails.
    if (argumentos.size() != 1 || !QRegularExpression(QStringLiteral("^\\d{4}(0[1-9]|1[0-2])$")).match(argumentos.first()).hasMatch())
        throw ErrorUso(QStringLiteral("emitir-recibos necesita el período con el formato aaaamm."));
    o.periodo = argumentos.takeFirst();
    // --para and --tipo combine into three kinds, an empty --tipo meaning T1; owners have no T2,
    // so propietarios with T2, or a missing --para, is a usage error.
    if (para == QLatin1String("inquilinos") && (tipo.isEmpty() || tipo == QLatin1String("T1")))
        o.tipo = Tipo::InquilinoT1;
    else if (para == QLatin1String("inquilinos") && tipo == QLatin1String("T2"))
        o.tipo = Tipo::InquilinoT2;
    else if (para == QLatin1String("propietarios") && (tipo.isEmpty() || tipo == QLatin1String("T1")))
        o.tipo = Tipo::PropietarioT1;
    else
        throw ErrorUso(QStringLiteral("--para debe ser inquilinos (--tipo T1 o T2) o propietarios (--tipo T1)."));
    // Order words match exactly, case included.
    const std::map<QString, Orden> ordenes{{QStringLiteral("carpeta"), Orden::Carpeta},
                                           {QStringLiteral("codigo"), Orden::CodigoInterno},
                                           {QStringLiteral("inquilino"), Orden::ApellidoInquilino},
                                           {QStringLiteral("propietario"), Orden::ApellidoPropietario},
                                           {QStringLiteral("direccion"), Orden::Direccion}};
    if (!orden.isEmpty() && !ordenes.contains(orden))
        throw ErrorUso(QStringLiteral("--orden debe ser carpeta, codigo, inquilino, propietario o direccion."));
    // Without --orden the order Opciones starts with is kept.
    if (!orden.isEmpty())
        o.orden = ordenes.at(orden);
    return o;
}

QJsonObject lineaJson(const SeleccionarLiquidaciones::Linea &l)
{
    return {{QStringLiteral("idliquidacion"), l.idliquidacion},
            {QStringLiteral("idcontrato"), l.idcontrato},
            {QStringLiteral("periodo"), l.periodo},
            {QStringLiteral("cuota"), l.cuota},
            {QStringLiteral("inmueble"), l.inmueble},
            {QStringLiteral("monto"), importeJson(l.monto)},
            {QStringLiteral("tipoRecibo"), l.textoTipoRecibo}};
}

// "Seleccionar Liquidaciones" of an owner; with procesar every line is
// processed, the previews closed and the T2 dialogs accepted as they open.
QJsonObject pendientesPropietario(TDModule1 &modulo, qint64 idpersona, bool procesar, bool si)
{
    // Questions raised while processing get the answer --si gave.
    AvisadorRecibos avisos(si);
    const ConfiguracionRecibos config = ConfiguracionRecibos::cargar(modulo.db(), ConfiguracionLocal());
    SeleccionarLiquidaciones seleccion(modulo, avisos, config, idpersona);
    QJsonArray lineas;
    // The lines are always listed; processing is an extra step that adds the receipts to the same
    // object.
    for (const SeleccionarLiquidaciones::Linea &l : seleccion.lineas())
        lineas.append(lineaJson(l));
    QJsonObject resultado{{QStringLiteral("lineas"), lineas}};
    if (procesar) {
        SeleccionarLiquidaciones::Ventanas ventanas;
        ventanas.mostrar = [](const Documento &) { return true; };
        ventanas.dialogoT2 = [](ImpresionRecibo &) { return true; };
        resultado.insert(QStringLiteral("recibos"), recibosJson(seleccion.procesar(ventanas)));
    }
    return resultado;
}

}  // namespace

void registrarComandosRecibos(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("letras"), QStringLiteral("letras <monto>"), [](QStringList argumentos) {
        // The amount must be the single argument; its parsing and size limit are handled in
        // letras.
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("letras necesita un importe."));
        return QJsonValue(letras(argumentos.first()));
    });
    cli.agregar(QStringLiteral("recibo"),
                QStringLiteral("recibo <idliquidacion> --para inquilino|propietario|honorarios [--modo total|parcial]"
                               " [--actualizar-fecha] [--si]"),
                [](QStringList argumentos) {
                    PedidoRecibo p;
                    // Options are taken before the positional count so that only the liquidation
                    // number can remain.
                    p.para = tomarValor(argumentos, QStringLiteral("--para"));
                    p.modo = tomarValor(argumentos, QStringLiteral("--modo"));
                    p.actualizarFecha = tomarOpcion(argumentos, QStringLiteral("--actualizar-fecha"));
                    p.si = tomarOpcion(argumentos, QStringLiteral("--si"));
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("recibo necesita el número de liquidación."));
                    p.idliquidacion = entero(argumentos.takeFirst(), QStringLiteral("liquidación"));
                    // A missing --para comes back empty and fails this check, so --para is
                    // required.
                    if (!QStringList{"inquilino", "propietario", "honorarios"}.contains(p.para))
                        throw ErrorUso(QStringLiteral("--para debe ser inquilino, propietario u honorarios."));
                    if (!p.modo.isEmpty() && p.modo != QLatin1String("total") && p.modo != QLatin1String("parcial"))
                        throw ErrorUso(QStringLiteral("--modo debe ser total o parcial."));
                    // All argument checks run before conModulo is called.
                    return conModulo([&p](TDModule1 &modulo) { return recibo(modulo, p); });
                });
    cli.agregar(QStringLiteral("emitir-recibos"),
                QStringLiteral("emitir-recibos <aaaamm> --para inquilinos|propietarios [--tipo T1|T2]"
                               " [--orden carpeta|codigo|inquilino|propietario|direccion] [--descendente]"
                               " [--saltear N] [--cantidad N] [--fecha dd/mm/aaaa]"),
                [](QStringList argumentos) {
                    // opcionesEmision both takes the options and requires the period as the only
                    // remaining word.
                    const EmisionRecibosMes::Opciones opciones = opcionesEmision(argumentos);
                    return conModulo([&opciones](TDModule1 &modulo) { return emitirRecibos(modulo, opciones); });
                });
    cli.agregar(QStringLiteral("pendientes-propietario"),
                QStringLiteral("pendientes-propietario <idpersona> [--procesar] [--si]"), [](QStringList argumentos) {
                    // Both flags are removed first so that exactly one word, the person number, is
                    // left.
                    const bool procesar = tomarOpcion(argumentos, QStringLiteral("--procesar"));
                    const bool si = tomarOpcion(argumentos, QStringLiteral("--si"));
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("pendientes-propietario necesita el número de persona."));
                    const qint64 id = entero(argumentos.first(), QStringLiteral("persona"));
                    return conModulo([&](TDModule1 &modulo) { return pendientesPropietario(modulo, id, procesar, si); });
                });
}

}  // namespace tenvora
