/*
 * Speaks SOAP over HTTPS to AFIP's WSAA, WSFEv1 and taxpayer register services. Each operation
 * builds its envelope by hand, escaping values through elemento or escaparXml. Every operation
 * goes through llamar, which records request and response in m_intercambio, posts, and returns the
 * first element inside the SOAP Body; llamarWSFE wraps the WSFEv1 envelope around it and picks out
 * the operation's Result. The queries turn AFIP's error list into ErrorAFIP, while solicitarCAE
 * hands errors, observations and events back inside RespuestaCAE.
 */
#include "invoicing/clienteafipsoap.h"

#include "invoicing/errorafip.h"
#include "invoicing/nodoxml.h"

namespace tenvora {

namespace {

// Bound to the ar prefix in every WSFEv1 envelope and used as the prefix of each WSFEv1
// SOAPAction.
const QString kEspacioWSFE = QStringLiteral("http://ar.gov.afip.dif.FEV1/");

// Only the value is escaped; the element name goes in as given, under the ar prefix.
QString elemento(const QString &nombre, const QString &valor)
{
    return QStringLiteral("<ar:%1>%2</ar:%1>").arg(nombre, escaparXml(valor));
}

QString elemento(const QString &nombre, qint64 valor)
{
    return elemento(nombre, QString::number(valor));
}

QString importe(Monto m)
{
    // Every amount is sent with two decimals.
    return m.texto(2);
}

// Six decimals, then trailing zeros and a bare point are dropped: 1234.5 gives "1234.500000", then
// "1234.5"; 1 gives "1.000000", then "1.", then "1".
QString cotizacionTexto(double c)
{
    QString t = QString::number(c, 'f', 6);
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}

QString autenticacion(const Credencial &c)
{
    // Token, Sign and Cuit in that order inside ar:Auth, which opens the content of every
    // authenticated WSFEv1 call.
    return QStringLiteral("<ar:Auth>") + elemento(QStringLiteral("Token"), c.token) +
           elemento(QStringLiteral("Sign"), c.sign) + elemento(QStringLiteral("Cuit"), c.cuit) +
           QStringLiteral("</ar:Auth>");
}

// A missing list gives no messages; each entry's Code is read as an integer, 0 when it is not one.
QList<MensajeAFIP> mensajes(const NodoXml *lista, const QString &elemento)
{
    QList<MensajeAFIP> r;
    if (!lista)
        return r;
    for (const NodoXml *m : lista->hijosLlamados(elemento))
        r.append({m->textoDe(QStringLiteral("Code")).toInt(), m->textoDe(QStringLiteral("Msg"))});
    return r;
}

QString unirMensajes(const QList<MensajeAFIP> &lista)
{
    QStringList textos;
    for (const MensajeAFIP &m : lista)
        textos.append(QStringLiteral("%1: %2").arg(m.codigo).arg(m.texto));
    // One "code: text" per line, joined with CRLF for the error message.
    return textos.join(QStringLiteral("\r\n"));
}

// WSFEv1 answers errors inside the result; for the queries they are failures.
void exigirSinErrores(const NodoXml &resultado)
{
    const QList<MensajeAFIP> errores = mensajes(resultado.hijo(QStringLiteral("Errors")), QStringLiteral("Err"));
    if (!errores.isEmpty())
        throw ErrorAFIP(QStringLiteral("AFIP respondió con error: ") + unirMensajes(errores), ErrorAFIP::Tipo::Servicio);
}

Monto montoDe(const NodoXml &n, const QString &ruta)
{
    // A missing or unreadable amount becomes a default Monto instead of failing the whole query.
    return Monto::desdeTexto(n.textoDe(ruta)).value_or(Monto());
}

QString detalleComprobante(const DatosComprobanteAFIP &c)
{
    QString x = QStringLiteral("<ar:FECAEDetRequest>");
    x += elemento(QStringLiteral("Concepto"), c.concepto);
    x += elemento(QStringLiteral("DocTipo"), c.tipoDocumento);
    x += elemento(QStringLiteral("DocNro"), c.nroDocumento);
    // CbteDesde and CbteHasta carry the same number, so each request covers a single voucher,
    // matching CantReg 1 in solicitarCAE.
    x += elemento(QStringLiteral("CbteDesde"), c.numero);
    x += elemento(QStringLiteral("CbteHasta"), c.numero);
    x += elemento(QStringLiteral("CbteFch"), c.fecha);
    x += elemento(QStringLiteral("ImpTotal"), importe(c.importeTotal));
    x += elemento(QStringLiteral("ImpTotConc"), importe(c.importeNoGravado));
    x += elemento(QStringLiteral("ImpNeto"), importe(c.importeNeto));
    x += elemento(QStringLiteral("ImpOpEx"), importe(c.importeExento));
    x += elemento(QStringLiteral("ImpTrib"), importe(c.importeTributos));
    x += elemento(QStringLiteral("ImpIVA"), importe(c.importeIva));
    // Service dates are only sent for services (concepts 2 and 3).
    if (c.concepto != 1) {
        x += elemento(QStringLiteral("FchServDesde"), c.fechaServicioDesde);
        x += elemento(QStringLiteral("FchServHasta"), c.fechaServicioHasta);
        x += elemento(QStringLiteral("FchVtoPago"), c.fechaVencimientoPago);
    }
    x += elemento(QStringLiteral("MonId"), c.moneda);
    x += elemento(QStringLiteral("MonCotiz"), cotizacionTexto(c.cotizacion));
    // Sent only when set; an empty value omits the element.
    if (!c.cancelaMismaMonedaExt.isEmpty())
        x += elemento(QStringLiteral("CanMisMonExt"), c.cancelaMismaMonedaExt);
    // Always sent, even when it is 0.
    x += elemento(QStringLiteral("CondicionIVAReceptorId"), c.condicionIvaReceptor);
    // Associated vouchers, IVA rates and optional data are written only when their list has
    // entries, so no empty wrapper element is ever sent.
    if (!c.asociados.isEmpty()) {
        x += QStringLiteral("<ar:CbtesAsoc>");
        for (const ComprobanteAsociado &a : c.asociados)
            x += QStringLiteral("<ar:CbteAsoc>") + elemento(QStringLiteral("Tipo"), a.tipo) +
                 elemento(QStringLiteral("PtoVta"), a.puntoVenta) + elemento(QStringLiteral("Nro"), a.numero) +
                 QStringLiteral("</ar:CbteAsoc>");
        x += QStringLiteral("</ar:CbtesAsoc>");
    }
    if (!c.iva.isEmpty()) {
        x += QStringLiteral("<ar:Iva>");
        for (const AlicuotaIva &a : c.iva)
            x += QStringLiteral("<ar:AlicIva>") + elemento(QStringLiteral("Id"), a.id) +
                 elemento(QStringLiteral("BaseImp"), importe(a.baseImponible)) +
                 elemento(QStringLiteral("Importe"), importe(a.importe)) + QStringLiteral("</ar:AlicIva>");
        x += QStringLiteral("</ar:Iva>");
    }
    if (!c.opcionales.isEmpty()) {
        x += QStringLiteral("<ar:Opcionales>");
        for (const TClaveValorS &o : c.opcionales)
            x += QStringLiteral("<ar:Opcional>") + elemento(QStringLiteral("Id"), o.clave) +
                 elemento(QStringLiteral("Valor"), o.valor) + QStringLiteral("</ar:Opcional>");
        x += QStringLiteral("</ar:Opcionales>");
    }
    return x + QStringLiteral("</ar:FECAEDetRequest>");
}

}  // namespace

QStringList RespuestaCAE::mensajes() const
{
    QStringList r;
    // Events are left out; only errors, then observations.
    for (const QList<MensajeAFIP> *lista : {&errores, &observaciones})
        for (const MensajeAFIP &m : *lista)
            r.append(QStringLiteral("%1: %2").arg(m.codigo).arg(m.texto));
    return r;
}

// m_http reads m_configuracion, not the parameter, which has already been moved from by then.
ClienteAFIPSoap::ClienteAFIPSoap(ConfiguracionAFIP configuracion, int esperaMs)
    : m_configuracion(std::move(configuracion)),
      m_http(ClienteHttps::Opciones{m_configuracion.archivoCA, QString::fromLatin1(ConfiguracionAFIP::kCifrados),
                                    esperaMs})
{
}

NodoXml ClienteAFIPSoap::llamar(const QString &url, const QString &accion, const QString &envoltorio)
{
    // A configuration that failed to load stops every call before anything is sent.
    if (!m_configuracion.error.isEmpty())
        throw ErrorAFIP(m_configuracion.error);
    const QByteArray cuerpo = envoltorio.toUtf8();
    // The request is recorded before sending, so a failed call still leaves it for the log, with
    // an empty response.
    m_intercambio = {envoltorio, {}};
    const ClienteHttps::Respuesta r = m_http.post(
        url, cuerpo,
        {{"Content-Type", "text/xml; charset=utf-8"}, {"SOAPAction", QByteArray("\"") + accion.toUtf8() + '"'}});
    if (!r.enviada) {
        // pedidoSalio separates a request that left but got no complete answer (Interrumpida) from
        // one that never got out (SinConexion).
        const auto tipo = r.pedidoSalio ? ErrorAFIP::Tipo::Interrumpida : ErrorAFIP::Tipo::SinConexion;
        throw ErrorAFIP(QStringLiteral("No se pudo comunicar con AFIP (%1): %2").arg(url, r.error), tipo);
    }
    m_intercambio.xmlResponse = QString::fromUtf8(r.cuerpo);
    QString errorXml;
    const NodoXml raiz = NodoXml::leer(r.cuerpo, &errorXml);
    // An answer without a Body, or with an empty one, is reported as non-SOAP along with the HTTP
    // status.
    const NodoXml *cuerpoSoap = raiz.hijo(QStringLiteral("Body"));
    if (!cuerpoSoap || cuerpoSoap->hijos.isEmpty())
        throw ErrorAFIP(QStringLiteral("AFIP respondió algo que no es SOAP (HTTP %1) en %2").arg(r.estado).arg(url),
                        ErrorAFIP::Tipo::Servicio);
    const NodoXml &primero = cuerpoSoap->hijos.first();
    // The fault is checked before the HTTP status, so an error status that carries a SOAP fault
    // reports its faultcode and faultstring instead of just the number.
    if (primero.nombre == QLatin1String("Fault"))
        throw ErrorAFIP(QStringLiteral("SoapFault: %1 - %2")
                            .arg(primero.textoDe(QStringLiteral("faultcode")),
                                 primero.textoDe(QStringLiteral("faultstring"))),
                        ErrorAFIP::Tipo::Servicio);
    if (!r.ok())
        throw ErrorAFIP(QStringLiteral("AFIP respondió HTTP %1 en %2").arg(r.estado).arg(url),
                        ErrorAFIP::Tipo::Servicio);
    // Returns the first element inside Body, which the callers search for their result.
    return primero;
}

NodoXml ClienteAFIPSoap::llamarWSFE(const QString &operacion, const QString &contenido)
{
    const QString envoltorio =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                       "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                       "xmlns:ar=\"%1\"><soap:Body><ar:%2>%3</ar:%2></soap:Body></soap:Envelope>")
            .arg(kEspacioWSFE, operacion, contenido);
    const NodoXml respuesta = llamar(m_configuracion.urlWSFEv1, kEspacioWSFE + operacion, envoltorio);
    // The result is the child named after the operation plus "Result", e.g. FEDummyResult for
    // FEDummy.
    const NodoXml *resultado = respuesta.hijo(operacion + QStringLiteral("Result"));
    if (!resultado)
        throw ErrorAFIP(QStringLiteral("AFIP no devolvió %1Result.").arg(operacion), ErrorAFIP::Tipo::Servicio);
    return *resultado;
}

