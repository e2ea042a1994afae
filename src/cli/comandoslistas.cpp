/*
 * Turns the contratos command's options into a contract filter, runs the contract list's search
 * with it and returns each matching row as a JSON object keyed by the list's column titles.
 * filtroDe reads every option before the command checks for leftover words, and the search runs
 * inside enLaOficina, which supplies the database. Options left out fall back to the first word of
 * each choice and to the current month.
 */
#include "cli/tenvoracli.h"

#include "cli/enlaoficina.h"
#include "core/fechas.h"
#include "shell/listacontratos.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tenvora {

namespace {

// A choice among fixed words; absent gives the first.
template <typename Valor>
Valor opcion(QStringList &argumentos, const QString &nombre, const std::vector<std::pair<QString, Valor>> &valores)
{
    const QString texto = tomarValor(argumentos, nombre);
    if (texto.isEmpty())
        return valores.front().second;
    QStringList nombres;
    for (const auto &[palabra, valor] : valores) {
        if (palabra.compare(texto, Qt::CaseInsensitive) == 0)
            return valor;
        nombres << palabra;
    }
    // An unknown word is a usage error listing every choice, e.g. "--indices X" reports
    // Indistinto|ICL|CasaPropia|IPC|Ninguno.
    throw ErrorUso(QStringLiteral("%1 debe ser %2: \"%3\".").arg(nombre, nombres.join(QStringLiteral("|")), texto));
}

FiltroContratos filtroDe(QStringList &argumentos)
{
    FiltroContratos f;
    f.texto = tomarValor(argumentos, QStringLiteral("--texto"));
    f.condicion = opcion<CondicionContratos>(argumentos, QStringLiteral("--condicion"),
                                             {{QStringLiteral("Activos"), CondicionContratos::Activos},
                                              {QStringLiteral("Inactivos"), CondicionContratos::Inactivos},
                                              {QStringLiteral("Todos"), CondicionContratos::Todos}});
    f.estado = opcion<EstadoPagoFiltro>(argumentos, QStringLiteral("--estado"),
                                        {{QStringLiteral("Todos"), EstadoPagoFiltro::Todos},
                                         {QStringLiteral("Cobrados"), EstadoPagoFiltro::Cobrados},
                                         {QStringLiteral("Deudores"), EstadoPagoFiltro::Deudores},
                                         {QStringLiteral("Morosos"), EstadoPagoFiltro::Morosos}});
    f.indices = opcion<IndicesFiltro>(argumentos, QStringLiteral("--indices"),
                                      {{QStringLiteral("Indistinto"), IndicesFiltro::Indistinto},
                                       {QStringLiteral("ICL"), IndicesFiltro::ICL},
                                       {QStringLiteral("CasaPropia"), IndicesFiltro::CasaPropia},
                                       {QStringLiteral("IPC"), IndicesFiltro::IPC},
                                       {QStringLiteral("Ninguno"), IndicesFiltro::Ninguno}});
    f.periodo = tomarValor(argumentos, QStringLiteral("--periodo"));
    // No --periodo means the period of today's date; a given one goes through periodoArgumento,
    // which decides the accepted form.
    f.periodo = f.periodo.isEmpty() ? PeriodoDeFecha(FechaHoy()) : periodoArgumento(f.periodo);
    return f;
}

QJsonArray contratos(BaseDatos &db, const FiltroContratos &filtro)
{
    ListaContratos lista;
    lista.cargar(db);
    const QStringList &titulos = ListaContratos::titulos();
    QJsonArray filas;
    // buscar yields indices of loaded rows that pass the filter; each row's first CantidadColumnas
    // texts pair with the titles at the same position, so both lists need at least that many
    // entries.
    for (const int i : lista.buscar(db, filtro)) {
        const QStringList &textos = lista.fila(i).textos;
        QJsonObject fila;
        for (int c = 0; c < ListaContratos::CantidadColumnas; ++c)
            fila.insert(titulos[c], textos[c]);
        filas.append(fila);
    }
    return filas;
}

}  // namespace

void registrarComandosListas(TenvoraCli &cli)
{
    cli.agregar(QStringLiteral("contratos"),
                QStringLiteral("contratos [--texto T] [--condicion Activos|Inactivos|Todos]"
                               " [--estado Todos|Cobrados|Deudores|Morosos] [--periodo aaaamm]"
                               " [--indices Indistinto|ICL|CasaPropia|IPC|Ninguno]"),
                [](QStringList argumentos) {
                    // The filter is read first so that sinArgumentosRestantes sees only words no
                    // option took; the database work runs after every argument check.
                    const FiltroContratos filtro = filtroDe(argumentos);
                    sinArgumentosRestantes(argumentos);
                    return enLaOficina([&](BaseDatos &db) { return contratos(db, filtro); });
                });
}

}  // namespace tenvora
