#pragma once

#include "core/basedatos.h"

#include <QDate>
#include <QString>
#include <QTemporaryDir>

#include <ctime>

namespace tenvora::bench {

// A believable office for benchmarks: people, properties, contracts with
// their rent schedules and terms, recurring services, and years of monthly
// settlements up to a reference day (most months paid in one row, some in
// several, some partly paid or unpaid, the last months of some contracts
// still unsettled), with the month's items and tax bills. The same options
// always give the same office.
struct OpcionesOficinaSintetica {
    int contratos = 5000;
    QDate hoy = QDate(2025, 6, 15);  // the last month settled is this one's
    quint32 semilla = 20250615;
};

struct ResumenOficinaSintetica {
    int contratos = 0;
    int liquidaciones = 0;
    int items = 0;
    int servicios = 0;
    int tasas = 0;
};

// Fills an open database that has the current schema and no business rows,
// with prepared statements in one transaction.
ResumenOficinaSintetica GenerarOficinaSintetica(BaseDatos &db, const OpcionesOficinaSintetica &opciones = {});

// Creates carpeta/tenvora.db with the current schema
// and fills it. An existing tenvora.db there is replaced.
ResumenOficinaSintetica CrearOficinaSintetica(const QString &carpeta, const OpcionesOficinaSintetica &opciones = {});

// Puts a synthetic office's tenvora.db in carpeta: a copy of origen's when
// origen is not empty (generating takes minutes), else a new one.
void PrepararOficinaSintetica(const QString &origen, const QString &carpeta);

// Takes "--oficina-sintetica <carpeta>" out of a benchmark program's
// arguments, so Google Benchmark does not see it; empty when absent.
// The office it names is the one OficinaCopiada copies.
QString TomarArgumentoOficinaSintetica(int &argc, char **argv);

// The office most benchmarks run on: a copy of the --oficina-sintetica
// office (or a new synthetic office) in a temporary folder, opened, with
// today fixed at the office's day; made once per program, on first use.
class OficinaCopiada {
public:
    static OficinaCopiada &la();

    QString carpeta() const { return m_carpeta.path(); }
    QString archivo() const;
    BaseDatos &db() { return m_db; }

private:
    OficinaCopiada();
    QTemporaryDir m_carpeta;
    BaseDatos m_db;
};

// Processor time of this process in ms: on a shared machine it is what an
// idle one would take as real time (SQLite runs in this thread), so the
// benchmarks' ratios are taken from it.
inline double MsProcesador()
{
    return 1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

}  // namespace tenvora::bench
