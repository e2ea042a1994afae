/*
 * Registers the index commands: listing or importing an index series, finding contracts due for
 * indexation, computing or applying one contract's indexation, and a free calculation over a
 * stored series. Each command reads its options and arguments, names the series with serieDe, and
 * only then runs its work through enLaOficina, which hands it the database. The helper functions
 * turn the results of the indexation classes into JSON and raise ErrorRechazo when those classes
 * report a refusal, so the command line answers with the same reasons the classes give.
 */
#include "cli/tenvoracli.h"

#include "cli/enlaoficina.h"

#include "core/reloj.h"
#include "indexation/calculadoraindexacion.h"
#include "indexation/contratosindexables.h"
#include "indexation/importadorindices.h"
#include "indexation/modelonuevoperiodoindexado.h"
#include "indexation/serieindices.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tenvora {

namespace {

TipoIndice serieDe(const QString &texto)
{
    // Only the three series' abbreviations are recognised; any other text becomes a usage error
    // that lists them.
    const std::optional<TipoIndice> tipo = SerieDeSigla(texto);
    if (!tipo)
        throw ErrorUso(QStringLiteral("El índice debe ser ICL, CP o IPC: \"%1\".").arg(texto));
    return *tipo;
}

// An optional date bound: empty when absent.
QString fechaOpcional(QStringList &argumentos, const QString &opcion)
{
    const QString fecha = tomarValor(argumentos, opcion);
    // An absent option is allowed; present text must be a valid aaaammdd date.
    if (!fecha.isEmpty() && !fechaDeTextoAAAAMMDD(fecha).isValid())
        throw ErrorUso(QStringLiteral("%1 debe ser una fecha con el formato aaaammdd: \"%2\".").arg(opcion, fecha));
    return fecha;
}

QJsonObject importar(BaseDatos &db, TipoIndice tipo, const QString &archivo)
{
    const ImportadorIndices::Resultado r = ImportadorIndices::importar(db, tipo, archivo);
    QJsonArray distintos;
    // Each date whose stored value differs from the file's is reported with both values, next to
    // the counts of inserted and already stored dates.
    for (const ImportadorIndices::Distinto &d : r.distintos)
        distintos.append(QJsonObject{{QStringLiteral("fecha"), d.fecha},
                                     {QStringLiteral("guardado"), d.guardado},
                                     {QStringLiteral("archivo"), d.archivo}});
    return {{QStringLiteral("insertados"), r.insertados},
            {QStringLiteral("existentes"), r.existentes},
            {QStringLiteral("distintos"), distintos}};
}

QJsonArray valores(BaseDatos &db, TipoIndice tipo, const QString &desde, const QString &hasta)
{
    QJsonArray lista;
    for (const TIndice &i : ValoresGuardados(db, tipo, desde, hasta))
        lista.append(QJsonObject{{QStringLiteral("fecha"), i.fecha}, {QStringLiteral("valor"), i.valor}});
    return lista;
}

QJsonObject indexacion(BaseDatos &db, TipoIndice tipo)
{
    const ContratosParaIndexar lista = ContratosParaIndexar::buscar(db, tipo);
    QJsonArray contratos;
    // Each contract appears with its conflict flag; the totals of contracts to process and in
    // conflict come from the same search.
    for (const ContratosParaIndexar::Fila &f : lista.filas())
        contratos.append(QJsonObject{{QStringLiteral("idcontrato"), f.contrato.id}, {QStringLiteral("conflicto"), f.conflicto}});
    return {{QStringLiteral("total"), lista.total()},
            {QStringLiteral("aProcesar"), lista.aProcesar()},
            {QStringLiteral("enConflicto"), lista.enConflicto()},
            {QStringLiteral("contratos"), contratos}};
}

QJsonObject indexar(BaseDatos &db, qint64 idcontrato, bool aplicar)
{
    const std::optional<ModeloNuevoPeriodoIndexado> modelo = ModeloNuevoPeriodoIndexado::cargar(db, idcontrato);
    // Three outcomes: no such contract, a contract with no proposal and the model's reason, or a
    // proposal to show.
    if (!modelo)
        throw ErrorRechazo(QStringLiteral("No existe el contrato %1.").arg(idcontrato));
    if (!modelo->propuesta())
        throw ErrorRechazo(modelo->motivo());
    const PropuestaIndexacion &p = *modelo->propuesta();
    // Without --aplicar nothing is written and the proposal is only previewed; with it, a
    // non-empty text from AplicarIndexacion refuses the command.
    if (aplicar) {
        const QString rechazo = AplicarIndexacion(db, p);
        if (!rechazo.isEmpty())
            throw ErrorRechazo(rechazo);
    }
    // The same proposal is returned whether or not it was applied.
    return {{QStringLiteral("cuotaDesde"), p.cuotaDesde}, {QStringLiteral("cuotaHasta"), p.cuotaHasta},
            {QStringLiteral("inicio"), p.inicio},         {QStringLiteral("origen"), p.origen},
            {QStringLiteral("fin"), p.fin},               {QStringLiteral("coeficiente"), p.coeficiente},
            {QStringLiteral("monto"), p.monto},           {QStringLiteral("variacion"), p.variacion}};
}

QJsonArray calcular(BaseDatos &db, TipoIndice tipo, const CalculadoraIndexacion::Datos &datos)
{
    const CalculadoraIndexacion::Resultado r =
        CalculadoraIndexacion::calcular(*CargarSerie(db, tipo), datos, Reloj::hoy());
    if (!r.error.isEmpty())
        throw ErrorRechazo(r.error);
    QJsonArray filas;
    for (const CalculadoraIndexacion::Fila &f : r.filas)
        filas.append(QJsonObject{{QStringLiteral("periodo"), f.periodo},
                                 {QStringLiteral("fecha"), f.fecha},
                                 {QStringLiteral("variacion"), f.variacion},
                                 {QStringLiteral("monto"), f.monto.diezmilesimos() / Monto::kEscala}});
    return filas;
}

}  // namespace

