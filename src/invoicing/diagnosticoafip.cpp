#include "invoicing/diagnosticoafip.h"

#include "invoicing/errorafip.h"
#include "invoicing/sesionafip.h"
#include "invoicing/tablasafip.h"

namespace tenvora {

DiagnosticoAFIP diagnosticarAFIP(SesionAFIP &sesion, const QString &cuit, const QString &nombreEntorno)
{
    DiagnosticoAFIP d;
    QStringList &l = d.lineas;
    if (cuit.isEmpty()) {
        l << QStringLiteral("No Hay CUIT Seleccionado para comprobar funcionamiento.");
        return d;
    }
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
        const bool vigente = sesion.ultimoTicketAcceso(cuit).vigente(sesion.ahora());
        l << (vigente ? QStringLiteral("Usando credencial almacenada.")
                      : QStringLiteral("Solicitando nuevo ticket de acceso..."));
        const TicketAcceso ticket = sesion.ticketVigente(cuit);
        d.vencimientoTicket = ticket.expirationTime;
        credencial = {ticket.token, ticket.sign, cuit};
        l << QStringLiteral("Credencial asignada! Vence: ") + ticket.expirationTime;
    } catch (const ErrorAFIP &e) {
        l << QStringLiteral("Error 321. Error al generar ticket.") << e.mensaje().left(200).trimmed();
        return d;
    }
    try {
        d.servidores = sesion.cliente().dummy();
        l << QStringLiteral("Chequeos de servidor webservice:") << QStringLiteral("------------------")
          << QStringLiteral("AppServer status: ") + d.servidores.appServer
          << QStringLiteral("DbServer status: ") + d.servidores.dbServer
          << QStringLiteral("AuthServer status: ") + d.servidores.authServer << QStringLiteral("------------------");
        l << QStringLiteral("Cotización Dolar: ") +
                 QString::number(sesion.cliente().cotizacion(credencial, afip::kMonedaDolares), 'f', 2);
        d.puntosVenta = sesion.cliente().puntosVenta(credencial);
        for (const QString &p : d.puntosVenta)
            l << QStringLiteral("Pto venta: ") + p;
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

}  // namespace tenvora
