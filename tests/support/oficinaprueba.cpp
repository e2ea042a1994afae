/*
 * Gives each test a temporary office folder with TENVORA_HOME pointed at it, and optionally a
 * database copied from a template. plantilla builds each kind of template once per program and
 * caches its path. The constructor copies and opens that template, and the destructor closes it
 * and restores the earlier TENVORA_HOME.
 */
#include "support/oficinaprueba.h"

#include "core/esquema.h"
#include "updater/actualizadorbasedatos.h"

#include <QFile>

#include <map>

namespace tenvora::prueba {

namespace {

// Each kind of database is built once per test program and copied for every
// office: building it is hundreds of schema statements, copying is one file.
QString plantilla(OficinaPrueba::Base base)
{
    // Because these are statics, the templates outlive every office and are built on the first
    // request for their kind.
    static QTemporaryDir carpeta;
    static std::map<OficinaPrueba::Base, QString> hechas;
    if (const auto hecha = hechas.find(base); hecha != hechas.end())
        return hecha->second;

    const QString archivo =
        carpeta.filePath(base == OficinaPrueba::Base::Actual ? QStringLiteral("actual.db") : QStringLiteral("iniciales.db"));
    BaseDatos db;
    db.abrirSQLite(archivo, {.esperaBloqueoMs = 30000, .crearSiFalta = true});
    {
        Transaccion transaccion(db);
        Esquema::crearTablasIniciales(db);
        if (base == OficinaPrueba::Base::Actual)
            ActualizadorBaseDatos(db).ejecutar();
    }
    // The file is closed before its path is handed out, so each copy is taken from a file that no
    // connection has open.
    db.cerrar();
    hechas[base] = archivo;
    return archivo;
}

}  // namespace

OficinaPrueba::OficinaPrueba(Base base) : m_homeAnterior(qgetenv("TENVORA_HOME"))
{
    qputenv("TENVORA_HOME", m_carpeta.path().toUtf8());
    if (base == Base::Ninguna)
        return;
    if (!QFile::copy(plantilla(base), archivoBase()))
        throw std::runtime_error("No se pudo copiar la base de prueba");
    QFile(archivoBase()).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    m_db.abrirSQLite(archivoBase(), {.esperaBloqueoMs = 30000, .crearSiFalta = false});
}

OficinaPrueba::~OficinaPrueba()
{
    // The database is closed here, before the m_carpeta member deletes the folder once this body
    // ends.
    m_db.cerrar();
    qputenv("TENVORA_HOME", m_homeAnterior);
}

}  // namespace tenvora::prueba