void registrarComandosIndices(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("indices"),
                QStringLiteral("indices ICL|CP|IPC [--desde aaaammdd] [--hasta aaaammdd]"
                               " | indices importar ICL|CP|IPC <archivo>"),
                [](QStringList argumentos) {
                    // value(0) returns an empty text on an empty list, so a bare "indices" reaches
                    // the usage check below instead of failing here.
                    if (argumentos.value(0) == QStringLiteral("importar")) {
                        // The subcommand needs exactly three words: "importar", the series and the
                        // file.
                        if (argumentos.size() != 3)
                            throw ErrorUso(QStringLiteral("indices importar necesita el índice y el archivo."));
                        const TipoIndice tipo = serieDe(argumentos[1]);
                        const QString archivo = argumentos[2];
                        return enLaOficina([&](BaseDatos &db) { return importar(db, tipo, archivo); });
                    }
                    // Date bounds are taken before counting, so only the series may remain.
                    const QString desde = fechaOpcional(argumentos, QStringLiteral("--desde"));
                    const QString hasta = fechaOpcional(argumentos, QStringLiteral("--hasta"));
                    if (argumentos.size() != 1)
                        throw ErrorUso(QStringLiteral("indices necesita el índice: ICL, CP o IPC."));
                    const TipoIndice tipo = serieDe(argumentos[0]);
                    return enLaOficina([&](BaseDatos &db) { return valores(db, tipo, desde, hasta); });
                });
    cli.agregar(QStringLiteral("indexacion"), QStringLiteral("indexacion ICL|CP|IPC"), [](QStringList argumentos) {
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("indexacion necesita el índice: ICL, CP o IPC."));
        const TipoIndice tipo = serieDe(argumentos[0]);
        return enLaOficina([&](BaseDatos &db) { return indexacion(db, tipo); });
    });
    cli.agregar(QStringLiteral("indexar"), QStringLiteral("indexar <idcontrato> [--aplicar]"), [](QStringList argumentos) {
        // The flag is taken first so that only the contract id is left to count.
        const bool aplicar = tomarOpcion(argumentos, QStringLiteral("--aplicar"));
        if (argumentos.size() != 1)
            throw ErrorUso(QStringLiteral("indexar necesita el número de contrato."));
        const qint64 id = idContrato(argumentos[0]);
        return enLaOficina([&](BaseDatos &db) { return indexar(db, id, aplicar); });
    });
    cli.agregar(QStringLiteral("calcular"),
                QStringLiteral("calcular ICL|CP|IPC --inicio dd/mm/aaaa --monto N --frecuencia F [--mismo-dia]"
                               " [--ipc-meses-atras 1|2]"),
                [](QStringList argumentos) {
                    CalculadoraIndexacion::Datos datos;
                    // Checked before the options are taken, because afterwards the three keys are
                    // no longer in the list.
                    const bool conDatos = argumentos.contains(QStringLiteral("--inicio")) &&
                                          argumentos.contains(QStringLiteral("--monto")) &&
                                          argumentos.contains(QStringLiteral("--frecuencia"));
                    datos.inicio = tomarValor(argumentos, QStringLiteral("--inicio"));
                    datos.monto = tomarValor(argumentos, QStringLiteral("--monto"));
                    // QString::toInt turns text that is not a number into 0; the calculator
                    // decides what to do with it.
                    datos.frecuencia = tomarValor(argumentos, QStringLiteral("--frecuencia")).toInt();
                    datos.mismoDia = tomarOpcion(argumentos, QStringLiteral("--mismo-dia"));
                    const QString mesesAtras = tomarValor(argumentos, QStringLiteral("--ipc-meses-atras"));
                    // Defaults to one month back when the option is absent; non-numeric text
                    // becomes 0.
                    datos.mesesAtras = mesesAtras.isEmpty() ? 1 : mesesAtras.toInt();
                    if (argumentos.size() != 1 || !conDatos)
                        throw ErrorUso(QStringLiteral("calcular necesita el índice, --inicio, --monto y --frecuencia."));
                    const TipoIndice tipo = serieDe(argumentos[0]);
                    return enLaOficina([&](BaseDatos &db) { return calcular(db, tipo, datos); });
                });
}

}  // namespace tenvora
