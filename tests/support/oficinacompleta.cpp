/*
 * Copies the initial-tables template, then runs the updater on it with this office's tenvora.ini
 * path.
 */
#include "support/oficinacompleta.h"

#include "updater/actualizadorbasedatos.h"

namespace tenvora::prueba {

OficinaCompleta::OficinaCompleta() : OficinaPrueba(Base::TablasIniciales)
{
    ActualizadorBaseDatos(db(), ruta(QStringLiteral("tenvora.ini"))).ejecutar();
}

}  // namespace tenvora::prueba