QString ClienteAFIPSoap::loginCms(const QByteArray &cms)
{
    const QString envoltorio =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                       "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                       "xmlns:wsaa=\"http://wsaa.view.sua.dvadac.desein.afip.gov\"><soapenv:Header/>"
                       "<soapenv:Body><wsaa:loginCms><wsaa:in0>%1</wsaa:in0></wsaa:loginCms></soapenv:Body>"
                       "</soapenv:Envelope>")
            .arg(QString::fromLatin1(cms.toBase64()));
    // WSAA is called with an empty SOAPAction.
    const NodoXml respuesta = llamar(m_configuracion.urlWSAA, QString(), envoltorio);
    const QString ticket = respuesta.textoDe(QStringLiteral("loginCmsReturn"));
    // An empty loginCmsReturn is a failure, so callers never get an empty ticket.
    if (ticket.isEmpty())
        throw ErrorAFIP(QStringLiteral("WSAA no devolvió el ticket de acceso."), ErrorAFIP::Tipo::Servicio);
    return ticket;
}

EstadoServidores ClienteAFIPSoap::dummy()
{
    // FEDummy needs no credentials and sends an empty operation element.
    const NodoXml r = llamarWSFE(QStringLiteral("FEDummy"), {});
    return {r.textoDe(QStringLiteral("AppServer")), r.textoDe(QStringLiteral("DbServer")),
            r.textoDe(QStringLiteral("AuthServer"))};
}

