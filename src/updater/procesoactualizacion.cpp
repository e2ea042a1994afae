#include "updater/procesoactualizacion.h"

#include "core/basedatos.h"
#include "core/oficina.h"
#include "updater/actualizadorbasedatos.h"

#include <QFileInfo>

#include <exception>

namespace tenvora {

namespace {

QString lineaError()
{
    return QStringLiteral("ERROR en la actualización.");
}

// The file is there but nothing could be done to it, and nothing was: the
// detail goes to the log, the message to the user unless the run is silent.
ProcesoActualizacion::Resultado sinCambios(SalidaActualizacion &salida, const QString &detalle, const QString &mensaje,
                                           bool silencioso)
{
    salida.registrar(lineaError());
    salida.registrar(detalle);
    salida.avisar(SalidaActualizacion::Tipo::Error, mensaje, !silencioso);
    return ProcesoActualizacion::SinConexion;
}

}  // namespace

bool ProcesoActualizacion::esSilencioso(const QStringList &argumentos)
{
    return !argumentos.isEmpty() && argumentos.first() == QLatin1String("-silent");
}

QString ProcesoActualizacion::mensajeSinArchivo()
{
    return QStringLiteral("ERROR: No se ha encontrado el archivo tenvora.db.\nNo hay archivo para actualizar.");
}

QString ProcesoActualizacion::mensajeSinConexion()
{
    return QStringLiteral("ERROR: Archivo tenvora.db encontrado, error en la conexión.");
}

QString ProcesoActualizacion::mensajeBaseAjena()
{
    return QStringLiteral("ERROR: El archivo tenvora.db no es una base de datos de Tenvora o está dañado.\n"
                          "No se modificó nada.");
}

QString ProcesoActualizacion::mensajeExito()
{
    return QStringLiteral("Actualización realizada con éxito!");
}

ProcesoActualizacion::Resultado ProcesoActualizacion::ejecutar(bool silencioso, SalidaActualizacion &salida)
{
    QString error;
    if (!Oficina::entrar(&error)) {
        salida.avisar(SalidaActualizacion::Tipo::Error, error, !silencioso);
        return SinCarpeta;
    }

    // The file tested is the file opened; a missing one is never created.
    const QString archivo = Oficina::archivoBase();
    if (!QFileInfo::exists(archivo)) {
        salida.avisar(SalidaActualizacion::Tipo::Error, mensajeSinArchivo(), !silencioso);
        return SinArchivo;
    }

    BaseDatos db;
    try {
        db.abrirSQLite(archivo, {.esperaBloqueoMs = 30000, .crearSiFalta = false});
    } catch (const ErrorSql &e) {
        return sinCambios(salida, e.mensaje(), mensajeSinConexion(), silencioso);
    }

    try {
        ActualizadorBaseDatos(db).ejecutar([&salida](const QString &linea) { salida.registrar(linea); });
    } catch (const ErrorBaseAjena &e) {
        return sinCambios(salida, e.detalle(), mensajeBaseAjena(), silencioso);
    } catch (const std::exception &e) {
        // A failed statement is always reported, silent or not: the caller
        // would otherwise take a half-updated file for a current one.
        salida.registrar(lineaError());
        salida.avisar(SalidaActualizacion::Tipo::Error, QString::fromUtf8(e.what()), true);
        return ErrorSentencia;
    }
    salida.avisar(SalidaActualizacion::Tipo::Informacion, mensajeExito(), !silencioso);
    return Exito;
}

}  // namespace tenvora
