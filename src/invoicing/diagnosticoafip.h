#pragma once

#include "invoicing/clienteafip.h"

#include <QString>
#include <QStringList>

namespace tenvora {

class SesionAFIP;

// "Test Comunicación WebService - Facturación Electrónica": the ticket (taken
// from the cache while valid, since AFIP refuses a second one), the servers'
// status, the dollar rate and the points of sale.
struct DiagnosticoAFIP {
    bool ok = false;
    QStringList lineas;  // the log box, one line each
    EstadoServidores servidores;
    QString vencimientoTicket;
    QStringList puntosVenta;
};

DiagnosticoAFIP diagnosticarAFIP(SesionAFIP &sesion, const QString &cuit, const QString &nombreEntorno);

// The invoicing checks of the settings dialog, one method per button, each
// giving the lines it writes into the log box and, for a failure the user
// must see, a message for a box. The ticket's token and sign are kept from
// one check to the next while the dialog is open and never shown: only the
// ticket's expiration is.
class DiagnosticoFacturacion {
public:
    struct Resultado {
        QStringList lineas;
        QString mensaje;
    };

    DiagnosticoFacturacion(SesionAFIP &sesion, QString nombreEntorno);

    Resultado testComunicacion(const QString &cuit);
    Resultado pruebaAccesoWSAA(const QString &cuit);
    // "TA": a new ticket asked for and stored, then "Prueba Acceso WSAA".
    Resultado nuevoTicket(const QString &cuit);
    // The next number of a "RECIBO C" (15) of the issuer's point of sale 1.
    Resultado pruebaWSFEv1(const QString &cuit, int puntoDeVenta);
    Resultado puntosVenta(const QString &cuit);
    Resultado consultarPadron(const QString &cuit);

    bool tieneCredencial() const { return !m_credencial.token.isEmpty(); }

private:
    void asignar(const QString &cuit, Resultado &r);
    bool preambuloWSFEv1(Resultado &r);
    SesionAFIP &m_sesion;
    QString m_entorno;
    Credencial m_credencial;
};

}  // namespace tenvora