double ClienteAFIPSoap::cotizacion(const Credencial &credencial, const QString &moneda)
{
    const NodoXml r = llamarWSFE(QStringLiteral("FEParamGetCotizacion"),
                                 autenticacion(credencial) + elemento(QStringLiteral("MonId"), moneda));
    // Any error in the result throws before the rate is read.
    exigirSinErrores(r);
    bool ok = false;
    const double valor = r.textoDe(QStringLiteral("ResultGet/MonCotiz")).toDouble(&ok);
    // A rate that does not parse, or is zero or negative, is a failure rather than a usable value.
    if (!ok || valor <= 0)
        throw ErrorAFIP(QStringLiteral("AFIP no devolvió una cotización válida para %1.").arg(moneda),
                        ErrorAFIP::Tipo::Servicio);
    return valor;
}

QStringList ClienteAFIPSoap::puntosVenta(const Credencial &credencial)
{
    const NodoXml r = llamarWSFE(QStringLiteral("FEParamGetPtosVenta"), autenticacion(credencial));
    // Errors are read before exigirSinErrores so that 602 as the only error gives an empty list
    // instead of an exception; 602 together with any other error still throws.
    const QList<MensajeAFIP> errores = mensajes(r.hijo(QStringLiteral("Errors")), QStringLiteral("Err"));
    // 602: "Sin Resultados", the CUIT has no point of sale.
    if (errores.size() == 1 && errores.first().codigo == 602)
        return {};
    exigirSinErrores(r);
    QStringList lista;
    if (const NodoXml *resultado = r.hijo(QStringLiteral("ResultGet")))
        for (const NodoXml *p : resultado->hijosLlamados(QStringLiteral("PtoVenta")))
            lista.append(QStringLiteral("%1 - %2 - bloqueado: %3%4")
                             .arg(p->textoDe(QStringLiteral("Nro")), p->textoDe(QStringLiteral("EmisionTipo")),
                                  p->textoDe(QStringLiteral("Bloqueado")),
                                  p->textoDe(QStringLiteral("FchBaja")).isEmpty() ||
                                          p->textoDe(QStringLiteral("FchBaja")) == QLatin1String("NULL")
                                      ? QString()
                                      : QStringLiteral(" - baja: ") + p->textoDe(QStringLiteral("FchBaja"))));
    return lista;
}

