/*
 * Registers the command-line commands for signing in, adding and removing users, the single
 * password, the action history and the local settings. Each command first parses and checks its
 * arguments, then runs on a freshly opened data module through conModulo, and returns a JSON value
 * as its reply. Passwords never come from the arguments: they are read from standard input with
 * leerLineaEntrada, only once the module is open. The history command is the only one that streams
 * its rows instead of returning one object.
 */
#include "cli/tenvoracli.h"

#include "cli/enlaoficina.h"
#include "core/configuracionlocal.h"
#include "shell/configuraciongeneral.h"
#include "shell/historialacciones.h"
#include "shell/ingreso.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tenvora {

namespace {

// The kind of sign-in comes from the office itself. The reply takes the user name and id from the
// module after the check.
QJsonObject login(TDModule1 &modulo, const std::optional<QString> &usuario)
{
    Ingreso ingreso(modulo);
    const Ingreso::Tipo tipo = ingreso.tipoRequerido();
    // The --usuario flag must agree with the office's mode. It is required when the office has
    // users and refused when it does not.
    if (tipo == Ingreso::Tipo::Usuario && !usuario)
        throw ErrorUso(QStringLiteral("La oficina tiene usuarios: indique --usuario."));
    if (tipo != Ingreso::Tipo::Usuario && usuario)
        throw ErrorUso(QStringLiteral("La oficina no tiene usuarios: el ingreso es con la clave única, sin --usuario."));
    // With Tipo::Ninguno nothing is read from standard input, and signing in always succeeds.
    if (tipo != Ingreso::Tipo::Ninguno) {
        const QString clave = leerLineaEntrada();
        const bool valido =
            tipo == Ingreso::Tipo::Usuario ? ingreso.ingresarUsuario(*usuario, clave) : ingreso.ingresarClaveUnica(clave);
        // A wrong name and a wrong password both give the same kErrorDatos message.
        if (!valido)
            throw ErrorRechazo(Ingreso::kErrorDatos);
    }
    return {{QStringLiteral("usuario"), modulo.UsuarioSistema}, {QStringLiteral("idusuario"), modulo.IDUsuarioSistema}};
}

// With blanquear nothing is read, and two empty strings go to cambiarClaveUnica. The message below
// shows that an empty pair is how clearing is asked for.
QJsonObject claveUnica(TDModule1 &modulo, bool blanquear)
{
    Ingreso ingreso(modulo);
    AvisadorLinea avisos;
    QString nueva;
    QString repetida;
    if (!blanquear) {
        nueva = leerLineaEntrada();
        repetida = leerLineaEntrada();
        // Only a pair that is all empty is refused here. A mismatch, or one empty line, is left to
        // cambiarClaveUnica, whose messages collect in avisos.
        if (nueva.isEmpty() && repetida.isEmpty())
            throw ErrorRechazo(QStringLiteral("La clave está vacía: para dejar el sistema sin clave use --blanquear."));
    }
    const Ingreso::Cambio cambio = ingreso.cambiarClaveUnica(nueva, repetida, avisos);
    // Any other result counts as a refusal, and the first collected message becomes the error.
    // value(0) gives an empty string if nothing was recorded.
    if (cambio != Ingreso::Cambio::Blanqueada && cambio != Ingreso::Cambio::Cambiada)
        throw ErrorRechazo(avisos.avisos.value(0));
    return {{QStringLiteral("clave"), cambio == Ingreso::Cambio::Blanqueada ? QStringLiteral("blanqueada")
                                                                            : QStringLiteral("cambiada")}};
}

QJsonObject filaHistorial(const FilaHistorial &f)
{
    return {{QStringLiteral("fecha"), f.fecha},
            {QStringLiteral("hora"), f.hora},
            {QStringLiteral("accion"), f.accion},
            {QStringLiteral("contrato"), f.contrato},
            {QStringLiteral("pc"), f.pc}};
}

// The settings as the dialog loads them, secrets left out; or one written
// the way "Aceptar" writes it, then read back.
QJsonObject configuracion(TDModule1 &modulo, const QStringList &argumentos)
{
    const ConfiguracionLocal ini;
    // The write happens before the load, so the value returned is the one read back. For example,
    // "configuracion clave valor" writes and then reports that single key.
    if (argumentos.size() == 2)
        ModeloConfiguracion::escribirUno(modulo, ini, argumentos[0], argumentos[1]);
    ModeloConfiguracion modelo(modulo, ini);
    modelo.cargar();
    QJsonObject ajustes;
    for (const AjusteConfiguracion &a : ModeloConfiguracion::ajustes())
        if (!a.secreto && (argumentos.isEmpty() || a.clave == ModeloConfiguracion::ajuste(argumentos[0])->clave))
            ajustes.insert(a.clave, modelo.valor(a.clave));
    return ajustes;
}

}  // namespace

