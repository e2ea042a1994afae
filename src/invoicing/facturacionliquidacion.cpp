/*
 * Turns a rent liquidation into an AFIP electronic voucher and its PDFs. preparar gathers and
 * checks everything locally, asking the user through PreguntasFacturacion and warning through
 * Avisador, and returns a FacturaPreparada. emitir then asks AFIP for the CAE, records dates,
 * taxes and history, and writes the PDFs through pdfs. prepararNotaCredito and regenerarPdf start
 * from a stored voucher instead, rebuilding a FacturaPreparada with desdeComprobante. The
 * operation (intermediary, direct or commission) decides the issuer's point of sale, the receiver,
 * the template, the history prefix and which payment dates are set.
 */
#include "invoicing/facturacionliquidacion.h"

#include "core/avisador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/fechas.h"
#include "core/oficina.h"
#include "documents/armadorecibo.h"
#include "documents/configuracionrecibos.h"
#include "documents/efectosrecibo.h"
#include "documents/textorecibo.h"
#include "invoicing/comprobantesfe.h"
#include "invoicing/credencialesafip.h"
#include "invoicing/errorafip.h"
#include "invoicing/impresionfacturaelectronica.h"
#include "invoicing/sesionafip.h"
#include "invoicing/solicitudcae.h"
#include "invoicing/tablasafip.h"
#include "records/cuit.h"
#include "records/inmuebles.h"
#include "records/personas.h"

#include <QDate>