qint64 ClienteAFIPSoap::ultimoAutorizado(const Credencial &credencial, int tipo, int puntoVenta)
{
    const NodoXml r = llamarWSFE(QStringLiteral("FECompUltimoAutorizado"),
                                 autenticacion(credencial) + elemento(QStringLiteral("PtoVta"), puntoVenta) +
                                     elemento(QStringLiteral("CbteTipo"), tipo));
    // Errors throw before CbteNro is read.
    exigirSinErrores(r);
    bool ok = false;
    // A CbteNro that is not a whole number is a failure.
    const qint64 numero = r.textoDe(QStringLiteral("CbteNro")).toLongLong(&ok);
    if (!ok)
        throw ErrorAFIP(QStringLiteral("AFIP no devolvió el último número autorizado."), ErrorAFIP::Tipo::Servicio);
    return numero;
}

RespuestaCAE ClienteAFIPSoap::solicitarCAE(const Credencial &credencial, const DatosComprobanteAFIP &c)
{
    const QString contenido = autenticacion(credencial) + QStringLiteral("<ar:FeCAEReq><ar:FeCabReq>") +
                              elemento(QStringLiteral("CantReg"), 1) + elemento(QStringLiteral("PtoVta"), c.puntoVenta) +
                              elemento(QStringLiteral("CbteTipo"), c.tipo) +
                              QStringLiteral("</ar:FeCabReq><ar:FeDetReq>") + detalleComprobante(c) +
                              QStringLiteral("</ar:FeDetReq></ar:FeCAEReq>");
    // No exigirSinErrores here: AFIP's errors go back inside the answer instead of raising.
    const NodoXml r = llamarWSFE(QStringLiteral("FECAESolicitar"), contenido);
    RespuestaCAE respuesta;
    respuesta.errores = mensajes(r.hijo(QStringLiteral("Errors")), QStringLiteral("Err"));
    respuesta.eventos = mensajes(r.hijo(QStringLiteral("Events")), QStringLiteral("Evt"));
    // The header's Resultado is the fallback; the detail's Resultado replaces it when the detail
    // exists.
    respuesta.resultado = r.textoDe(QStringLiteral("FeCabResp/Resultado"));
    if (const NodoXml *detalle = r.hijo(QStringLiteral("FeDetResp/FECAEDetResponse"))) {
        respuesta.resultado = detalle->textoDe(QStringLiteral("Resultado"));
        respuesta.cae = detalle->textoDe(QStringLiteral("CAE"));
        respuesta.vencimientoCae = detalle->textoDe(QStringLiteral("CAEFchVto"));
        respuesta.observaciones = mensajes(detalle->hijo(QStringLiteral("Observaciones")), QStringLiteral("Obs"));
    }
    // An answer with no Resultado anywhere is taken as "R".
    if (respuesta.resultado.isEmpty())
        respuesta.resultado = QStringLiteral("R");
    return respuesta;
}

