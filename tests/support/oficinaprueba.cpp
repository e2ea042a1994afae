#include "support/oficinaprueba.h"

#include "core/esquema.h"
#include "updater/actualizadorbasedatos.h"

namespace tenvora::prueba {

OficinaPrueba::OficinaPrueba(Base base) : m_homeAnterior(qgetenv("TENVORA_HOME"))
{
    qputenv("TENVORA_HOME", m_carpeta.path().toUtf8());
    if (base == Base::Ninguna)
        return;
    m_db.abrirSQLite(archivoBase(), {.esperaBloqueoMs = 30000, .crearSiFalta = true});
    Esquema::crearTablasIniciales(m_db);
    if (base == Base::Actual)
        ActualizadorBaseDatos(m_db).ejecutar();
}

OficinaPrueba::~OficinaPrueba()
{
    m_db.cerrar();
    qputenv("TENVORA_HOME", m_homeAnterior);
}

}  // namespace tenvora::prueba