namespace tenvora {

namespace {

// These are the accepted receiver IVA conditions. They are compared case-insensitively after
// trimming, so "monotributo" and "Responsable Monotributo" both count.
const QStringList kCondicionesReceptor{QStringLiteral("Consumidor Final"), QStringLiteral("Responsable Inscripto"),
                                       QStringLiteral("Responsable Monotributo"), QStringLiteral("monotributo"),
                                       QStringLiteral("Exento")};

bool condicionAceptada(const QString &condicion)
{
    for (const QString &c : kCondicionesReceptor)
        if (condicion.trimmed().compare(c, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

PropietarioFE propietarioFE(const TPersona &p)
{
    return {p.nombre, p.apellido, p.cuit};
}

// An id of zero or less, or one with no stored person, gives an empty TPersona. The owner checks
// in preparar skip such a person because its name is blank.
TPersona persona(BaseDatos &db, qint64 id)
{
    if (id <= 0)
        return {};
    return ObtenerPersona(db, id).value_or(TPersona{});
}

QString nombreCompleto(const TPersona &p)
{
    // The result is trimmed, so a person with neither name nor surname gives an empty string
    // instead of a single space.
    return (p.nombre + QLatin1Char(' ') + p.apellido).trimmed();
}

QString prefijoHistorial(OperacionFE operacion)
{
    switch (operacion) {
    case OperacionFE::Intermediario:
        return QStringLiteral("Impresion Alquiler WS ");
    case OperacionFE::Directo:
        return QStringLiteral("Impresion Alquiler Especial WS ");
    case OperacionFE::Honorarios:
        break;
    }
    // Reached by Honorarios and by any value the switch does not list, so every such value gets
    // the commission prefix.
    return QStringLiteral("Impresion Honorarios WS ");
}

PlantillaRecibo plantillaDe(OperacionFE operacion)
{
    switch (operacion) {
    case OperacionFE::Intermediario:
        return PlantillaRecibo::T3Inquilino;
    case OperacionFE::Directo:
        return PlantillaRecibo::T3InquilinoEspecial;
    case OperacionFE::Honorarios:
        break;
    }
    // The same pattern as above: the commission template serves Honorarios and any unlisted value.
    return PlantillaRecibo::T3PropietarioHonorarios;
}

const QString kTextoIntermediario = QStringLiteral(
    "RG 4004 - Alquiler de Inmuebles con destino casa-habitación - Tipo de Facturación: A través de Intermediario");

QString textoAnula(const TComprobanteE &anulado)
{
    // Builds the text printed on a credit note to name the voucher it cancels, from the type with
    // its letter plus the formatted point of sale and number.
    return QStringLiteral("Anula ") + tipoComprobanteConLetra(anulado.tipo) + QStringLiteral(": ") +
           anulado.getPuntoDeVentaYNumeroConFormato();
}

// The owners text of a stored RG 4004 voucher, from its "1801"/"1802" pairs.
QString locadoresDe(const TComprobanteE &c)
{
    QString locadores;
    // Only a "1801" entry directly followed by "1802" counts. Each pair adds "CUIT A - B, ", so
    // two pairs give "CUIT A - B, CUIT C - D, " with the trailing separator kept.
    for (qsizetype i = 0; i + 1 < c.opcionales.size(); ++i)
        if (c.opcionales[i].clave == QLatin1String("1801") && c.opcionales[i + 1].clave == QLatin1String("1802"))
            locadores += QStringLiteral("CUIT ") + c.opcionales[i].valor + QStringLiteral(" - ") + c.opcionales[i + 1].valor +
                         QStringLiteral(", ");
    return locadores;
}

// Which of the three operations gave a stored voucher: the RG 4004 data
// mark the intermediary; otherwise one made out to the owner is the
// commission, any other the rent invoiced directly.
OperacionFE operacionDe(const TComprobanteE &c, const ContextoRecibo &contexto)
{
    // The voucher data decides first, so an RG 4004 voucher counts as the intermediary one whoever
    // received it.
    if (c.es4004())
        return OperacionFE::Intermediario;
    const TPersona &p = contexto.propietario;
    // Only digits are compared, so "20-1234-5" matches "2012345". An empty document never matches,
    // which makes the voucher a direct one.
    const QString documento = SoloDigitos(c.clienteNroDocumento);
    const bool alPropietario =
        !documento.isEmpty() && (documento == SoloDigitos(p.cuit) || documento == SoloDigitos(p.dni));
    return alPropietario ? OperacionFE::Honorarios : OperacionFE::Directo;
}

}  // namespace

QString FacturaPreparada::datosAdicionales() const
{
    return datosAdicionalesLinea2.isEmpty() ? datosAdicionalesLinea1
                                            : datosAdicionalesLinea1 + QStringLiteral(" - ") + datosAdicionalesLinea2;
}

QString FacturaPreparada::titulo() const
{
    return tipoComprobanteConLetra(comprobante.tipo);
}

DatosImpresionFE FacturaPreparada::datosImpresion(const QString &urlQR) const
{
    DatosImpresionFE datos;
    datos.datosAdicionales = datosAdicionales();
    datos.lineas = lineas;
    datos.conceptos = conceptos;
    datos.urlQR = urlQR;
    datos.logo = logo;
    return datos;
}

FacturacionLiquidacion::FacturacionLiquidacion(TDModule1 &modulo, SesionAFIP &sesion, Avisador &avisador,
                                               PreguntasFacturacion &preguntas, QString urlQR)
    : m_modulo(modulo), m_sesion(sesion), m_avisador(avisador), m_preguntas(preguntas), m_urlQR(std::move(urlQR))
{
}

std::optional<TEmisorComprobanteE> FacturacionLiquidacion::elegirEmisor(qint64 idcontrato)
{
    const QList<TEmisorComprobanteE> emisores = TEmisorComprobanteE::cargarLista(m_modulo.db());
    // A single issuer is used without asking. With none, the empty result makes the validation in
    // preparar report the missing issuer.
    if (emisores.size() == 1)
        return emisores.first();
    if (emisores.isEmpty())
        return std::nullopt;
    // With several issuers, the user picks one and is also given the issuer of the contract's last
    // voucher. No answer, or a CUIT not in the list, gives no issuer.
    const std::optional<QString> cuit =
        m_preguntas.elegirEmisor(emisores, ComprobantesFE(m_modulo.db()).emisorUltimoComprobanteContrato(idcontrato));
    if (cuit)
        for (const TEmisorComprobanteE &e : emisores)
            if (e.cuit == *cuit)
                return e;
    return std::nullopt;
}

std::optional<FacturaPreparada> FacturacionLiquidacion::preparar(qint64 idliquidacion, OperacionFE operacion)
{
    BaseDatos &db = m_modulo.db();
    // Warns, then returns std::nullopt, which converts to an empty FacturaPreparada result. Every
    // refusal that needs a message uses it.
    auto parar = [this](const QString &mensaje) {
        m_avisador.advertir(mensaje);
        return std::nullopt;
    };
    std::optional<ContextoRecibo> contexto = CargarContextoRecibo(db, idliquidacion);
    if (!contexto)
        return parar(QStringLiteral("No existe la liquidación %1.").arg(idliquidacion));
    FacturaPreparada f;
    f.operacion = operacion;
    f.contexto = *contexto;
    const TContrato &contrato = f.contexto.contrato;
    // Intermediario and Directo bill the rent to the tenant; only Honorarios bills the commission
    // to the owner.
    const bool alquiler = operacion != OperacionFE::Honorarios;

    // Only "pesos" or "dolares" may be invoiced, in any case and with surrounding spaces.
    // "dolares" later brings an exchange rate from AFIP.
    const QString moneda = contrato.moneda.trimmed().toLower();
    if (moneda != QLatin1String("pesos") && moneda != QLatin1String("dolares"))
        return parar(QStringLiteral("Sólo se pueden emitir facturas electrónicas en Pesos Argentinos o Dólares Estadounidenses."));

    const std::optional<TEmisorComprobanteE> emisor = elegirEmisor(contrato.id);
    const CredencialesAFIP &credenciales = m_sesion.credenciales();
    // The intermediary operation checks the second point of sale and type, the others the first,
    // matching how puntoDeVenta is chosen below.
    const QString mensajeEmisor = operacion == OperacionFE::Intermediario
                                      ? validarEmisorIntermediario(emisor ? &*emisor : nullptr, credenciales)
                                      : validarEmisorFacturacionDirecta(emisor ? &*emisor : nullptr, credenciales);
    if (!mensajeEmisor.isEmpty())
        return parar(mensajeEmisor);
    // The issuer is dereferenced only after validation, which returns a message whenever the
    // issuer is absent.
    f.emisor = *emisor;

    // toInt runs on the trimmed text; validation has already refused blank and "0".
    const int puntoDeVenta =
        (esFacturacionDirecta(operacion) ? f.emisor.puntoDeVenta1 : f.emisor.puntoDeVenta2).trimmed().toInt();
    // An earlier voucher for this liquidation at the same point of sale only prompts the user.
    // Declining ends with no warning.
    if (ComprobantesFE(db).buscarComprobante({.puntoDeVenta = puntoDeVenta, .idliquidacion = idliquidacion}) &&
        !m_avisador.preguntar(QStringLiteral("--- Advertencia ---\rYa emitió un comprobante para esta liquidación\r"
                                             "¿Desea continuar con la emisión de un nuevo comprobante?")))
        return std::nullopt;

    if (alquiler) {
        TInmueble &inmueble = f.contexto.inmueble;
        // A property with no class set asks for one and stores it in inmuebles at once, even if
        // the preparation is refused later.
        if (inmueble.idclaseinmueble != TInmueble::CasaVivienda && inmueble.idclaseinmueble != TInmueble::Comercial) {
            m_avisador.advertir(QStringLiteral("Este inmueble aún no tiene configurada la categoría.\r\nEstas categorias se "
                                               "dividen en 2: Casa/Vivienda o Comercial.\r\nSeleccione la opción correspondiente."));
            const std::optional<int> clase = m_preguntas.elegirClaseInmueble(inmueble.getDireccionCompleta());
            if (!clase)
                return parar(QStringLiteral("No seleccionó ninguna acción. No puede continuar sin indicar la categoría del inmueble."));
            inmueble.idclaseinmueble = *clase;
            db.ejecutar(QStringLiteral("UPDATE inmuebles SET idclaseinmueble = :c WHERE id = :id"),
                        {{QStringLiteral(":c"), *clase}, {QStringLiteral(":id"), inmueble.id}});
        }
        // Commercial rent is refused outright, including right after the user has chosen that
        // class.
        if (inmueble.idclaseinmueble == TInmueble::Comercial)
            return parar(QStringLiteral(
                "Este inmueble está configurado como de categoría \"Comercial\".\r\n\r\nLas facturas por alquiler de "
                "Inmuebles Comerciales deben considerar desglose de impuestos.\r\n\r\nEl programa no emite factura "
                "electrónica para estos casos específicos.\r\n\r\nDeberá emitir la factura por otro medio, por ejemplo "
                "desde la página de AFIP."));
    }

    // This is a copy: chequearReceptor may set its IVA condition for this voucher only, leaving
    // the loaded context unchanged.
    TPersona receptor = alquiler ? f.contexto.inquilino : f.contexto.propietario;
    if (!chequearReceptor(f, receptor))
        return std::nullopt;

    // A missing second owner gives an empty person, which the loop below skips by its blank name.
    const TPersona propietario2 = persona(db, f.contexto.inmueble.idpropietario2);
    // Only the intermediary voucher needs the owners' CUITs, which go into its RG 4004 data.
    if (operacion == OperacionFE::Intermediario) {
        const struct {
            const TPersona &p;
            const char *cual;
        } propietarios[] = {{f.contexto.propietario, "del propietario"}, {propietario2, "del segundo propietario"}};
        for (const auto &[p, cual] : propietarios) {
            if (nombreCompleto(p).isEmpty())
                continue;
            // Each owner with a name must have a CUIT whose digits pass validarCUIT. The first
            // owner that fails stops the preparation.
            if (SoloDigitos(p.cuit).isEmpty())
                return parar(QStringLiteral("No está indicado el CUIT %1.").arg(QString::fromLatin1(cual)));
            if (!validarCUIT(SoloDigitos(p.cuit)))
                return parar(QStringLiteral("Hay un error en el CUIT %1: ").arg(QString::fromLatin1(cual)) + p.cuit +
                             QStringLiteral("\rNo se puede emitir el comprobante."));
        }
    }

    // The voucher.
    DatosFacturacion d;
    d.operacion = operacion;
    d.emisor = &f.emisor;
    d.receptor = {receptor.nombre, receptor.apellido, receptor.direccion, receptor.condicion_iva, receptor.cuit, receptor.dni};
    // Rent uses the amount paid and the commission uses CalcularHonorarios; both are rounded to 2
    // decimals before reaching the voucher.
    d.importe = alquiler ? f.contexto.liquidacion.monto_pagado.redondeado(2)
                         : f.contexto.liquidacion.CalcularHonorarios().redondeado(2);
    d.fecha = FechaHoy();
    d.monedaContrato = contrato.moneda;
    // Only for dollars, the rate is asked of AFIP through a WSFEv1 connection for the issuer's
    // CUIT.
    if (moneda == QLatin1String("dolares"))
        d.cotizacion = m_sesion.cliente().cotizacion(m_sesion.conectarWSFEv1(f.emisor.cuit), afip::kMonedaDolares);
    // prepararCampos builds the voucher from d. The ids, dates and period set afterwards are not
    // part of DatosFacturacion.
    f.comprobante = prepararCampos(d);
    f.comprobante.idcontrato = contrato.id;
    f.comprobante.idliquidacion = idliquidacion;
    // The last stored voucher of the same type and point of sale, or null when there is none, is
    // passed to corregirFechaEmisionVencimiento to adjust the dates.
    const std::optional<TComprobanteE> ultimo =
        ComprobantesFE(db).ultimoComprobantePuntoVenta(f.comprobante.tipo, f.comprobante.puntoDeVenta);
    f.comprobante.corregirFechaEmisionVencimiento(ultimo ? &*ultimo : nullptr);
    // The billed period is the contract's period for the liquidation's payment month.
    f.comprobante.periodoDesde = contrato.getFechaInicioPeriodo(f.contexto.liquidacion.mes_pago);
    f.comprobante.periodoHasta = contrato.getFechaFinPeriodo(f.contexto.liquidacion.mes_pago);
    if (operacion == OperacionFE::Intermediario) {
        QList<PropietarioFE> otros;
        for (qint64 id : ObtenerPropietariosInmueble(db, f.contexto.inmueble.id))
            otros << propietarioFE(persona(db, id));
        const QString locadores = AgregarOpcionales4004(f.comprobante, propietarioFE(f.contexto.propietario),
                                                        propietarioFE(propietario2), otros);
        f.datosAdicionalesLinea1 = kTextoIntermediario;
        f.datosAdicionalesLinea2 = QStringLiteral("Locadores: ") + locadores;
    }
    // Fills f's text lines, concepts and logo, and returns the receipt configuration whose tax
    // list is used next.
    const ConfiguracionRecibos config = armarTextoRecibo(f);
    // A tenant receipt (reciboPara 1) filters the taxes by "2", and any other receipt by "2,3".
    f.tasas = GetListaTasasPorEstado(db, config.impuestos, contrato.id,
                                     f.reciboPara() == 1 ? QStringLiteral("2") : QStringLiteral("2,3"));
    return f;
}

ConfiguracionRecibos FacturacionLiquidacion::armarTextoRecibo(FacturaPreparada &f)
{
    BaseDatos &db = m_modulo.db();
    const ConfiguracionLocal local;
    ConfiguracionRecibos config = ConfiguracionRecibos::cargar(db, local);
    // The system logo is used only when the local setting is exactly "1".
    if (local.texto(claveini::UsarLogoSistemaEnFE) == QLatin1String("1"))
        f.logo = config.logo;
    // Without a liquidation id, the lines and concepts stay empty and at most the logo is set.
    if (f.contexto.liquidacion.id <= 0)
        return config;
    f.lineas = armarTextoReciboFormateado(f.reciboPara() == 1, config.plantilla(plantillaDe(f.operacion)), f.contexto,
                                          config.nombreInmobiliaria, ListadoTasasPresentadas(db, config, f.contexto));
    f.conceptos = armarTablaConceptos(f.contexto);
    return config;
}

bool FacturacionLiquidacion::chequearReceptor(FacturaPreparada &f, TPersona &receptor)
{
    const bool alquiler = f.operacion != OperacionFE::Honorarios;
    const QString quien = alquiler ? QStringLiteral("del inquilino") : QStringLiteral("del propietario");
    // A missing or unknown condition is asked for once. A cancelled answer, or one that is still
    // not accepted, stops with a warning.
    if (!condicionAceptada(receptor.condicion_iva)) {
        m_avisador.advertir(QStringLiteral("No está indicado correctamente la condición frente al IVA ") + quien +
                            (alquiler ? QStringLiteral(".\r\n") : QStringLiteral(".\r")) +
                            QStringLiteral("Seleccione la opción correcta."));
        const std::optional<QString> condicion = m_preguntas.elegirCondicionIVA(nombreCompleto(receptor));
        if (!condicion || !condicionAceptada(*condicion)) {
            m_avisador.advertir(QStringLiteral("No seleccionó ninguna acción. No puede continuar sin indicar la condición frente al IVA."));
            return false;
        }
        // This changes only the caller's receptor copy, not the stored person.
        receptor.condicion_iva = *condicion;
    }
    auto parar = [this](const QString &mensaje) {
        m_avisador.advertir(mensaje);
        return false;
    };
    // There are three cases. A receiver who is not a final consumer needs a valid CUIT. A final
    // consumer with a CUIT must have it valid. A final consumer without one needs a valid DNI.
    const bool consumidorFinal = receptor.condicion_iva.trimmed().compare(QStringLiteral("Consumidor Final"), Qt::CaseInsensitive) == 0;
    const QString cuit = SoloDigitos(receptor.cuit);
    if (!consumidorFinal) {
        if (cuit.isEmpty())
            return parar(QStringLiteral("No está indicado el CUIT ") + quien + QLatin1Char('.'));
        if (!validarCUIT(cuit))
            return parar(QStringLiteral("Hay un error en el CUIT ") + quien + QStringLiteral(": ") + receptor.cuit);
    } else if (!cuit.isEmpty()) {
        if (!validarCUIT(cuit))
            return parar(QStringLiteral("Hay un error en el CUIT ") + quien + QStringLiteral(": ") + receptor.cuit);
    } else {
        if (receptor.dni.trimmed().isEmpty())
            return parar(QStringLiteral("No está indicado el DNI ") + quien + QLatin1Char('.'));
        if (!validarDNI(SoloDigitos(receptor.dni)))
            return parar(QStringLiteral("Hay un error en el DNI ") + quien + QStringLiteral(": ") + receptor.dni);
    }
    return true;
}

QString FacturacionLiquidacion::validarFechaEmision(const QString &fechaEmision, const QString &hoy)
{
    const QDate fecha = FechaAValor(fechaEmision);
    const QDate dia = FechaAValor(hoy);
    // An unparsable emission date, or a gap of more than 10 days either way, is refused; for
    // example, 10 days before today passes and 11 does not.
    if (!fecha.isValid() || qAbs(dia.daysTo(fecha)) > 10)
        return QStringLiteral("La fecha sólo puede ser 10 días anterior o posterior al día de hoy.");
    return {};
}

QStringList FacturacionLiquidacion::pdfs(FacturaPreparada &f)
{
    // Returns file names only; each one is joined here to the electronic vouchers folder for the
    // caller.
    const QStringList nombres = GuardarPdfsComprobante(
        f.emisor, f.comprobante, f.datosImpresion(m_urlQR), f.contexto.contrato.id, f.reciboPara(), f.contexto.liquidacion.id,
        f.contexto.liquidacion.mes_pago, f.contexto.inmueble.getDireccionCompleta());
    QStringList rutas;
    for (const QString &n : nombres)
        rutas << carpetaComprobantesElectronicos() + QLatin1Char('/') + n;
    // The first name is stored as the voucher's file and saved through guardarArchivoComprobante.
    f.comprobante.archivo = nombres.first();
    ComprobantesFE(m_modulo.db()).guardarArchivoComprobante(f.comprobante);
    return rutas;
}

ResultadoFacturacion FacturacionLiquidacion::emitir(FacturaPreparada &f, const OpcionesEmision &opciones)
{
    ResultadoFacturacion r;
    TComprobanteE &c = f.comprobante;
    // An explicit date must be within 10 days of today, and it replaces both the emission and the
    // due date.
    if (!opciones.fechaEmision.isEmpty()) {
        const QString mensaje = validarFechaEmision(opciones.fechaEmision, FechaHoy());
        if (!mensaje.isEmpty()) {
            r.mensaje = mensaje;
            r.comprobante = c;
            return r;
        }
        c.fechaEmision = c.fechaVencimiento = opciones.fechaEmision;
    }
    // A given rate overrides the one from preparar, but only for vouchers not in pesos.
    if (opciones.cotizacion && c.moneda != afip::kMonedaPesos)
        c.monedaCotizacion = *opciones.cotizacion;

    ComprobantesFE comprobantes(m_modulo.db());
    try {
        // solicitarCAE fills c with AFIP's answer. On ErrorAFIP the partly filled voucher is still
        // returned, so the caller can see its state.
        r.aprobado = solicitarCAE(m_sesion, comprobantes, c);
    } catch (const ErrorAFIP &e) {
        r.mensaje = e.mensaje();
        r.comprobante = c;
        return r;
    }
    r.comprobante = c;
    // A refusal returns AFIP's error text after a fixed heading, with no local changes made.
    if (!r.aprobado) {
        r.mensaje = QStringLiteral("No se pudo completar la operación.\r\n\r\n") + c.mensajeError;
        return r;
    }

    const QString hoy = FechaHoy();
    const TLiquidacion &liquidacion = f.contexto.liquidacion;
    BaseDatos &db = m_modulo.db();
    {
        // Transaccion t groups the local updates for an authorised voucher. Its scope ends before
        // the PDFs are written, so a PDF failure does not affect these rows.
        Transaccion t(db);
        // Optionally sets the tenant's or the owner's liquidation date to today, depending on
        // reciboPara, with its own history entry.
        if (opciones.actualizarFechaPago) {
            const bool inquilino = f.reciboPara() == 1;
            db.ejecutar(inquilino ? QStringLiteral("UPDATE liquidaciones SET fecha_liquidacion = :hoy WHERE id = :id")
                                  : QStringLiteral("UPDATE liquidaciones SET fecha_liquidacion_propietario = :hoy WHERE id = :id"),
                        {{QStringLiteral(":hoy"), hoy}, {QStringLiteral(":id"), liquidacion.id}});
            m_modulo.NuevaAccionHistorial(
                inquilino ? QStringLiteral("Act. Fechas Liquidacion. ID=%1 , F-Inq: %2").arg(liquidacion.id).arg(hoy)
                          : QStringLiteral("Fechas Liquidacion. ID=%1 , F-Prop: %2").arg(liquidacion.id).arg(hoy),
                liquidacion.idcontrato, liquidacion.id);
        }
        // The taxes picked in preparar are marked as emitted; the flag is true for an owner
        // receipt (reciboPara 2).
        MarcarTasasEmitidas(db, f.tasas, f.reciboPara() == 2);
        m_modulo.NuevaAccionHistorial(prefijoHistorial(f.operacion) + f.titulo() + QLatin1Char(' ') +
                                          c.getPuntoDeVentaYNumeroConFormato(),
                                      liquidacion.idcontrato, liquidacion.id);
        const Parametros mes{{QStringLiteral(":hoy"), hoy},
                             {QStringLiteral(":c"), liquidacion.idcontrato},
                             {QStringLiteral(":m"), liquidacion.mes_pago}};
        // Rent vouchers, both intermediary and direct, set the tenant's payment date on this
        // liquidation.
        if (f.operacion != OperacionFE::Honorarios)
            db.ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_pago_inquilino = :hoy WHERE id = :id"),
                        {{QStringLiteral(":hoy"), hoy}, {QStringLiteral(":id"), liquidacion.id}});
        // Commission and direct vouchers set the owner's payment date on every liquidation of the
        // contract for the same month, not only this one.
        if (f.operacion != OperacionFE::Intermediario)
            db.ejecutar(QStringLiteral("UPDATE liquidaciones SET fecha_pago_propietario = :hoy WHERE idcontrato = :c AND mes_pago = :m"),
                        mes);
    }
    // On success, mensaje carries whatever text solicitarCAE left in mensajeError.
    r.mensaje = c.mensajeError;
    try {
        // A PDF failure keeps aprobado true and replaces the message; regenerarPdf can write the
        // files later.
        r.pdfs = pdfs(f);
    } catch (const std::runtime_error &e) {
        // The voucher is authorised and stored; "Regenerar PDF" can write it again.
        r.mensaje = QStringLiteral("El comprobante fue autorizado pero no se pudo guardar su PDF: ") +
                    QString::fromStdString(e.what());
    }
    r.comprobante = c;
    return r;
}

std::optional<FacturaPreparada> FacturacionLiquidacion::prepararNotaCredito(qint64 idcomprobante)
{
    BaseDatos &db = m_modulo.db();
    ComprobantesFE comprobantes(db);
    const std::optional<TComprobanteE> original = comprobantes.comprobantePorId(idcomprobante);
    // Only an authorised invoice or receipt can be credited.
    if (!original || !original->aprobado()) {
        m_avisador.advertir(QStringLiteral("No existe el comprobante autorizado %1.").arg(idcomprobante));
        return std::nullopt;
    }
    if (!esFactura(original->tipo) && !esRecibo(original->tipo)) {
        m_avisador.advertir(QStringLiteral("No es posible emitir \"Nota de Crédito\" sobre este tipo de comprobante."));
        return std::nullopt;
    }
    // An existing credit note for this voucher only prompts the user; declining stops without a
    // warning.
    if (comprobantes.buscarComprobante({.idComprobanteAsociado = idcomprobante}) &&
        !m_avisador.preguntar(QStringLiteral("--- Advertencia ---\rYa emitió una \"Nota de Crédito\" para este comprobante\r"
                                             "¿Desea continuar con la emisión de la \"Nota de Crédito\"?")))
        return std::nullopt;
    std::optional<FacturaPreparada> preparada = desdeComprobante(*original);
    if (!preparada)
        return std::nullopt;
    FacturaPreparada &f = *preparada;
    TComprobanteE &nc = f.comprobante;
    // Clears the id, number, CAE data and file so that the copy is stored and authorised as a new
    // voucher, linked to the original by idComprobanteAsociado.
    nc.id = 0;
    nc.idComprobanteAsociado = original->id;
    nc.fechaEmision = nc.fechaVencimiento = FechaHoy();
    nc.numero = 0;
    nc.cae.clear();
    nc.caeResultado.clear();
    nc.caeFechaVencimiento.clear();
    nc.archivo.clear();
    // The credit note's type follows the original's letter.
    nc.tipo = tipoNotaCredito(original->letra());
    // The dates are adjusted against the last voucher of the credit note's own type and point of
    // sale.
    const std::optional<TComprobanteE> ultimo = comprobantes.ultimoComprobantePuntoVenta(nc.tipo, nc.puntoDeVenta);
    nc.corregirFechaEmisionVencimiento(ultimo ? &*ultimo : nullptr);
    // The note's extra data names only the cancelled voucher, replacing any RG 4004 text copied
    // from the original.
    f.datosAdicionalesLinea1 = textoAnula(*original);
    f.datosAdicionalesLinea2.clear();
    return preparada;
}

std::optional<FacturaPreparada> FacturacionLiquidacion::desdeComprobante(const TComprobanteE &c)
{
    BaseDatos &db = m_modulo.db();
    FacturaPreparada f;
    bool hayEmisor = false;
    // The issuer is matched by CUIT; when CUITs are duplicated, the last row in table order wins.
    for (const TEmisorComprobanteE &e : TEmisorComprobanteE::cargarLista(db))
        if (e.cuit == c.emisorCUIT) {
            f.emisor = e;
            hayEmisor = true;
        }
    if (!hayEmisor) {
        m_avisador.advertir(QStringLiteral("No hay emisor de comprobantes asignado"));
        return std::nullopt;
    }
    // When the liquidation cannot be loaded, only the contract and liquidation ids are kept.
    if (const std::optional<ContextoRecibo> contexto = CargarContextoRecibo(db, c.idliquidacion))
        f.contexto = *contexto;
    else {
        f.contexto.contrato.id = c.idcontrato;
        f.contexto.liquidacion.id = c.idliquidacion;
    }
    // The operation is inferred from the voucher data and from the context's owner.
    f.operacion = operacionDe(c, f.contexto);
    f.comprobante = c;
    // The RG 4004 text is rebuilt from the stored optional data. A credit note instead gets the
    // cancel text, provided its original still loads.
    if (c.es4004()) {
        f.datosAdicionalesLinea1 = kTextoIntermediario;
        f.datosAdicionalesLinea2 = QStringLiteral("Locadores: ") + locadoresDe(c);
    } else if (c.idComprobanteAsociado > 0) {
        if (const std::optional<TComprobanteE> anulado = ComprobantesFE(db).comprobantePorId(c.idComprobanteAsociado))
            f.datosAdicionalesLinea1 = textoAnula(*anulado);
    }
    // The returned configuration is not needed here, only the lines, concepts and logo it puts
    // into f.
    armarTextoRecibo(f);
    return f;
}

QStringList FacturacionLiquidacion::regenerarPdf(qint64 idcomprobante)
{
    const std::optional<TComprobanteE> c = ComprobantesFE(m_modulo.db()).comprobantePorId(idcomprobante);
    // Only an authorised voucher gets its PDFs written again.
    if (!c || !c->aprobado()) {
        m_avisador.advertir(QStringLiteral("No existe el comprobante autorizado %1.").arg(idcomprobante));
        return {};
    }
    std::optional<FacturaPreparada> f = desdeComprobante(*c);
    if (!f)
        return {};
    // A PDF error is shown and gives an empty list, as does every earlier failure.
    try {
        return pdfs(*f);
    } catch (const std::runtime_error &e) {
        m_avisador.error(QStringLiteral("No se pudo guardar el PDF del comprobante: ") + QString::fromStdString(e.what()));
        return {};
    }
}

}  // namespace tenvora
