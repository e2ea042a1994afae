/*
 * Registers sincronizar, which runs a synchronization with the server inside conModulo and reports
 * its counts as JSON. Parameters come from the local configuration and the office's database,
 * tagged with the command-line origin and the application version, and progress lines go to
 * standard error. A failed connection test stops before the run, and any exception from the run
 * becomes a refusal worded by Sincronizacion::textoError.
 */
#include "cli/enlaoficina.h"
#include "core/configuracionlocal.h"
#include "indexation/serieindices.h"
#include "shell/sesionprincipal.h"
#include "online/sincronizacion.h"

#include <QJsonObject>
#include <QTextStream>

#include <cstdio>

namespace tenvora {

namespace {

// The origin written to the server's log row for runs from the command line.
constexpr int kTipoLineaDeComandos = 2;

QJsonObject resultado(const Sincronizacion::Resultado &r)
{
    QJsonObject indices;
    // Every series in kSeriesIndices gets a key, with 0 when the run reported none for it, so the
    // object's keys stay the same from run to run.
    for (TipoIndice tipo : kSeriesIndices) {
        const auto n = r.indices.find(tipo);
        indices.insert(Serie(tipo).sigla, n == r.indices.end() ? 0 : n->second);
    }
    return QJsonObject{{QStringLiteral("aplicadas"), r.aplicadas},
                       {QStringLiteral("contratos"), r.contratos},
                       {QStringLiteral("liquidaciones"), r.liquidaciones},
                       {QStringLiteral("tasas"), r.tasas},
                       {QStringLiteral("indices"), indices},
                       {QStringLiteral("nuevaVersion"), r.nuevaVersion ? QJsonValue(*r.nuevaVersion) : QJsonValue()}};
}

QJsonValue sincronizar()
{
    return conModulo([](TDModule1 &modulo) {
        const ConfiguracionLocal config;
        QTextStream errores(stderr);
        Sincronizacion sincronizacion(modulo,
                                      Sincronizacion::parametrosDeLaOficina(config, modulo.db(), kTipoLineaDeComandos,
                                                                            SesionPrincipal::GetAppVersion()),
                                      [&errores](const QString &linea) { errores << linea << Qt::endl; });
        // probarConexion returns a message only on failure; the synchronization starts only when
        // it returns none.
        if (const std::optional<QString> error = sincronizacion.probarConexion())
            throw ErrorRechazo(*error);
        try {
            return resultado(sincronizacion.EjecutarSincronizacion());
        } catch (const std::exception &e) {
            throw ErrorRechazo(Sincronizacion::textoError(e));
        }
    });
}

}  // namespace

void registrarComandosSincronizacion(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("sincronizar"), QStringLiteral("sincronizar"), [](QStringList argumentos) {
        sinArgumentosRestantes(argumentos);
        return RespuestaCli(sincronizar());
    });
}

}  // namespace tenvora
