/*
 * Registers crear-oficina, which passes the --demo flag to crearOficina once no other argument
 * remains and returns its result as JSON.
 */
#include "cli/oficinanueva.h"
#include "cli/tenvoracli.h"

namespace tenvora {

void registrarComandosOficina(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("crear-oficina"), QStringLiteral("crear-oficina [--demo]"), [](QStringList argumentos) {
        const bool demo = tomarOpcion(argumentos, QStringLiteral("--demo"));
        sinArgumentosRestantes(argumentos);
        return QJsonValue(crearOficina(demo));
    });
}

}  // namespace tenvora
