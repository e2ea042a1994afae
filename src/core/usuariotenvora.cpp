/*
 * Reads the users with no retirement date, a null or empty fecha_baja, in id order through
 * BaseDatos::recorrer with no bound values, one TUsuarioTenvora per row.
 */
#include "core/usuariotenvora.h"

#include "core/basedatos.h"

namespace tenvora {

std::vector<TUsuarioTenvora> ObtenerListaUsuariosTenvora(BaseDatos &db)
{
    std::vector<TUsuarioTenvora> usuarios;
    db.recorrer(QStringLiteral("SELECT id, usuario FROM usuarios WHERE fecha_baja IS NULL OR fecha_baja = ''"
                               " ORDER BY id"),
                {}, [&usuarios](const QSqlQuery &q) {
                    usuarios.push_back({q.value(0).toLongLong(), q.value(1).toString()});
                });
    return usuarios;
}

}  // namespace tenvora
