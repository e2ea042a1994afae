#include "cli/oficinanueva.h"

#include "cli/tenvoracli.h"
#include "core/archivoini.h"
#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/dmodule1.h"
#include "core/esquema.h"
#include "core/oficina.h"
#include "updater/actualizadorbasedatos.h"

#include <QFile>

namespace tenvora {

namespace {

void construirBase(const QString &archivo, bool conDemo)
{
    {
        BaseDatos db;
        db.abrirSQLite(archivo, {.esperaBloqueoMs = 30000, .crearSiFalta = true});
        // One commit for the whole schema: the file is new and nobody else reads it.
        Transaccion transaccion(db);
        Esquema::crearTablasIniciales(db);
        ActualizadorBaseDatos(db).ejecutar();
    }
    if (!conDemo)
        return;
    // The demo goes through the records layer, which works on the data module.
    TDModule1 modulo;
    QString error;
    if (!modulo.abrirArchivo(archivo, &error))
        throw ErrorRechazo(error);
    cargarOficinaDemo(modulo);
    emitirRecibosDemo(modulo);
}

}  // namespace

QJsonObject crearOficina(bool conDemo)
{
    const QString base = Oficina::archivoBase();
    if (QFile::exists(base))
        throw ErrorRechazo(QStringLiteral("Ya existe una base de datos en la oficina (%1). No se modificó nada.").arg(base));

    // The demo's receipts read the office's settings, so the ini comes first.
    const ArchivoIni ini(Oficina::archivoIni());
    if (!QFile::exists(ini.ruta()))
        ini.escribirTexto(QStringLiteral("DB"), QStringLiteral("Path"), QString());
    if (conDemo)
        configurarRecibosDemo(ConfiguracionLocal(ini.ruta()));

    const QString enConstruccion = base + QStringLiteral(".nueva");
    QFile::remove(enConstruccion);
    try {
        construirBase(enConstruccion, conDemo);
    } catch (...) {
        QFile::remove(enConstruccion);
        throw;
    }
    if (!QFile::rename(enConstruccion, base)) {
        QFile::remove(enConstruccion);
        throw ErrorRechazo(QStringLiteral("No es posible crear la base de datos de la oficina (%1).").arg(base));
    }

    return QJsonObject{{QStringLiteral("oficina"), Oficina::carpeta()},
                       {QStringLiteral("base"), base},
                       {QStringLiteral("ini"), ini.ruta()},
                       {QStringLiteral("demo"), conDemo}};
}

}  // namespace tenvora
