#pragma once

#include "invoicing/clienteafip.h"

#include <QString>
#include <QStringList>

namespace tenvora {

class SesionAFIP;

// The invoicing check of the settings dialog ("Test Comunicación WebService
// - Facturación Electrónica"): the ticket (taken from the cache while valid,
// since AFIP refuses a second one), the servers' status, the dollar rate and
// the points of sale. Only the ticket's expiration is ever shown.
struct DiagnosticoAFIP {
    bool ok = false;
    QStringList lineas;  // the log box, one line each
    EstadoServidores servidores;
    QString vencimientoTicket;
    QStringList puntosVenta;
};

DiagnosticoAFIP diagnosticarAFIP(SesionAFIP &sesion, const QString &cuit, const QString &nombreEntorno);

}  // namespace tenvora
