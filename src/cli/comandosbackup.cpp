/*
 * Registers the "backup" command-line command. It runs local or online backups of the office
 * database through Respaldo, with an AvisadorLinea that collects messages instead of showing them.
 * No hooks are passed, so there is no folder prompt, status or progress. When a backup does not
 * happen, the collected messages become an ErrorRechazo.
 */
#include "backup/respaldo.h"
#include "cli/enlaoficina.h"
#include "core/configuracionlocal.h"

#include <QJsonObject>

namespace tenvora {

namespace {

// What the backup said when it did not happen, as the command's refusal.
[[noreturn]] void rechazar(const AvisadorLinea &avisos)
{
    // Messages are joined one per line, in the order they were given.
    throw ErrorRechazo(avisos.avisos.join(QLatin1Char('\n')));
}

QJsonValue backupLocal(const QString &carpetaPedida)
{
    return conModulo([&carpetaPedida](TDModule1 &modulo) {
        const ConfiguracionLocal config;
        // --carpeta takes precedence over PathAutoBackup. Because the folder is never empty here,
        // HacerBackup neither asks for one nor reports success.
        const QString carpeta = carpetaPedida.isEmpty() ? config.texto(claveini::PathAutoBackup) : carpetaPedida;
        if (carpeta.trimmed().isEmpty())
            throw ErrorRechazo(QStringLiteral("Indique la carpeta del backup con --carpeta o en PathAutoBackup "
                                              "(sección Misc de tenvora.ini)."));
        AvisadorLinea avisos;
        const Respaldo::ResultadoLocal r = Respaldo(modulo, config, Oficina::carpeta(), avisos, {}).HacerBackup(carpeta);
        if (!r.hecho)
            rechazar(avisos);
        return QJsonObject{{QStringLiteral("base"), r.base}, {QStringLiteral("ini"), r.ini}};
    });
}

QJsonValue backupOnline(bool conRecibos)
{
    return conModulo([conRecibos](TDModule1 &modulo) {
        const ConfiguracionLocal config;
        AvisadorLinea avisos;
        const Respaldo::ResultadoOnline r = Respaldo(modulo, config, Oficina::carpeta(), avisos, {})
                                                .HacerBackupOnline(conRecibos ? std::optional<bool>(true) : std::nullopt);
        if (!r.subido)
            rechazar(avisos);
        return QJsonObject{{QStringLiteral("archivo"), r.archivo}, {QStringLiteral("entradas"), r.entradas}};
    });
}

}  // namespace

void registrarComandosBackup(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("backup"), QStringLiteral("backup local [--carpeta D] | backup online [--con-recibos]"),
                [](QStringList argumentos) {
        // The first argument selects local or online; the remaining arguments are that
        // subcommand's options, and none may be left unused.
        const QString tipo = argumentos.isEmpty() ? QString() : argumentos.takeFirst();
        if (tipo == QLatin1String("local")) {
            const QString carpeta = tomarValor(argumentos, QStringLiteral("--carpeta"));
            sinArgumentosRestantes(argumentos);
            return RespuestaCli(backupLocal(carpeta));
        }
        if (tipo == QLatin1String("online")) {
            const bool conRecibos = tomarOpcion(argumentos, QStringLiteral("--con-recibos"));
            sinArgumentosRestantes(argumentos);
            return RespuestaCli(backupOnline(conRecibos));
        }
        throw ErrorUso(QStringLiteral("backup: indique local u online."));
    });
}

}  // namespace tenvora
