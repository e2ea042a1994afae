#pragma once

#include <QString>
#include <QStringList>

namespace tenvora {

class ArchivoIni;

// Where the portal database and the backup file server are, as the
// installation is configured: each from its environment variable, else from
// section ServiciosOnline of tenvora.ini, else empty. They are settings of the
// installation and never part of the program.
struct AjustesServiciosOnline {
    QString portalServidor;
    QString portalUsuario;
    QString portalClave;
    QString portalBase;
    QString backupServidor;
    QString backupUsuario;
    QString backupClave;

    static AjustesServiciosOnline leer(const QString &archivoIni);

    // In the order they are kept in configuracion (test_titulo1 to test_titulo7).
    QStringList enOrden() const;
};

// The office's account code on the online services: TENVORA_DOC when set,
// else key DOC of section Misc, kept enciphered; trimmed.
QString CodigoClienteOficina(const ArchivoIni &ini);

}  // namespace tenvora
