#pragma once

#include <QString>
#include <QStringList>

namespace tenvora {

class BaseDatos;

// The issuers' AFIP certificate and key as files: internal/<CUIT>/certificado.crt
// and clave.key inside the office folder. Folders are created 0700 and key
// files 0600, each file written under a temporary name and then renamed, so
// a half-written key is never read.
class CredencialesAFIP {
public:
    CredencialesAFIP();  // the office's "internal" folder
    explicit CredencialesAFIP(QString carpetaInterna);

    QString carpetaCUIT(const QString &cuit) const;
    QString archivoCertificado(const QString &cuit) const;
    QString archivoClave(const QString &cuit) const;

    // Empty when folder, certificate and key are all there; else the message.
    QString verificarCredencialesCUIT(const QString &cuit) const;
    bool existenCredencialesCUIT(const QString &cuit) const { return verificarCredencialesCUIT(cuit).isEmpty(); }

    // Writes the files of every issuer of emisor_comprobante_fe that has both
    // texts (all of them when forzar, else only where they are missing). A
    // CUIT that is not exactly 11 digits never becomes a folder name: that
    // issuer is skipped and reported in the returned messages.
    QStringList instalarCredencialesEmisores(BaseDatos &db, bool forzar) const;

private:
    QString m_carpeta;
};

}  // namespace tenvora
