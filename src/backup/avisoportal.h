#pragma once

#include <QString>

#include <optional>

namespace tenvora {

// Tells the web portal that a backup was uploaded: a GET of
// <portalWeb>/admin/proceso-exec.php?a=<remote file>&c=<account code> over
// HTTPS with the certificate verified (system CAs plus archivoCA), both values
// URL-encoded. The answer's body is not read. Returns the error text when the
// portal could not be told.
std::optional<QString> AvisarPortalBackup(const QString &portalWeb, const QString &archivoCA,
                                          const QString &archivoRemoto, const QString &codigoCliente);

}  // namespace tenvora
