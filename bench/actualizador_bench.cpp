// One update run on an office file with 300,000 settlements that have no due
// date yet: the file of an office that used the program for years before due
// dates were stored.
#include "core/basedatos.h"
#include "core/esquema.h"
#include "updater/actualizadorbasedatos.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <stdexcept>

namespace {

using namespace tenvora;

constexpr int kContratos = 3000;
constexpr int kLiquidacionesPorContrato = 100;  // 300,000 settlements

void ejecutarPreparada(QSqlQuery &query)
{
    if (!query.exec())
        throw std::runtime_error("no se pudo generar la base de prueba");
}

// Contracts starting on every day of the month with due days 1 to 28 and
// 30/31, so that every branch of the due-date rule is taken; each with its
// settlements month after month from its start.
void generarContratosYLiquidaciones(BaseDatos &db, bool conDiaVencimiento)
{
    Transaccion transaccion(db);
    QSqlQuery contrato(db.conexion());
    contrato.prepare(conDiaVencimiento
                         ? QStringLiteral("INSERT INTO contratos (id, fecha_comienzo, fecha_vencimiento, "
                                          "dia_vencimiento_pago) VALUES (:id, :comienzo, :fin, :dia)")
                         : QStringLiteral("INSERT INTO contratos (id, fecha_comienzo, fecha_vencimiento) "
                                          "VALUES (:id, :comienzo, :fin)"));
    QSqlQuery liquidacion(db.conexion());
    liquidacion.prepare(QStringLiteral("INSERT INTO liquidaciones (idcontrato, cuota, monto_alquiler, mes_pago, "
                                       "fecha_alta, fecha_modificacion, notas) "
                                       "VALUES (:contrato, :cuota, :monto, :mes, :alta, :alta, '')"));
    for (int c = 1; c <= kContratos; ++c) {
        const int anio = 2010 + c % 5;
        const int mesInicio = 1 + c % 12;
        const int diaInicio = 1 + c % 28;
        contrato.bindValue(QStringLiteral(":id"), c);
        contrato.bindValue(QStringLiteral(":comienzo"),
                           QStringLiteral("%1%2%3").arg(anio).arg(mesInicio, 2, 10, QLatin1Char('0')).arg(diaInicio, 2, 10, QLatin1Char('0')));
        contrato.bindValue(QStringLiteral(":fin"), QStringLiteral("%1%2%3").arg(anio + 9).arg(mesInicio, 2, 10, QLatin1Char('0')).arg(diaInicio, 2, 10, QLatin1Char('0')));
        if (conDiaVencimiento)
            contrato.bindValue(QStringLiteral(":dia"), QString::number(c % 31 + 1));
        ejecutarPreparada(contrato);
        for (int k = 0; k < kLiquidacionesPorContrato; ++k) {
            const int meses = (mesInicio - 1) + k;
            const QString mes = QStringLiteral("%1%2").arg(anio + meses / 12).arg(meses % 12 + 1, 2, 10, QLatin1Char('0'));
            liquidacion.bindValue(QStringLiteral(":contrato"), c);
            liquidacion.bindValue(QStringLiteral(":cuota"), k + 1);
            liquidacion.bindValue(QStringLiteral(":monto"), 50000 + c);
            liquidacion.bindValue(QStringLiteral(":mes"), mes);
            liquidacion.bindValue(QStringLiteral(":alta"), mes + QStringLiteral("01"));
            ejecutarPreparada(liquidacion);
        }
    }
}

class BaseGenerada {
public:
    // conEsquemaActual: the file already has every table and column, only the
    // due dates are missing; otherwise it holds only the initial tables.
    explicit BaseGenerada(bool conEsquemaActual)
    {
        BaseDatos db;
        db.abrirSQLite(modelo(), {.esperaBloqueoMs = 30000, .crearSiFalta = true});
        Esquema::crearTablasIniciales(db);
        if (conEsquemaActual)
            ActualizadorBaseDatos(db, ini()).ejecutar();
        generarContratosYLiquidaciones(db, conEsquemaActual);
    }

    QString modelo() const { return m_carpeta.filePath(QStringLiteral("modelo.db")); }
    QString copia() const { return m_carpeta.filePath(QStringLiteral("tenvora.db")); }
    QString ini() const { return m_carpeta.filePath(QStringLiteral("tenvora.ini")); }

private:
    QTemporaryDir m_carpeta;
};

void correrActualizacion(benchmark::State &estado, const BaseGenerada &base)
{
    for (auto _ : estado) {
        estado.PauseTiming();
        QFile::remove(base.copia());
        QFile::copy(base.modelo(), base.copia());
        {
            BaseDatos db;
            db.abrirSQLite(base.copia(), {});
            estado.ResumeTiming();
            ActualizadorBaseDatos(db, base.ini()).ejecutar();
            estado.PauseTiming();
        }
        estado.ResumeTiming();
    }
    estado.counters["liquidaciones"] = kContratos * kLiquidacionesPorContrato;
}

// The whole run on the oldest file: every column added, fees, notes and due dates filled.
void BM_ActualizarArchivoInicial(benchmark::State &estado)
{
    static const BaseGenerada base(false);
    correrActualizacion(estado, base);
}

// A current file whose settlements lack only their due date.
void BM_CompletarVencimientos(benchmark::State &estado)
{
    static const BaseGenerada base(true);
    correrActualizacion(estado, base);
}

BENCHMARK(BM_ActualizarArchivoInicial)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CompletarVencimientos)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
