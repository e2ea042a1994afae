/*
 * Lays out and writes each issuer's AFIP certificate and key in a per-CUIT folder inside the
 * internal folder. The path methods only join strings. verificarCredencialesCUIT checks that the
 * folder and both files exist. instalarCredencialesEmisores copies the key and certificate texts
 * from emisor_comprobante_fe into those files, using the file-local helpers to make the folder and
 * files owner-only.
 */
#include "invoicing/credencialesafip.h"

#include "core/basedatos.h"
#include "core/oficina.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tenvora {

namespace {

// Only exactly 11 ASCII digits pass, for example "12345678901". Dashes, spaces or any other
// character fail, so the folder name can never carry a path separator.
bool esCUITDeCarpeta(const QString &cuit)
{
    if (cuit.size() != 11)
        return false;
    for (const QChar c : cuit)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool crearCarpetaPrivada(const QString &ruta)
{
    // Parent folders are made with default permissions; only the last folder is created separately
    // so that it can be restricted.
    QDir().mkpath(QFileInfo(ruta).path());
    if (!QFileInfo::exists(ruta) && !QDir().mkdir(ruta))
        return false;
    // Permissions are set even when the folder already existed, which also tightens an older
    // folder to owner-only.
    return QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

bool escribirPrivado(const QString &ruta, const QString &texto)
{
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    // The temporary file is restricted before anything is written to it. commit then renames it
    // into place, and the final setPermissions repeats the restriction on the real name.
    archivo.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    archivo.write(texto.toUtf8());
    return archivo.commit() && QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
}

}  // namespace

CredencialesAFIP::CredencialesAFIP() : CredencialesAFIP(Oficina::ruta(QStringLiteral("internal"))) {}

CredencialesAFIP::CredencialesAFIP(QString carpetaInterna) : m_carpeta(std::move(carpetaInterna)) {}

QString CredencialesAFIP::carpetaCUIT(const QString &cuit) const
{
    return m_carpeta + QLatin1Char('/') + cuit;
}

QString CredencialesAFIP::archivoCertificado(const QString &cuit) const
{
    return carpetaCUIT(cuit) + QStringLiteral("/certificado.crt");
}

QString CredencialesAFIP::archivoClave(const QString &cuit) const
{
    return carpetaCUIT(cuit) + QStringLiteral("/clave.key");
}

QString CredencialesAFIP::verificarCredencialesCUIT(const QString &cuit) const
{
    // A malformed CUIT is reported as not installed before any path is built from it.
    if (!esCUITDeCarpeta(cuit) || !QFileInfo(carpetaCUIT(cuit)).isDir())
        return QStringLiteral("Ruta para el CUIT ") + cuit + QStringLiteral(" no instalada");
    if (!QFileInfo::exists(archivoCertificado(cuit)) || !QFileInfo::exists(archivoClave(cuit)))
        return QStringLiteral("Credenciales para el CUIT ") + cuit + QStringLiteral(" no instaladas");
    return {};
}

QStringList CredencialesAFIP::instalarCredencialesEmisores(BaseDatos &db, bool forzar) const
{
    QStringList avisos;
    const Filas filas = db.consultar(QStringLiteral("SELECT id, cuit, clave, certificado FROM emisor_comprobante_fe ORDER BY id"));
    for (int i = 0; i < filas.cantidad(); ++i) {
        const QString cuit = filas.valor(i, QStringLiteral("cuit")).toString().trimmed();
        const QString clave = filas.valor(i, QStringLiteral("clave")).toString();
        const QString certificado = filas.valor(i, QStringLiteral("certificado")).toString();
        // An issuer missing either text is skipped with no message.
        if (clave.isEmpty() || certificado.isEmpty())
            continue;
        if (!esCUITDeCarpeta(cuit)) {
            avisos.append(QStringLiteral("El emisor %1 tiene un CUIT que no es de 11 dígitos (\"%2\"): no se instalan sus credenciales.")
                              .arg(filas.valor(i, QStringLiteral("id")).toString(), cuit));
            continue;
        }
        // Without forzar, an issuer whose folder and both files already exist is left alone; a
        // partly installed one is written again.
        if (!forzar && existenCredencialesCUIT(cuit))
            continue;
        // The steps stop at the first failure, and any failure adds one message for that CUIT
        // while the loop goes on to the next issuer.
        if (!crearCarpetaPrivada(carpetaCUIT(cuit)) || !escribirPrivado(archivoClave(cuit), clave) ||
            !escribirPrivado(archivoCertificado(cuit), certificado))
            avisos.append(QStringLiteral("No se pudieron escribir las credenciales del CUIT %1.").arg(cuit));
    }
    return avisos;
}

}  // namespace tenvora
