#include "support/oficinaprueba.h"

#include "core/esquema.h"

namespace tenvora::prueba {

OficinaPrueba::OficinaPrueba(Base base) : m_homeAnterior(qgetenv("TENVORA_HOME"))
{
    qputenv("TENVORA_HOME", m_carpeta.path().toUtf8());
    if (base == Base::Ninguna)
        return;
    m_db.abrirSQLite(archivoBase(), {.esperaBloqueoMs = 30000, .crearSiFalta = true});
    Esquema::crearTablasIniciales(m_db);
}

OficinaPrueba::~OficinaPrueba()
{
    m_db.cerrar();
    qputenv("TENVORA_HOME", m_homeAnterior);
}

}  // namespace tenvora::prueba
