/*
 * Registers the invoicing commands of the command line: an AFIP diagnosis, issuing an invoice for
 * a settlement or a credit note for a voucher, listing stored vouchers, querying one voucher at
 * AFIP, writing the sales VAT book and producing a voucher's QR data. Each command's lambda parses
 * and checks its arguments first, throwing ErrorUso on bad input, and only then opens the database
 * through conModulo or enLaOficina. Commands that talk to AFIP build an AccesoAFIP, whose session
 * feeds FacturacionLiquidacion together with AvisadorFacturacion and PreguntasCli, and they turn
 * ErrorAFIP into ErrorRechazo. Results leave as JSON, and comprobanteJson gives listed and issued
 * vouchers the same shape.
 */
#include "cli/tenvoracli.h"

#include "cli/enlaoficina.h"
#include "core/avisador.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "invoicing/clienteafipsoap.h"
#include "invoicing/codigoqr.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/diagnosticoafip.h"
#include "invoicing/errorafip.h"
#include "invoicing/facturacionliquidacion.h"
#include "invoicing/libroiva.h"
#include "invoicing/sesionafip.h"
#include "invoicing/tablasafip.h"

#include <QDir>

#include <algorithm>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QSaveFile>

namespace tenvora {

namespace {

// Questions answered as a window's user who says "Sí" only with --si; a
// message that stops the operation becomes the command's refusal.
class AvisadorFacturacion : public Avisador {
public:
    explicit AvisadorFacturacion(bool si) : m_si(si) {}
    // Information, warnings and errors all overwrite the same field, so only the latest text
    // survives to become the refusal reason.
    void informar(const QString &texto, const QString & = {}) override { m_ultimo = texto; }
    void advertir(const QString &texto, const QString & = {}) override { m_ultimo = texto; }
    void error(const QString &texto, const QString & = {}) override { m_ultimo = texto; }
    bool preguntar(const QString &texto, const QString & = {}) override
    {
        // With --si the question is answered yes and not recorded, so it can never be mistaken for
        // the reason of a later refusal.
        if (!m_si)
            m_ultimo = texto;
        return m_si;
    }
    // Read only when preparation yields no invoice; the fixed text covers a refusal that produced
    // no message at all.
    QString motivo() const { return m_ultimo.isEmpty() ? QStringLiteral("No se emitió el comprobante.") : m_ultimo; }

private:
    bool m_si;
    QString m_ultimo;
};

// No picker on the command line: the contract's last issuer when there are
// several, nothing else.
class PreguntasCli : public PreguntasFacturacion {
public:
    // The candidate list is ignored: the suggested CUIT is taken as is, and an empty suggestion
    // means no issuer is chosen.
    std::optional<QString> elegirEmisor(const QList<TEmisorComprobanteE> &, const QString &sugerido) override
    {
        return sugerido.isEmpty() ? std::nullopt : std::optional(sugerido);
    }
    // No property class or VAT condition is ever picked here; both questions are answered with no
    // choice.
    std::optional<int> elegirClaseInmueble(const QString &) override { return std::nullopt; }
    std::optional<QString> elegirCondicionIVA(const QString &) override { return std::nullopt; }
};

// The office's AFIP access for one command.
struct AccesoAFIP {
    // Members are built in declaration order, which the initializer list depends on: the client
    // needs the configuration and the session needs the client.
    explicit AccesoAFIP(TDModule1 &modulo)
        : configuracion(ConfiguracionAFIP::deLaOficina()), cliente(configuracion),
          sesion(modulo.db(), cliente, CredencialesAFIP())
    {
        // Checked only after all three members exist; throwing here still destroys them, and the
        // command ends before any credential is installed.
        if (!configuracion.error.isEmpty())
            throw ErrorRechazo(configuracion.error);
        // Installs the issuers' credentials stored in the office database into this session before
        // any AFIP call is made.
        sesion.credenciales().instalarCredencialesEmisores(modulo.db(), false);
    }
    ConfiguracionAFIP configuracion;
    ClienteAFIPSoap cliente;
    SesionAFIP sesion;
};

QString fechaArgumento(const QString &texto, const QString &opcion)
{
    // An absent option stays empty, so the caller can tell it apart from a date.
    if (texto.isEmpty())
        return {};
    if (!FechaDeTextoDDMMAAAA(texto).isValid())
        throw ErrorUso(QStringLiteral("%1 debe ser una fecha dd/mm/aaaa: \"%2\".").arg(opcion, texto));
    // Valid dd/mm/aaaa text is returned converted to the aaaammdd form.
    return FechaAAAAMMDD(texto);
}

double importe(Monto m)
{
    // Rounded to two places before becoming a double, so JSON amounts match what the office sees.
    return m.redondeado(2).aDouble();
}

QJsonObject comprobanteJson(const TComprobanteE &c)
{
    // Shared by the comprobantes listing and by issuing, so a script can read both with the same
    // field names.
    return {{QStringLiteral("idcomprobante"), c.id},
            {QStringLiteral("tipo"), c.tipo},
            {QStringLiteral("letra"), c.letra()},
            {QStringLiteral("tipoTexto"), tipoComprobanteConLetra(c.tipo)},
            {QStringLiteral("puntoVenta"), c.puntoDeVenta},
            {QStringLiteral("numero"), c.numero},
            {QStringLiteral("fecha"), c.fechaEmision},
            {QStringLiteral("cuitEmisor"), c.emisorCUIT},
            {QStringLiteral("cuitCliente"), c.clienteNroDocumento},
            {QStringLiteral("cliente"), c.clienteNombre},
            {QStringLiteral("resultado"), c.caeResultado},
            {QStringLiteral("cae"), c.cae},
            {QStringLiteral("vencimientoCae"), c.caeFechaVencimiento},
            {QStringLiteral("importeTotal"), importe(c.importeTotal)},
            {QStringLiteral("importeNeto"), importe(c.importeNetoGravado)},
            {QStringLiteral("importeIva"), importe(c.importeIVA)},
            {QStringLiteral("importeExento"), importe(c.importeExento)},
            {QStringLiteral("moneda"), c.moneda},
            {QStringLiteral("cotizacion"), c.monedaCotizacion},
            {QStringLiteral("rg4004"), c.es4004()}};
}

QJsonObject emitir(FacturacionLiquidacion &f, std::optional<FacturaPreparada> factura, const AvisadorFacturacion &avisador,
                   const OpcionesEmision &opciones)
{
    // An empty optional means preparation stopped; the last message the advisor recorded explains
    // why.
    if (!factura)
        throw ErrorRechazo(avisador.motivo());
    // Only an approved result goes on; a rejection carries AFIP's message as the refusal text.
    const ResultadoFacturacion r = f.emitir(*factura, opciones);
    if (!r.aprobado)
        throw ErrorRechazo(r.mensaje);
    QJsonObject json = comprobanteJson(r.comprobante);
    // AFIP messages arrive joined by CRLF; "A\r\nB" becomes ["A","B"], and an empty message gives
    // an empty array instead of [""].
    json.insert(QStringLiteral("mensajes"), QJsonArray::fromStringList(r.mensaje.isEmpty() ? QStringList()
                                                                                           : r.mensaje.split(QStringLiteral("\r\n"))));
    json.insert(QStringLiteral("pdf"), QJsonArray::fromStringList(r.pdfs));
    return json;
}

QJsonObject facturar(TDModule1 &modulo, qint64 idliquidacion, OperacionFE operacion, bool si, const OpcionesEmision &opciones)
{
    // Built outside the try, so a configuration error reaches the caller as the ErrorRechazo it
    // already is.
    AccesoAFIP afip(modulo);
    AvisadorFacturacion avisador(si);
    PreguntasCli preguntas;
    FacturacionLiquidacion f(modulo, afip.sesion, avisador, preguntas, afip.configuracion.urlQR);
    try {
        // Preparation runs first, as an argument, and may ask questions through the advisor before
        // emitir sees its result.
        return emitir(f, f.preparar(idliquidacion, operacion), avisador, opciones);
    } catch (const ErrorAFIP &e) {
        throw ErrorRechazo(e.mensaje());
    }
}

QJsonObject notaCredito(TDModule1 &modulo, qint64 idcomprobante, bool si)
{
    AccesoAFIP afip(modulo);
    AvisadorFacturacion avisador(si);
    PreguntasCli preguntas;
    FacturacionLiquidacion f(modulo, afip.sesion, avisador, preguntas, afip.configuracion.urlQR);
    try {
        // A credit note always keeps the payment date; only --si changes how its questions are
        // answered.
        return emitir(f, f.prepararNotaCredito(idcomprobante), avisador, {.actualizarFechaPago = false});
    } catch (const ErrorAFIP &e) {
        throw ErrorRechazo(e.mensaje());
    }
}

QJsonObject diagnostico(TDModule1 &modulo, const QString &cuit)
{
    AccesoAFIP afip(modulo);
    const DiagnosticoAFIP d = diagnosticarAFIP(afip.sesion, cuit, afip.configuracion.nombreEntorno());
    // On failure the diagnosis lines, one per line, form the refusal; on success the same lines
    // are returned for display.
    if (!d.ok)
        throw ErrorRechazo(d.lineas.join(QLatin1Char('\n')));
    return {{QStringLiteral("appServer"), d.servidores.appServer},
            {QStringLiteral("dbServer"), d.servidores.dbServer},
            {QStringLiteral("authServer"), d.servidores.authServer},
            {QStringLiteral("vencimientoTicket"), d.vencimientoTicket},
            {QStringLiteral("puntosVenta"), QJsonArray::fromStringList(d.puntosVenta)},
            {QStringLiteral("lineas"), QJsonArray::fromStringList(d.lineas)}};
}

QJsonObject comprobanteAFIP(TDModule1 &modulo, const QString &cuit, int tipo, int puntoVenta, qint64 numero)
{
    AccesoAFIP afip(modulo);
    try {
        // The WSFEv1 connection for the given CUIT is opened first, and its failures are ErrorAFIP
        // caught below.
        const std::optional<ComprobanteAFIP> c =
            afip.cliente.consultarComprobante(afip.sesion.conectarWSFEv1(cuit), tipo, puntoVenta, numero);
        // An empty answer means AFIP holds no voucher with that type, point of sale and number.
        if (!c)
            throw ErrorRechazo(QStringLiteral("AFIP no registra ese comprobante."));
        const DatosComprobanteAFIP &d = c->datos;
        return {{QStringLiteral("tipo"), d.tipo},
                {QStringLiteral("puntoVenta"), d.puntoVenta},
                {QStringLiteral("numero"), d.numero},
                {QStringLiteral("concepto"), d.concepto},
                {QStringLiteral("fecha"), d.fecha},
                {QStringLiteral("tipoDocumento"), d.tipoDocumento},
                {QStringLiteral("nroDocumento"), d.nroDocumento},
                {QStringLiteral("importeTotal"), importe(d.importeTotal)},
                {QStringLiteral("importeNeto"), importe(d.importeNeto)},
                {QStringLiteral("importeIva"), importe(d.importeIva)},
                {QStringLiteral("importeExento"), importe(d.importeExento)},
                {QStringLiteral("moneda"), d.moneda},
                {QStringLiteral("cotizacion"), d.cotizacion},
                {QStringLiteral("condicionIvaReceptor"), d.condicionIvaReceptor},
                {QStringLiteral("resultado"), c->resultado},
                {QStringLiteral("cae"), c->cae},
                {QStringLiteral("vencimientoCae"), c->vencimientoCae}};
    } catch (const ErrorAFIP &e) {
        throw ErrorRechazo(e.mensaje());
    }
}

void escribirArchivo(const QString &ruta, const QByteArray &datos)
{
    // QSaveFile writes aside and replaces the target only on commit, so a failed or short write
    // leaves any existing file as it was.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(datos) != datos.size() || !archivo.commit())
        throw ErrorRechazo(QStringLiteral("No se pudo escribir el archivo %1.").arg(ruta));
}

QJsonObject libroIva(BaseDatos &db, const QString &desde, const QString &hasta, const QString &carpeta)
{
    FiltroListaComprobantes filtro;
    filtro.desde = desde;
    filtro.hasta = hasta;
    QList<TComprobanteE> lista = ComprobantesFE(db).listar(filtro);
    // The book is generated from the listing taken in reverse order.
    std::reverse(lista.begin(), lista.end());
    const LibroIvaVentas libro = generarLibroIvaVentas(lista);
    // mkpath also creates missing parent folders and succeeds when the folder already exists.
    if (!QDir().mkpath(carpeta))
        throw ErrorRechazo(QStringLiteral("No se pudo crear la carpeta %1.").arg(carpeta));
    const QString ventas = QDir(carpeta).filePath(QStringLiteral("COMPROBANTES_VENTAS.txt"));
    const QString alicuotas = QDir(carpeta).filePath(QStringLiteral("ALICUOTAS_VENTAS.txt"));
    // Sales are written before rates; if the second write fails the first file stays on disk.
    escribirArchivo(ventas, libro.ventas);
    escribirArchivo(alicuotas, libro.alicuotas);
    return {{QStringLiteral("ventas"), ventas},
            {QStringLiteral("alicuotas"), alicuotas},
            {QStringLiteral("registros"), libro.registros},
            {QStringLiteral("mensajes"), QJsonArray::fromStringList(libro.mensajes)}};
}

}  // namespace

void registrarComandosFacturacion(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("afip"), QStringLiteral("afip diagnostico <cuit>"), [](QStringList a) {
        // Exactly two words are accepted, and the first must be the literal "diagnostico"; the
        // CUIT is passed on unchecked.
        if (a.size() != 2 || a.first() != QLatin1String("diagnostico"))
            throw ErrorUso(QStringLiteral("Uso: afip diagnostico <cuit>"));
        const QString cuit = a.at(1);
        return conModulo([&](TDModule1 &m) { return diagnostico(m, cuit); });
    });
    cli.agregar(QStringLiteral("facturar"),
                QStringLiteral("facturar <idliquidacion> --operacion intermediario|directo|honorarios [--fecha dd/mm/aaaa]"
                               " [--cotizacion N] [--actualizar-fecha] [--si]"),
                [](QStringList a) {
                    // Every option is taken before the count of remaining words is checked, so
                    // only the settlement id may be left.
                    const QString operacion = tomarValor(a, QStringLiteral("--operacion"));
                    const QString fecha = fechaArgumento(tomarValor(a, QStringLiteral("--fecha")), QStringLiteral("--fecha"));
                    const QString cotizacion = tomarValor(a, QStringLiteral("--cotizacion"));
                    OpcionesEmision opciones;
                    opciones.actualizarFechaPago = tomarOpcion(a, QStringLiteral("--actualizar-fecha"));
                    const bool si = tomarOpcion(a, QStringLiteral("--si"));
                    opciones.fechaEmision = fecha;
                    if (!cotizacion.isEmpty()) {
                        bool ok = false;
                        opciones.cotizacion = cotizacion.toDouble(&ok);
                        // Zero and negative rates are refused as well as unreadable text.
                        if (!ok || *opciones.cotizacion <= 0)
                            throw ErrorRechazo(QStringLiteral("No ingreso un valor válido como cotización"));
                    }
                    if (a.size() != 1)
                        throw ErrorUso(QStringLiteral("facturar necesita el número de liquidación."));
                    const qint64 id = numeroDe(a.first(), QStringLiteral("liquidación"));
                    OperacionFE op;
                    // An absent --operacion leaves an empty text, which matches no choice and ends
                    // in the usage error.
                    if (operacion == QLatin1String("intermediario"))
                        op = OperacionFE::Intermediario;
                    else if (operacion == QLatin1String("directo"))
                        op = OperacionFE::Directo;
                    else if (operacion == QLatin1String("honorarios"))
                        op = OperacionFE::Honorarios;
                    else
                        throw ErrorUso(QStringLiteral("--operacion debe ser intermediario, directo u honorarios."));
                    return conModulo([&](TDModule1 &m) { return facturar(m, id, op, si, opciones); });
                });
    cli.agregar(QStringLiteral("nota-credito"), QStringLiteral("nota-credito <idcomprobante> [--si]"), [](QStringList a) {
        const bool si = tomarOpcion(a, QStringLiteral("--si"));
        if (a.size() != 1)
            throw ErrorUso(QStringLiteral("nota-credito necesita el número de comprobante."));
        const qint64 id = numeroDe(a.first(), QStringLiteral("comprobante"));
        return conModulo([&](TDModule1 &m) { return notaCredito(m, id, si); });
    });
    cli.agregar(QStringLiteral("comprobantes"),
                QStringLiteral("comprobantes [--desde dd/mm/aaaa] [--hasta dd/mm/aaaa] [--tipo N] [--punto-venta N]"
                               " [--cuit-emisor C] [--cuit-cliente C]"),
                [](QStringList a) {
                    FiltroListaComprobantes filtro;
                    filtro.desde = tomarValor(a, QStringLiteral("--desde"));
                    filtro.hasta = tomarValor(a, QStringLiteral("--hasta"));
                    // Both bounds are validated before the database is opened; the filter keeps
                    // the text as typed, and an empty bound passes.
                    fechaArgumento(filtro.desde, QStringLiteral("--desde"));
                    fechaArgumento(filtro.hasta, QStringLiteral("--hasta"));
                    const QString tipo = tomarValor(a, QStringLiteral("--tipo"));
                    // An absent --tipo becomes 0 in the filter.
                    filtro.tipo = tipo.isEmpty() ? 0 : static_cast<int>(numeroDe(tipo, QStringLiteral("tipo")));
                    filtro.puntoDeVenta = tomarValor(a, QStringLiteral("--punto-venta"));
                    filtro.cuitEmisor = tomarValor(a, QStringLiteral("--cuit-emisor"));
                    filtro.cuitCliente = tomarValor(a, QStringLiteral("--cuit-cliente"));
                    // Any word left after the known options is refused.
                    sinArgumentosRestantes(a);
                    return conModulo([&](TDModule1 &m) {
                        QJsonArray filas;
                        for (const TComprobanteE &c : ComprobantesFE(m.db()).listar(filtro))
                            filas.append(comprobanteJson(c));
                        return filas;
                    });
                });
    cli.agregar(QStringLiteral("comprobante-afip"), QStringLiteral("comprobante-afip <cuit-emisor> <tipo> <punto-venta> <numero>"),
                [](QStringList a) {
                    // Arguments are positional: CUIT, type, point of sale and number, in that
                    // order.
                    if (a.size() != 4)
                        throw ErrorUso(QStringLiteral("comprobante-afip necesita CUIT, tipo, punto de venta y número."));
                    const int tipo = static_cast<int>(numeroDe(a.at(1), QStringLiteral("tipo")));
                    const int pv = static_cast<int>(numeroDe(a.at(2), QStringLiteral("punto de venta")));
                    const qint64 numero = numeroDe(a.at(3), QStringLiteral("comprobante"));
                    const QString cuit = a.at(0);
                    return conModulo([&](TDModule1 &m) { return comprobanteAFIP(m, cuit, tipo, pv, numero); });
                });
    cli.agregar(QStringLiteral("libro-iva"), QStringLiteral("libro-iva --desde dd/mm/aaaa --hasta dd/mm/aaaa --carpeta D"),
                [](QStringList a) {
                    const QString desde = tomarValor(a, QStringLiteral("--desde"));
                    const QString hasta = tomarValor(a, QStringLiteral("--hasta"));
                    const QString carpeta = tomarValor(a, QStringLiteral("--carpeta"));
                    // All three options are required and no other word may remain.
                    if (desde.isEmpty() || hasta.isEmpty() || carpeta.isEmpty() || !a.isEmpty())
                        throw ErrorUso(QStringLiteral("libro-iva necesita --desde, --hasta y --carpeta."));
                    const QString destino = rutaDeArgumento(carpeta);
                    fechaArgumento(desde, QStringLiteral("--desde"));
                    fechaArgumento(hasta, QStringLiteral("--hasta"));
                    return enLaOficina([&](BaseDatos &db) { return libroIva(db, desde, hasta, destino); });
                });
    cli.agregar(QStringLiteral("qr"), QStringLiteral("qr <idcomprobante>"), [](QStringList a) {
        if (a.size() != 1)
            throw ErrorUso(QStringLiteral("qr necesita el número de comprobante."));
        const qint64 id = numeroDe(a.first(), QStringLiteral("comprobante"));
        return enLaOficina([&](BaseDatos &db) {
            const std::optional<TComprobanteE> c = ComprobantesFE(db).comprobantePorId(id);
            // Unknown and not approved vouchers get the same refusal, naming the requested id.
            if (!c || !c->aprobado())
                throw ErrorRechazo(QStringLiteral("No existe el comprobante autorizado %1.").arg(id));
            // The URL uses the office's QR base address read directly from the configuration,
            // without opening an AFIP session.
            return QJsonObject{{QStringLiteral("json"), QString::fromUtf8(jsonQR(*c))},
                               {QStringLiteral("url"), getCadenaCodigoBarrasQR(*c, ConfiguracionAFIP::deLaOficina().urlQR)}};
        });
    });
}

}  // namespace tenvora