void registrarComandosUsuarios(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("login"), QStringLiteral("login [--usuario nombre]   (la clave en la entrada estándar)"),
                [](QStringList argumentos) {
                    // Presence is checked before tomarValor, which takes the option out of the
                    // list that sinArgumentosRestantes then inspects.
                    const bool conUsuario = argumentos.contains(QStringLiteral("--usuario"));
                    const QString nombre = tomarValor(argumentos, QStringLiteral("--usuario"));
                    sinArgumentosRestantes(argumentos);
                    // This tells an absent flag apart from "--usuario" given with an empty name,
                    // which login treats differently.
                    const std::optional<QString> usuario = conUsuario ? std::optional<QString>(nombre) : std::nullopt;
                    return conModulo([&](TDModule1 &modulo) { return login(modulo, usuario); });
                });
    cli.agregar(QStringLiteral("usuario-nuevo"),
                QStringLiteral("usuario-nuevo <nombre>   (la clave en la entrada estándar)"), [](QStringList argumentos) {
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("usuario-nuevo necesita el nombre del usuario."));
                    const QString nombre = argumentos[0];
                    return conModulo([&](TDModule1 &modulo) {
                        // Reading inside conModulo means that an office that fails to open
                        // consumes nothing from standard input.
                        const QString clave = leerLineaEntrada();
                        return QJsonObject{{QStringLiteral("idusuario"), Ingreso(modulo).agregarUsuario(nombre, clave)}};
                    });
                });
    cli.agregar(QStringLiteral("usuario-baja"), QStringLiteral("usuario-baja <nombre>"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("usuario-baja necesita el nombre del usuario."));
        const QString nombre = argumentos[0];
        return conModulo([&](TDModule1 &modulo) {
            return QJsonObject{{QStringLiteral("idusuario"), Ingreso(modulo).darDeBajaUsuario(nombre)}};
        });
    });
    cli.agregar(QStringLiteral("clave-unica"),
                QStringLiteral("clave-unica [--blanquear]   (la clave dos veces en la entrada estándar)"),
                [](QStringList argumentos) {
                    // The remaining text after the known options must be empty, or the command is
                    // wrong usage.
                    const bool blanquear = tomarOpcion(argumentos, QStringLiteral("--blanquear"));
                    sinArgumentosRestantes(argumentos);
                    return conModulo([&](TDModule1 &modulo) { return claveUnica(modulo, blanquear); });
                });
    cli.agregar(QStringLiteral("historial"), QStringLiteral("historial [--accion T] [--contrato T] [--limite N]"),
                [](QStringList argumentos) {
                    const QString accion = tomarValor(argumentos, QStringLiteral("--accion"));
                    const QString contrato = tomarValor(argumentos, QStringLiteral("--contrato"));
                    // Without --limite the default limit applies. With it, limiteDe turns the text
                    // into the optional limit.
                    const bool conLimite = argumentos.contains(QStringLiteral("--limite"));
                    const QString limite = tomarValor(argumentos, QStringLiteral("--limite"));
                    sinArgumentosRestantes(argumentos);
                    const std::optional<int> n = conLimite ? HistorialAcciones::limiteDe(limite)
                                                           : HistorialAcciones::kLimitePorDefecto;
                    // The filters are captured by copy because the emitting lambda is called later
                    // by RespuestaCli. Rows go out one by one through emitir, and the value
                    // enLaOficina returns is discarded.
                    return RespuestaCli::lista([=](const RespuestaCli::Emitir &emitir) {
                        enLaOficina([&](BaseDatos &db) {
                            for (const FilaHistorial &f : HistorialAcciones::listar(db, accion, contrato, n))
                                emitir(filaHistorial(f));
                            return QJsonValue();
                        });
                    });
                });
    cli.agregar(QStringLiteral("configuracion"), QStringLiteral("configuracion [<clave> <valor>]"),
                [](QStringList argumentos) {
                    // A single argument is refused: a key without a value has no meaning here.
                    if (argumentos.size() != 0 && argumentos.size() != 2)
                        throw ErrorUso(QStringLiteral("configuracion se usa sin argumentos o con la clave y su valor."));
                    return conModulo([&](TDModule1 &modulo) { return configuracion(modulo, argumentos); });
                });
}

}  // namespace tenvora
