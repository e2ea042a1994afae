#pragma once

#include <QString>

#include <stdexcept>

namespace tenvora {

class ArchivoIni;
class BaseDatos;

// A synchronisation that cannot go on: the message says why. Nothing after
// the failing step ran.
class ErrorSincronizacion : public std::runtime_error {
public:
    explicit ErrorSincronizacion(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}
};

// Where the owners' portal database is, as this installation is configured.
// Host, user, password and database: TENVORA_PORTAL_SERVIDOR, _USUARIO,
// _CLAVE, _BASE (else PortalServidor... of section ServiciosOnline), each
// completed from the enciphered values the updater stored in configuracion
// (test_titulo1 to test_titulo4) when not given. Also in ServiciosOnline:
// TENVORA_PORTAL_PUERTO (PortalPuerto, 3306 when empty), TENVORA_PORTAL_CA
// (PortalCA: the CA that signs the server's certificate; the system's CAs
// when empty) and TENVORA_PORTAL_SIN_TLS (PortalSinTLS: "1" connects without
// encryption, never by default). The office's account code: TENVORA_DOC,
// else DOC of section Misc, enciphered.
struct AjustesPortal {
    QString servidor;
    QString puerto;
    QString usuario;
    QString clave;
    QString base;
    QString archivoCA;
    bool sinTLS = false;
    QString codigoCliente;

    // db may be closed or lack the columns: the other sources stand.
    static AjustesPortal leer(const ArchivoIni &ini, BaseDatos &db);

    // Opens the connection as configured, closing what portal had open.
    // Raises ErrorSincronizacion for a setting that is missing or wrong, and
    // ErrorSql when the server cannot be reached or refuses.
    void abrir(BaseDatos &portal) const;
};

}  // namespace tenvora