std::optional<ComprobanteAFIP> ClienteAFIPSoap::consultarComprobante(const Credencial &credencial, int tipo,
                                                                     int puntoVenta, qint64 numero)
{
    const NodoXml r = llamarWSFE(QStringLiteral("FECompConsultar"),
                                 autenticacion(credencial) + QStringLiteral("<ar:FeCompConsReq>") +
                                     elemento(QStringLiteral("CbteTipo"), tipo) +
                                     elemento(QStringLiteral("CbteNro"), numero) +
                                     elemento(QStringLiteral("PtoVta"), puntoVenta) +
                                     QStringLiteral("</ar:FeCompConsReq>"));
    // As in puntosVenta, 602 as the only error means no voucher; any other mix of errors throws
    // below.
    const QList<MensajeAFIP> errores = mensajes(r.hijo(QStringLiteral("Errors")), QStringLiteral("Err"));
    // 602: no voucher with those keys.
    if (errores.size() == 1 && errores.first().codigo == 602)
        return std::nullopt;
    exigirSinErrores(r);
    const NodoXml *g = r.hijo(QStringLiteral("ResultGet"));
    // A result without ResultGet is also reported as no voucher.
    if (!g)
        return std::nullopt;
    ComprobanteAFIP c;
    DatosComprobanteAFIP &d = c.datos;
    d.concepto = g->textoDe(QStringLiteral("Concepto")).toInt();
    d.tipoDocumento = g->textoDe(QStringLiteral("DocTipo")).toInt();
    d.nroDocumento = g->textoDe(QStringLiteral("DocNro"));
    d.tipo = g->textoDe(QStringLiteral("CbteTipo")).toInt();
    d.puntoVenta = g->textoDe(QStringLiteral("PtoVta")).toInt();
    // The number comes from CbteDesde.
    d.numero = g->textoDe(QStringLiteral("CbteDesde")).toLongLong();
    d.fecha = g->textoDe(QStringLiteral("CbteFch"));
    d.importeTotal = montoDe(*g, QStringLiteral("ImpTotal"));
    d.importeNoGravado = montoDe(*g, QStringLiteral("ImpTotConc"));
    d.importeNeto = montoDe(*g, QStringLiteral("ImpNeto"));
    d.importeExento = montoDe(*g, QStringLiteral("ImpOpEx"));
    d.importeTributos = montoDe(*g, QStringLiteral("ImpTrib"));
    d.importeIva = montoDe(*g, QStringLiteral("ImpIVA"));
    d.fechaServicioDesde = g->textoDe(QStringLiteral("FchServDesde"));
    d.fechaServicioHasta = g->textoDe(QStringLiteral("FchServHasta"));
    d.fechaVencimientoPago = g->textoDe(QStringLiteral("FchVtoPago"));
    d.moneda = g->textoDe(QStringLiteral("MonId"));
    d.cotizacion = g->textoDe(QStringLiteral("MonCotiz")).toDouble();
    d.condicionIvaReceptor = g->textoDe(QStringLiteral("CondicionIVAReceptorId")).toInt();
    c.resultado = g->textoDe(QStringLiteral("Resultado"));
    // The authorisation code is stored as the CAE and FchVto as its expiry.
    c.cae = g->textoDe(QStringLiteral("CodAutorizacion"));
    c.vencimientoCae = g->textoDe(QStringLiteral("FchVto"));
    c.fechaProceso = g->textoDe(QStringLiteral("FchProceso"));
    return c;
}

