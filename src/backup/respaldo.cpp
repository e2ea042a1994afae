/*
 * Implements Respaldo's local and online backups. HacerBackup finds a folder, either the one given
 * or one from the elegirCarpeta hook, then copies the open database and the ini file there under
 * dated names and records the date. HacerBackupOnline checks the client code and has
 * AgregarArchivosAlZIP build a dated archive in the office folder through EscritorZip. It then
 * uploads the archive with ClienteFtps while feeding the progress hook, records the dates and
 * notifies the portal. Status and progress reach the caller only through the Ganchos callbacks.
 * Every return path removes the archive.
 */
#include "backup/respaldo.h"

#include "backup/ajustesrespaldo.h"
#include "backup/avisoportal.h"
#include "backup/escritorzip.h"
#include "core/archivos.h"
#include "core/avisador.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/reloj.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <cmath>

namespace tenvora {

namespace {

// Gives eight digits: the year, then the zero-padded month and day. Names built from it therefore
// sort in date order.
QString textoFecha(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

// Checks only for '/'. Example: "D:/copias" becomes "D:/copias/", and "D:/copias/" is returned
// unchanged. Callers can then append a file name directly.
QString conBarra(const QString &carpeta)
{
    return carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/');
}

// Every file under carpeta matching mascara, in path order.
QStringList archivosBajo(const QString &carpeta, const QString &mascara)
{
    QStringList archivos;
    QDirIterator it(carpeta, {mascara}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        archivos << it.next();
    // QDirIterator yields files in file-system order, so sorting makes the result, and the
    // 500-receipt cut made from it, the same on every run.
    std::sort(archivos.begin(), archivos.end());
    return archivos;
}

}  // namespace

// Only references to modulo, config and avisador are kept, so they must outlive this object. The
// office folder gets its trailing slash once, here.
Respaldo::Respaldo(TDModule1 &modulo, const ConfiguracionLocal &config, const QString &carpetaOficina,
                   Avisador &avisador, Ganchos ganchos)
    : m_modulo(modulo), m_config(config), m_carpeta(conBarra(carpetaOficina)), m_avisador(avisador),
      m_ganchos(std::move(ganchos))
{
}

QString Respaldo::rutaOficina(const QString &nombre) const
{
    // nombre is relative to the office folder, for example "planillas" or
    // "internal/temp/tenvora.db".
    return m_carpeta + nombre;
}

void Respaldo::estado(const QString &texto) const
{
    // Without the hook this does nothing; the command-line callers pass empty Ganchos.
    if (m_ganchos.estadoOnline)
        m_ganchos.estadoOnline(texto);
}

// Examples: 512 of 2048 gives 25; 1 of 3 gives 33.3, rounded to 33; 2 of 3 gives 66.7, rounded to
// 67. Before any byte is sent there is no value, so callers show nothing instead of 0%.
std::optional<int> Respaldo::porcentaje(qint64 enviados, qint64 total)
{
    if (enviados <= 0 || total <= 0)
        return std::nullopt;
    return static_cast<int>(std::llround(static_cast<double>(enviados) * 100.0 / static_cast<double>(total)));
}

QString Respaldo::textoProgreso(qint64 enviados, qint64 total)
{
    const std::optional<int> p = porcentaje(enviados, total);
    return p ? QStringLiteral("Progreso: %1%").arg(*p) : QString();
}

bool Respaldo::copiarArchivos(const QString &base, const QString &ini)
{
    // The folder that will hold the copy must already exist; nothing is created here.
    if (!QFileInfo(QFileInfo(base).path()).isDir())
        return false;
    QFile origenIni(m_config.ini().ruta());
    if (!origenIni.open(QIODevice::ReadOnly))
        return false;
    // The ini is read in full before the database is copied, so a failed read leaves nothing
    // written. A failed ini write, however, comes after the database copy already exists.
    const QByteArray contenidoIni = origenIni.readAll();
    if (origenIni.error() != QFile::NoError)
        return false;
    try {
        m_modulo.db().copiarA(base);
    } catch (const ErrorSql &) {
        return false;
    }
    return GuardarBytesEnArchivo(ini, contenidoIni);
}

Respaldo::ResultadoLocal Respaldo::HacerBackup(const QString &destino)
{
    m_modulo.NuevaAccionHistorial(QStringLiteral("Iniciando Backup Local"));
    if (m_ganchos.habilitarCerrar)
        m_ganchos.habilitarCerrar(false);
    // Re-enables closing on every return, including the cancel and failure returns below.
    const auto habilitar = qScopeGuard([this] {
        if (m_ganchos.habilitarCerrar)
            m_ganchos.habilitarCerrar(true);
    });

    QString carpeta = destino;
    const bool elegida = carpeta.isEmpty();
    if (elegida) {
        // A missing hook is handled like a cancelled dialog. Either way the empty result (hecho
        // false) is returned with no message.
        const std::optional<QString> eleccion = m_ganchos.elegirCarpeta ? m_ganchos.elegirCarpeta() : std::nullopt;
        if (!eleccion || eleccion->isEmpty())
            return {};
        carpeta = *eleccion;
    }
    const QString fecha = textoFecha(Reloj::hoy());
    ResultadoLocal r;
    // Example: folder "D:/copias" gives "D:/copias/tenvora_<yyyymmdd>.db", with the matching .ini
    // beside it.
    r.base = conBarra(carpeta) + QStringLiteral("tenvora_") + fecha + QStringLiteral(".db");
    r.ini = conBarra(carpeta) + QStringLiteral("tenvora_") + fecha + QStringLiteral(".ini");
    if (!copiarArchivos(r.base, r.ini)) {
        m_avisador.informar(QStringLiteral("Backup imposible de crear. Revise la ruta. \r\r") + r.base);
        return {};
    }
    // Both dates are stored only after both files were written.
    m_config.fijarTexto(claveini::UltimoBackup, fecha);
    m_config.fijarTexto(claveini::UltimaAlertaBackup, fecha);
    r.hecho = true;
    // A folder given by the caller produces no success message; only a chosen one does.
    if (elegida)
        m_avisador.informar(QStringLiteral("Backup Completo \r\rSe copió la base de datos en \r") + r.base);
    return r;
}

QDateTime Respaldo::inicioVentanaRecibos(const QString &ultimoBackupOnline, const QDate &hoy)
{
    const QDate ultimo = fechaDeTextoAAAAMMDD(ultimoBackupOnline.trimmed());
    // Text that parses gives that day at 01:01:01. Empty or unparsable text falls back to 30 days
    // before hoy, at the same time.
    return QDateTime(ultimo.isValid() ? ultimo : hoy.addDays(-30), QTime(1, 1, 1));
}

QStringList Respaldo::recibosRecientes(const QString &carpetaRecibos, const QDateTime &desde)
{
    QStringList elegidos;
    for (const QString &archivo : archivosBajo(carpetaRecibos, QStringLiteral("*.pdf"))) {
        // The list is in path order, so the limit keeps the first 500 matches by path, not the
        // newest.
        if (elegidos.size() >= kMaximoRecibos)
            break;
        // Receipts are written once, so their last change is their creation.
        if (QFileInfo(archivo).lastModified() > desde)
            elegidos << archivo;
    }
    return elegidos;
}

// Entries are added in this order: the database copy, the ini, every .xls under planillas except
// template.xls (in any letter case), then optionally recent receipts. Each entry is named by its
// bare file name, so same-named files in different sub-folders share a name. An ErrorZip or
// ErrorSql deletes the partial archive, reports the error through the avisador and returns 0.
// Example count: database + ini + 2 workbooks + 3 receipts = 7.
int Respaldo::AgregarArchivosAlZIP(const QString &archivoZip, bool incluirRecibos)
{
    const QString copiaBase = rutaOficina(QStringLiteral("internal/temp/tenvora.db"));
    // The temporary database copy is deleted on every exit, success or error.
    const auto borrarCopia = qScopeGuard([&copiaBase] { QFile::remove(copiaBase); });
    QString error;
    try {
        QFile::remove(archivoZip);
        // Creating planillas here means the later search never runs on a missing folder.
        for (const QString &carpeta : {QStringLiteral("internal/temp"), QStringLiteral("planillas")})
            if (!QDir().mkpath(rutaOficina(carpeta)))
                throw ErrorZip(QStringLiteral("No se pudo crear la carpeta %1.").arg(rutaOficina(carpeta)));
        // The database is archived from a consistent copy, never from the file in use.
        m_modulo.db().copiarA(copiaBase);
        EscritorZip zip(archivoZip);
        zip.agregarArchivo(copiaBase, QStringLiteral("tenvora.db"));
        zip.agregarArchivo(m_config.ini().ruta(), QStringLiteral("tenvora.ini"));
        for (const QString &planilla : archivosBajo(rutaOficina(QStringLiteral("planillas")), QStringLiteral("*.xls"))) {
            const QString nombre = QFileInfo(planilla).fileName();
            if (nombre.compare(QLatin1String("template.xls"), Qt::CaseInsensitive) != 0)
                zip.agregarArchivo(planilla, nombre);
        }
        if (incluirRecibos) {
            const QString recibos = rutaOficina(QStringLiteral("recibos"));
            // A missing receipts folder aborts the whole archive; it is not skipped.
            if (!QFileInfo(recibos).isDir())
                throw ErrorZip(QStringLiteral("No existe la carpeta de recibos %1.").arg(recibos));
            const QDateTime desde =
                inicioVentanaRecibos(m_config.texto(claveini::UltimoBackupOnline), Reloj::hoy());
            for (const QString &recibo : recibosRecientes(recibos, desde))
                zip.agregarArchivo(recibo, QFileInfo(recibo).fileName());
        }
        // The archive is only finished once cerrar writes the central directory, so it must run
        // before the count is returned.
        zip.cerrar();
        return zip.entradas();
    } catch (const ErrorZip &e) {
        error = e.mensaje();
    } catch (const ErrorSql &e) {
        error = e.mensaje();
    }
    // Only error paths reach this point; the successful return happens inside the try.
    QFile::remove(archivoZip);
    m_avisador.error(QStringLiteral("Se produjo un error: ") + error);
    return 0;
}

bool Respaldo::servidorResponde()
{
    // This reads the same settings as the upload, with the wait shortened to 5 seconds. The check
    // only connects. Only ErrorFtps becomes false; any other exception propagates.
    ClienteFtps::Ajustes ftp = AjustesRespaldo::leer(m_config.ini(), &m_modulo.db()).ftp;
    ftp.esperaSegundos = 5;
    try {
        ClienteFtps(ftp).conectar();
        return true;
    } catch (const ErrorFtps &) {
        return false;
    }
}

// An invalid client code skips building the archive and falls through to the failure path below.
// If AgregarArchivosAlZIP returns 0, it has already shown its error, so the status is cleared and
// the method returns without a second message. After a successful upload the dates are stored. A
// failed portal notice is only a warning, and subido stays true.
Respaldo::ResultadoOnline Respaldo::HacerBackupOnline(std::optional<bool> incluirRecibos)
{
    m_modulo.NuevaAccionHistorial(QStringLiteral("Iniciando Backup Online"));
    const AjustesRespaldo ajustes = AjustesRespaldo::leer(m_config.ini(), &m_modulo.db());
    estado(kEstadoIniciando);
    const QString fecha = textoFecha(Reloj::hoy());
    // The local file carries only the date. The server name, built later, uses the client code and
    // the time to the second.
    const QString archivoZip = rutaOficina(QStringLiteral("tenvora_") + fecha + QStringLiteral(".db.zip"));
    // The guard also covers exceptions that escape this method, such as those other than ErrorFtps
    // from the upload.
    const auto borrarZip = qScopeGuard([&archivoZip] { QFile::remove(archivoZip); });

    ResultadoOnline r;
    QString error;
    if (!ClienteFtps::esNombreSeguro(ajustes.codigoCliente)) {
        // The code names the file on the server and goes to the portal.
        error = QStringLiteral("El código de cliente (DOC) falta o no es válido: sólo puede tener letras, "
                               "números, \"-\" y \"_\".");
    } else {
        r.entradas = AgregarArchivosAlZIP(
            archivoZip, incluirRecibos.value_or(m_config.interruptor(Interruptor::BackupIncluirRecibosEmitidos)));
        if (r.entradas == 0) {
            estado({});
            return r;
        }
        const qint64 tamano = QFileInfo(archivoZip).size();
        // Sending (0, size) first gives the caller the total before any bytes move; porcentaje
        // still yields nothing until bytes are sent.
        if (m_ganchos.progreso)
            m_ganchos.progreso(0, tamano);
        estado(kEstadoRealizando);
        const QDateTime ahora = Reloj::ahora();
        // Example: code "AB12" gives "AB12_<yyyyMMdd_HHmmss>.db.zip" under /backups/.
        r.archivo = ajustes.codigoCliente + QLatin1Char('_') + ahora.toString(QStringLiteral("yyyyMMdd_HHmmss")) +
                    QStringLiteral(".db.zip");
        try {
            ClienteFtps ftp(ajustes.ftp);
            ftp.conectar();
            ftp.subir(archivoZip, QStringLiteral("/backups/") + r.archivo, m_ganchos.progreso);
            r.subido = true;
            if (m_ganchos.progreso)
                m_ganchos.progreso(tamano, tamano);
        } catch (const ErrorFtps &e) {
            error = e.mensaje();
        }
    }
    // The archive is removed explicitly as well, so it is gone before any message below is shown.
    QFile::remove(archivoZip);

    if (!r.subido) {
        estado(kEstadoError);
        m_avisador.error(QStringLiteral("Ocurrió un error al hacer el backup online.\r") + error);
        estado(kFallido);
        m_modulo.NuevaAccionHistorial(kFallido);
        // A failed result carries no server name.
        r.archivo.clear();
        return r;
    }
    m_config.fijarTexto(claveini::UltimoBackupOnline, fecha);
    m_config.fijarTexto(claveini::UltimaAlertaBackupOnline, fecha);
    // The portal is notified only when an address is configured.
    if (!ajustes.portalWeb.isEmpty()) {
        if (const std::optional<QString> fallo =
                AvisarPortalBackup(ajustes.portalWeb, ajustes.portalCA, r.archivo, ajustes.codigoCliente))
            m_avisador.advertir(QStringLiteral("El backup se subió, pero no se pudo avisar al portal web.\r") + *fallo);
    }
    estado(kCompleto);
    m_modulo.NuevaAccionHistorial(kCompleto);
    return r;
}

}  // namespace tenvora
