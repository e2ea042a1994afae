/*
 * Restores an office's database and settings from its copy on the FTPS server, led by the code the
 * user types. restaurar names the server folder after the code, renames the two files there to
 * their download names, downloads and checks them, lets SQLite settle the live database, hands the
 * swap to ReemplazoArchivos, then removes the server copies and starts the updater detached. Each
 * stage writes its progress and errors to the Salida's log, and a failure up to the download
 * leaves the local files as they were.
 */
#include "restore/restauracionnube.h"

#include "backup/ajustesrespaldo.h"
#include "core/archivoini.h"
#include "core/basedatos.h"
#include "core/esquema.h"
#include "core/reloj.h"
#include "restore/reemplazoarchivos.h"
#include "restore/sistemaarchivos.h"

#include <QFileInfo>
#include <QProcess>

namespace tenvora {

namespace {

const QString kDescargaBase = QStringLiteral("tenvora-download.db");
const QString kDescargaIni = QStringLiteral("tenvora-download.ini");

// Opening and closing the live database lets SQLite finish what a journal or
// WAL left pending, so the file is whole by itself before it is kept. A file
// SQLite cannot open is kept as it is.
void consolidarBase(const QString &archivo)
{
    if (!QFileInfo::exists(archivo))
        return;
    try {
        BaseDatos db;
        db.abrirSQLite(archivo, {});
        // The query makes SQLite read the file, not only open a handle; an ErrorSql from either
        // step is swallowed.
        db.valor(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"));
    } catch (const ErrorSql &) {
    }
}

// Empty when the file is an office's database in good order, else why not.
QString problemaDeBase(const QString &archivo)
{
    try {
        BaseDatos db;
        db.abrirSQLite(archivo, {});
        const QString integridad = db.valor(QStringLiteral("PRAGMA integrity_check")).toString();
        // A sound file answers "ok", compared here ignoring case; any other answer is returned as
        // the reason.
        if (integridad.compare(QLatin1String("ok"), Qt::CaseInsensitive) != 0)
            return integridad;
        // A sound SQLite file lacking one of the schema's initial tables gives "le falta la tabla"
        // followed by that table's name.
        for (const TablaEsquema &tabla : Esquema::tablasIniciales())
            if (!db.existeTabla(tabla.nombre))
                return QStringLiteral("le falta la tabla %1").arg(tabla.nombre);
        return {};
    } catch (const ErrorSql &e) {
        return e.mensaje();
    }
}

}  // namespace

RestauracionNube::RestauracionNube(ClienteFtps::Ajustes servidor, Opciones opciones, Salida salida)
    : m_servidor(std::move(servidor)), m_opciones(std::move(opciones)), m_salida(std::move(salida))
{
    // Unset options are filled here so the rest of the class can call iniciar and ahora without
    // checking them.
    if (!m_opciones.iniciar)
        m_opciones.iniciar = [](const QString &programa, const QStringList &argumentos, const QString &carpeta) {
            // It outlives this program: nothing of ours may be its output,
            // or it would die writing to a pipe nobody reads any more.
            QProcess proceso;
            proceso.setProgram(programa);
            proceso.setArguments(argumentos);
            proceso.setWorkingDirectory(carpeta);
            proceso.setStandardInputFile(QProcess::nullDevice());
            proceso.setStandardOutputFile(QProcess::nullDevice());
            proceso.setStandardErrorFile(QProcess::nullDevice());
            return proceso.startDetached();
        };
    if (!m_opciones.ahora)
        m_opciones.ahora = [] { return Reloj::ahora(); };
    // A trailing slash lets ruta join by plain concatenation.
    if (!m_opciones.carpeta.endsWith(QLatin1Char('/')))
        m_opciones.carpeta += QLatin1Char('/');
}

ClienteFtps::Ajustes RestauracionNube::ajustesDeLaOficina(const QString &archivoIni, const QString &archivoBase)
{
    BaseDatos db;
    try {
        // Opened only when the file exists; otherwise an unopened BaseDatos is passed to
        // AjustesRespaldo::leer together with the ini.
        if (QFileInfo::exists(archivoBase))
            db.abrirSQLite(archivoBase, {});
    } catch (const ErrorSql &) {
        // A damaged database is what a restore is for: the other sources stand.
    }
    return AjustesRespaldo::leer(ArchivoIni(archivoIni), &db).ftp;
}

QString RestauracionNube::ruta(const QString &nombre) const
{
    return m_opciones.carpeta + nombre;
}

void RestauracionNube::registrar(const QString &linea) const
{
    m_salida.registrar(linea);
}

void RestauracionNube::borrarDescargas()
{
    // Removal results are not checked, so a file already absent raises no error.
    for (const QString &nombre : {kDescargaBase, kDescargaIni})
        QFile::remove(ruta(nombre));
}

bool RestauracionNube::descargarArchivo(ClienteFtps &ftp, const QString &carpetaServidor, const QString &nombre)
{
    const QString remoto = carpetaServidor + QLatin1Char('/') + nombre;
    const qint64 tamano = ftp.tamanio(remoto);
    // Progress starts at 0 of the size the server reports, before any byte arrives.
    if (m_salida.progreso)
        m_salida.progreso(0, tamano);
    registrar(QStringLiteral("Inicio descarga: %1\nTamaño: %2").arg(nombre).arg(tamano));
    ftp.bajar(remoto, ruta(nombre), [this, tamano](qint64 hechos, qint64) {
        // Reports beyond the expected size are dropped so the progress never passes its total.
        if (m_salida.progreso && hechos <= tamano)
            m_salida.progreso(hechos, tamano);
    });
    // A transfer cut short must not pass for the file.
    const qint64 recibido = QFileInfo(ruta(nombre)).size();
    // Expecting 1000 bytes and finding 600 on disk throws "Se recibieron 600 bytes de 1000", which
    // descargar catches.
    if (recibido != tamano)
        throw ErrorFtps(QStringLiteral("Se recibieron %1 bytes de %2 de %3.").arg(recibido).arg(tamano).arg(nombre));
    if (m_salida.progreso)
        m_salida.progreso(tamano, tamano);
    registrar(QStringLiteral("Descarga completa: ") + nombre);
    // Only true is returned; a size mismatch leaves through ErrorFtps instead.
    return true;
}

bool RestauracionNube::descargar(ClienteFtps &ftp, const QString &carpetaServidor)
{
    try {
        descargarArchivo(ftp, carpetaServidor, kDescargaBase);
        descargarArchivo(ftp, carpetaServidor, kDescargaIni);
        // A bad database is raised as ErrorFtps so it takes the same path as a failed transfer:
        // both downloads are deleted and the error is logged.
        if (const QString problema = problemaDeBase(ruta(kDescargaBase)); !problema.isEmpty())
            throw ErrorFtps(QStringLiteral("El archivo descargado no es una base de datos de Tenvora en buen estado (%1).")
                                .arg(problema));
        return true;
    } catch (const ErrorFtps &e) {
        borrarDescargas();
        registrar(QStringLiteral("Ocurrió un error en la descarga:\n") + e.mensaje());
        return false;
    }
}

RestauracionNube::Resultado RestauracionNube::restaurar(const QString &codigoEscrito)
{
    const QString codigo = codigoEscrito.trimmed();
    // A blank code returns before the log is cleared or anything is written to it.
    if (codigo.isEmpty())
        return Resultado::SinCodigo;
    if (m_salida.limpiarRegistro)
        m_salida.limpiarRegistro();
    // The code becomes a folder on the server: nothing else may pass.
    if (!ClienteFtps::esNombreSeguro(codigo)) {
        registrar(QStringLiteral("Ocurrió un error (00):\nEl código de descarga sólo puede tener letras, números, "
                                 "\"-\" y \"_\"."));
        return Resultado::Fallida;
    }
    registrar(QStringLiteral("Iniciando descarga de backup..."));
    registrar(QStringLiteral("Espere por favor."));
    registrar(kSeparador);

    const QString carpetaServidor = kCarpetaServidor + QLatin1Char('/') + codigo;
    ClienteFtps ftp(m_servidor);
    QStringList listado;
    bool fallida = false;
    try {
        ftp.conectar();
        // The listing is taken before the renames, so it shows the folder's files under their
        // uploaded names.
        listado = ftp.listar(carpetaServidor);
        ftp.ordenes(carpetaServidor, {QStringLiteral("RNFR tenvora.db"), QStringLiteral("RNTO ") + kDescargaBase,
                                      QStringLiteral("RNFR tenvora.ini"), QStringLiteral("RNTO ") + kDescargaIni});
    } catch (const ErrorFtps &e) {
        registrar(QStringLiteral("Ocurrió un error (00):\n") + e.mensaje());
        fallida = true;
    }
    // The count is checked even after a failure above, so both errors can be logged before
    // returning.
    if (ClienteFtps::contarArchivos(listado) != 2) {
        registrar(QStringLiteral("Ocurrió un error (01):"));
        registrar(QStringLiteral("Error archivos disponibles"));
        fallida = true;
    }
    if (fallida || !descargar(ftp, carpetaServidor))
        return Resultado::Fallida;

    // The live database is settled before the swap keeps it, so the kept copy is whole without its
    // journal.
    consolidarBase(ruta(QStringLiteral("tenvora.db")));
    SistemaArchivos real;
    // The options may supply their own SistemaArchivos; otherwise the local one is used, which
    // lives until this function returns, past every use of reemplazo.
    ReemplazoArchivos reemplazo(m_opciones.archivos ? *m_opciones.archivos : real, m_opciones.carpeta, m_opciones.ahora);
    const ReemplazoArchivos::Resultado cambio = reemplazo.reemplazar();
    if (!cambio.hecho) {
        registrar(cambio.error);
        return Resultado::Fallida;
    }
    registrar(QStringLiteral("Reemplazo terminado."));
    registrar(kSeparador);

    // Server cleanup deletes the downloaded copies first, then removes the code's folder from its
    // parent folder.
    bool servidorLimpio = true;
    try {
        ftp.ordenes(carpetaServidor, {QStringLiteral("DELE ") + kDescargaBase, QStringLiteral("DELE ") + kDescargaIni});
        ftp.ordenes(kCarpetaServidor, {QStringLiteral("RMD ") + codigo});
    } catch (const ErrorFtps &e) {
        registrar(QStringLiteral("Ocurrió un error inesperado. \n") + e.mensaje());
        servidorLimpio = false;
    }

    // The restored database is brought up to date even when the server kept its copies.
    registrar(QStringLiteral("Actualizando base de datos."));
    // Needs an executable updater path; it is started with -silent in the office folder and is not
    // waited for.
    const bool actualizado = QFileInfo(m_opciones.actualizador).isExecutable() &&
                             m_opciones.iniciar(m_opciones.actualizador, {QStringLiteral("-silent")}, m_opciones.carpeta);
    if (!actualizado)
        registrar(QStringLiteral("No se puede ejecutar la actualización sobre la base de datos."));
    // Files replaced but server copies left behind still count as Fallida, although the update was
    // attempted.
    if (!servidorLimpio)
        return Resultado::Fallida;
    registrar(QStringLiteral("Proceso COMPLETO."));
    registrar(kSeparador);
    // Completa only when the updater started; otherwise the restore stands, and
    // CompletaSinActualizar tells the caller the update did not run.
    return actualizado ? Resultado::Completa : Resultado::CompletaSinActualizar;
}

}  // namespace tenvora
