/*
 * Runs the AFIP connectivity checks and turns each step into log lines. diagnosticarAFIP is a
 * one-shot test: it validates the CUIT and the local credentials, obtains a ticket, then queries
 * the server status, the dollar rate and the points of sale, stopping at the first failure.
 * DiagnosticoFacturacion holds the dialog's per-button checks and keeps a Credencial between
 * calls. testComunicacion, pruebaAccesoWSAA and nuevoTicket set that credential, and pruebaWSFEv1
 * and puntosVenta need it first. ErrorAFIP raised inside a try block becomes log lines or a
 * message instead of propagating.
 */
#include "invoicing/diagnosticoafip.h"

#include "invoicing/errorafip.h"
#include "invoicing/sesionafip.h"
#include "invoicing/tablasafip.h"

namespace tenvora {

namespace {

const QString kRaya = QStringLiteral("------------------");

QStringList lineasServidores(const EstadoServidores &s)
{
    return {QStringLiteral("AppServer status: ") + s.appServer, QStringLiteral("DbServer status: ") + s.dbServer,
            QStringLiteral("AuthServer status: ") + s.authServer};
}

// What AFIP's fault says after "SoapFault:", when it says it; else the whole text.
QString textoFalla(const QString &mensaje)
{
    // The offset 10 is the length of "SoapFault:", so only the text after the marker is kept; it
    // is then cut to 200 characters and trimmed.
    const qsizetype i = mensaje.indexOf(QStringLiteral("SoapFault:"));
    return (i >= 0 ? mensaje.mid(i + 10) : mensaje).left(200).trimmed();
}

}  // namespace

DiagnosticoAFIP diagnosticarAFIP(SesionAFIP &sesion, const QString &cuit, const QString &nombreEntorno)
{
    DiagnosticoAFIP d;
    QStringList &l = d.lineas;
    if (cuit.isEmpty()) {
        l << QStringLiteral("No Hay CUIT Seleccionado para comprobar funcionamiento.");
        return d;
    }
    // Only the length is checked here. An 11-character CUIT with non-digits then fails the
    // credentials check, whose folder test needs digits.
    if (cuit.size() != 11) {
        l << QStringLiteral("Error 310. El CUIT ingresado debe tener 11 carácteres.");
        return d;
    }
    if (!sesion.credenciales().existenCredencialesCUIT(cuit)) {
        l << QStringLiteral("Error 300. No existen credenciales.");
        return d;
    }
    l << QStringLiteral("--- Ambiente %1 !! ---").arg(nombreEntorno);
    Credencial credencial;
    try {
        // The stored ticket's validity is read before ticketVigente only to choose which line to
        // print.
        const bool vigente = sesion.ultimoTicketAcceso(cuit).vigente(sesion.ahora());
        l << (vigente ? QStringLiteral("Usando credencial almacenada.")
                      : QStringLiteral("Solicitando nuevo ticket de acceso..."));
        const TicketAcceso ticket = sesion.ticketVigente(cuit);
        d.vencimientoTicket = ticket.expirationTime;
        // The token and sign stay in this local Credencial and never enter the lines; only the
        // expiration is shown.
        credencial = {ticket.token, ticket.sign, cuit};
        l << QStringLiteral("Credencial asignada! Vence: ") + ticket.expirationTime;
    } catch (const ErrorAFIP &e) {
        l << QStringLiteral("Error 321. Error al generar ticket.") << textoFalla(e.mensaje());
        return d;
    }
    try {
        // A single try covers all three queries, so a failure in any of them ends the check with
        // the fault text followed by error 324.
        d.servidores = sesion.cliente().dummy();
        l << QStringLiteral("Chequeos de servidor webservice:") << kRaya << lineasServidores(d.servidores) << kRaya;
        l << QStringLiteral("Cotización Dolar: ") +
                 QString::number(sesion.cliente().cotizacion(credencial, afip::kMonedaDolares), 'f', 2);
        d.puntosVenta = sesion.cliente().puntosVenta(credencial);
        for (const QString &p : d.puntosVenta)
            l << QStringLiteral("Pto venta: ") + p;
        // Having no points of sale counts as a failure: d.ok stays false even though every call
        // succeeded.
        if (d.puntosVenta.isEmpty()) {
            l << QStringLiteral("Error 323. Para CUIT: ") + cuit + QStringLiteral(" - no hay puntos de venta.");
            return d;
        }
    } catch (const ErrorAFIP &e) {
        l << e.mensaje() << QStringLiteral("Error 324. Error al consultar web service.");
        return d;
    }
    l << QStringLiteral("Comprobación OK !");
    d.ok = true;
    return d;
}

DiagnosticoFacturacion::DiagnosticoFacturacion(SesionAFIP &sesion, QString nombreEntorno)
    : m_sesion(sesion), m_entorno(std::move(nombreEntorno))
{
}

DiagnosticoFacturacion::Resultado DiagnosticoFacturacion::testComunicacion(const QString &cuit)
{
    DiagnosticoAFIP d = diagnosticarAFIP(m_sesion, cuit, m_entorno);
    Resultado r{d.lineas, {}};
    // A non-empty expiration means diagnosticarAFIP got a ticket. The session's last ticket is
    // read again because DiagnosticoAFIP does not carry the token and sign.
    if (!d.vencimientoTicket.isEmpty()) {
        const TicketAcceso ticket = m_sesion.ultimoTicketAcceso(cuit);
        m_credencial = {ticket.token, ticket.sign, cuit};
    }
    return r;
}

void DiagnosticoFacturacion::asignar(const QString &cuit, Resultado &r)
{
    // ErrorAFIP propagates out of this method. Callers run it inside their try, so a failure
    // leaves m_credencial unchanged.
    const TicketAcceso ticket = m_sesion.ticketVigente(cuit);
    m_credencial = {ticket.token, ticket.sign, cuit};
    r.lineas << QStringLiteral("Credencial asignada! Vence: ") + ticket.expirationTime;
}

DiagnosticoFacturacion::Resultado DiagnosticoFacturacion::pruebaAccesoWSAA(const QString &cuit)
{
    Resultado r;
    // Missing files are reported only in mensaje, for a message box, with no log lines.
    if (!m_sesion.credenciales().existenCredencialesCUIT(cuit)) {
        r.mensaje = QStringLiteral("Error. No existen credenciales");
        return r;
    }
    r.lineas << QStringLiteral("--- Ambiente %1 !! ---").arg(m_entorno);
    try {
        r.lineas << (m_sesion.ultimoTicketAcceso(cuit).vigente(m_sesion.ahora())
                         ? QStringLiteral("Usando credencial almacenada.")
                         : QStringLiteral("Solicitando a AFIP nueva credencial de acceso."));
        asignar(cuit, r);
    } catch (const ErrorAFIP &e) {
        r.lineas << e.mensaje();
        r.mensaje = e.mensaje();
    }
    return r;
}

DiagnosticoFacturacion::Resultado DiagnosticoFacturacion::nuevoTicket(const QString &cuit)
{
    Resultado r;
    r.lineas << QStringLiteral("Solicitando a AFIP nueva credencial de acceso.");
    try {
        // Forces a fresh ticket and stores it, so the following pruebaAccesoWSAA reads it as the
        // session's last ticket.
        m_sesion.guardarTicketAcceso(cuit, m_sesion.solicitarTicketAcceso(cuit));
    } catch (const ErrorAFIP &e) {
        r.lineas << e.mensaje();
        r.mensaje = e.mensaje();
        return r;
    }
    // The lines of both steps are kept in order, and mensaje is the second step's, which is empty
    // when it succeeded.
    const Resultado prueba = pruebaAccesoWSAA(cuit);
    r.lineas << prueba.lineas;
    r.mensaje = prueba.mensaje;
    return r;
}

bool DiagnosticoFacturacion::preambuloWSFEv1(Resultado &r)
{
    // Only the token is checked. A credential is set by testComunicacion, pruebaAccesoWSAA or
    // nuevoTicket.
    if (!tieneCredencial()) {
        r.lineas << QStringLiteral("Debe obtener credenciales primero.");
        return false;
    }
    r.lineas << QStringLiteral("Objeto WSFEv1 Creado!") << QStringLiteral("Token y Sign Asignados")
             << QStringLiteral("Usando CUIT: ") + m_credencial.cuit << QStringLiteral("Conectando a WSFEv1...");
    // dummy is the only call to AFIP here; the lines before it are fixed texts.
    const EstadoServidores s = m_sesion.cliente().dummy();
    r.lineas << QStringLiteral("Respuesta: True") << lineasServidores(s);
    return true;
}

DiagnosticoFacturacion::Resultado DiagnosticoFacturacion::pruebaWSFEv1(const QString &cuit, int puntoDeVenta)
{
    Resultado r;
    // A credential for another CUIT is discarded, so the preamble then asks to obtain credentials
    // instead of querying with the wrong issuer.
    if (tieneCredencial() && m_credencial.cuit != cuit)
        m_credencial = {};
    try {
        if (!preambuloWSFEv1(r))
            return r;
        // The voucher type is fixed. The printed number is the last authorised one plus one; for
        // example, a last number of 41 prints 42.
        const int tipo = 15;
        r.lineas << QStringLiteral("Próximo numero de comprobante para punto de venta (%1) y tipo comprobante (%2): %3")
                        .arg(puntoDeVenta)
                        .arg(tipo)
                        .arg(m_sesion.cliente().ultimoAutorizado(m_credencial, tipo, puntoDeVenta) + 1)
                 << kRaya << QStringLiteral("Conexión OK") << kRaya;
    } catch (const ErrorAFIP &e) {
        r.lineas << e.mensaje();
    }
    return r;
}

DiagnosticoFacturacion::Resultado DiagnosticoFacturacion::puntosVenta(const QString &cuit)
{
    Resultado r;
    if (tieneCredencial() && m_credencial.cuit != cuit)
        m_credencial = {};
    try {
        if (!preambuloWSFEv1(r))
            return r;
        for (const QString &p : m_sesion.cliente().puntosVenta(m_credencial))
            r.lineas << p;
    } catch (const ErrorAFIP &e) {
        r.lineas << e.mensaje();
    }
    return r;
}

DiagnosticoFacturacion::Resultado DiagnosticoFacturacion::consultarPadron(const QString &cuit)
{
    Resultado r;
    if (cuit.isEmpty()) {
        // An empty CUIT is reported in mensaje and no query is made.
        r.mensaje = QStringLiteral("Debe seleccionar un CUIT para hace la consulta.");
        return r;
    }
    try {
        // The same CUIT is passed as both arguments.
        const TPersonaAFIP p = m_sesion.consultarPadronAFIP(cuit, cuit);
        r.lineas << QStringLiteral("-- INFO DE CUIT: ") + cuit + QStringLiteral(" --");
        // Each pair holds a reference to one of p's fields, which stays valid because p lives
        // until the end of the try block. The array order is the print order.
        const std::pair<const char *, const QString &> campos[] = {
            {"Tipo de Persona: ", p.tipoPersona}, {"Tipo de Documento: ", p.tipoDocumento},
            {"DNI: ", p.DNI},                     {"CUIT: ", p.CUIT},
            {"Nombre: ", p.nombre},               {"Estado: ", p.estado},
            {"CP: ", p.CP},                       {"Dirección: ", p.direccion},
            {"Localidad: ", p.localidad},         {"Provincia: ", p.provincia},
            {"Empleador: ", p.empleador},         {"Categoria IVA: ", p.cat_iva},
            {"Monotributo: ", p.monotributo},     {"Actividad Monotributo: ", p.actividad_monotributo}};
        for (const auto &[titulo, valor] : campos)
            r.lineas << QString::fromUtf8(titulo) + valor;
        r.lineas << QStringLiteral("-- FIN INFO DE CUIT --");
    } catch (const ErrorAFIP &e) {
        // A lookup failure only fills mensaje; if consultarPadronAFIP threw, no header line was
        // written.
        r.mensaje = e.mensaje();
    }
    return r;
}

}  // namespace tenvora
