#pragma once

#include "net/ftps.h"

#include <QString>

namespace tenvora {

class ArchivoIni;
class BaseDatos;

// Where the backups go and whom to tell, as this installation is configured.
// Each setting is its environment variable when set, else its key in
// section ServiciosOnline of tenvora.ini:
//   FTP server (host[:port]), user, password: TENVORA_BACKUP_SERVIDOR,
//     TENVORA_BACKUP_USUARIO, TENVORA_BACKUP_CLAVE (BackupServidor...); when
//     neither gives them, the enciphered values the updater stored in
//     configuracion (test_titulo5 to test_titulo7) of the open database;
//   extra trusted CA of the FTP server: TENVORA_BACKUP_CA (BackupCA);
//   the portal's base address and extra CA: TENVORA_PORTAL_WEB (PortalWeb),
//     TENVORA_PORTAL_CA (PortalCA).
// The office's account code is TENVORA_DOC when set, else key DOC of section
// Misc, kept enciphered.
struct AjustesRespaldo {
    ClienteFtps::Ajustes ftp;
    QString portalWeb;
    QString portalCA;
    QString codigoCliente;

    // db may be null (the restore tool without a database).
    static AjustesRespaldo leer(const ArchivoIni &ini, BaseDatos *db);
};

}  // namespace tenvora