TPersonaAFIP ClienteAFIPSoap::consultarPadron(const Credencial &credencial, const QString &cuit)
{
    const QString envoltorio =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                       "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
                       "xmlns:a4=\"http://a4.soap.ws.server.puc.sr/\"><soapenv:Header/><soapenv:Body>"
                       "<a4:getPersona><token>%1</token><sign>%2</sign><cuitRepresentada>%3</cuitRepresentada>"
                       "<idPersona>%4</idPersona></a4:getPersona></soapenv:Body></soapenv:Envelope>")
            .arg(escaparXml(credencial.token), escaparXml(credencial.sign), escaparXml(credencial.cuit),
                 escaparXml(cuit));
    // The register call goes through llamar directly, so its answer is the first Body element and
    // no WSFEv1 Result is sought.
    const NodoXml respuesta = llamar(m_configuracion.urlPadron, QString(), envoltorio);
    // Without personaReturn/persona the query fails.
    const NodoXml *p = respuesta.hijo(QStringLiteral("personaReturn/persona"));
    if (!p)
        throw ErrorAFIP(QStringLiteral("No se pudo consultar el padrón."), ErrorAFIP::Tipo::Servicio);
    TPersonaAFIP persona;
    persona.tipoPersona = p->textoDe(QStringLiteral("tipoPersona"));
    persona.tipoDocumento = p->textoDe(QStringLiteral("tipoDocumento"));
    persona.DNI = p->textoDe(QStringLiteral("numeroDocumento"));
    persona.CUIT = p->textoDe(QStringLiteral("idPersona"));
    const QString razonSocial = p->textoDe(QStringLiteral("razonSocial"));
    // razonSocial wins when present; otherwise "apellido nombre", trimmed so that a missing part
    // leaves no stray space.
    persona.nombre = !razonSocial.isEmpty()
                         ? razonSocial
                         : (p->textoDe(QStringLiteral("apellido")) + QLatin1Char(' ') + p->textoDe(QStringLiteral("nombre")))
                               .trimmed();
    persona.estado = p->textoDe(QStringLiteral("estadoClave"));
    // The fiscal address first; any other when there is none.
    const NodoXml *domicilio = nullptr;
    // The first address is kept until a FISCAL one appears; with several FISCAL entries the last
    // one wins.
    for (const NodoXml *d : p->hijosLlamados(QStringLiteral("domicilio")))
        if (!domicilio || d->textoDe(QStringLiteral("tipoDomicilio")) == QLatin1String("FISCAL"))
            domicilio = d;
    if (domicilio) {
        persona.CP = domicilio->textoDe(QStringLiteral("codPostal"));
        persona.direccion = domicilio->textoDe(QStringLiteral("direccion"));
        persona.localidad = domicilio->textoDe(QStringLiteral("localidad"));
        persona.provincia = domicilio->textoDe(QStringLiteral("descripcionProvincia"));
    }
    // A later tax entry with a matching id overwrites an earlier one's description.
    for (const NodoXml *i : p->hijosLlamados(QStringLiteral("impuesto"))) {
        const int id = i->textoDe(QStringLiteral("idImpuesto")).toInt();
        if (id == 30 || id == 32)  // IVA, IVA exento
            persona.cat_iva = i->textoDe(QStringLiteral("descripcionImpuesto"));
        else if (id == 20)
            persona.monotributo = i->textoDe(QStringLiteral("descripcionImpuesto"));
        else if (id == 301)  // employer's contributions
            persona.empleador = QStringLiteral("S");
    }
    // The same id 20 that fills monotributo above selects the category, and the last matching
    // category wins.
    for (const NodoXml *c : p->hijosLlamados(QStringLiteral("categoria")))
        if (c->textoDe(QStringLiteral("idImpuesto")).toInt() == 20)
            persona.actividad_monotributo = c->textoDe(QStringLiteral("descripcionCategoria"));
    return persona;
}

}  // namespace tenvora
