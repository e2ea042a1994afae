#pragma once

#include "core/fechas.h"
#include "core/impuestos.h"
#include "records/cargacontratos.h"
#include "settlements/totalesserviciosfijos.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <unordered_map>
#include <vector>

namespace tenvora {

class TDModule1;

// "Generar Liquidaciones" without its window: for one month P, the open
// settlement row of every contract running in P that still owes the month
// and has no open row for it. Contracts, their schedules, their fixed
// services and the tax names are read once; then each contract is one step,
// written in its own transaction (row, items, bills, renumbering), so a
// failure never leaves a row without its items and the contracts done
// before it keep theirs. The window runs the steps one by one between
// repaints; tenvora-cli runs them all.
class GeneracionLiquidaciones {
public:
    static inline const QString kTitulo = QStringLiteral("Generar Liquidaciones");
    static inline const QString kEncabezado = QStringLiteral("Generación de liquidaciones automaticas:");
    static inline const QString kTexto =
        QStringLiteral("Se generarán nuevas liquidaciones para el mes y año seleccionado, con el monto de alquiler y % "
                       "administrativo correspondiente a cada contrato al momento de iniciar este proceso.");
    // The year list: two years on each side of the current one, or, after "+",
    // as many as the reports offer.
    static constexpr int kAniosLista = 2;
    static constexpr int kAniosListaAmpliada = kAniosAlrededorRangoReporte;

    // "Generando liquidaciones automáticas para periodo " + P.
    static QString TextoHistorial(const QString &periodo);
    // The log line of a generated row: "<idcontrato> - <yyyymm>".
    static QString LineaLog(qint64 idcontrato, const QString &periodo);

    // periodo yyyymm; hoy dates the new rows. Reads the contracts running in
    // the month: started by its first day, not ending before its last, not
    // rescinded before it began.
    GeneracionLiquidaciones(TDModule1 &modulo, const QString &periodo, const QDate &hoy);

    const QString &periodo() const { return m_periodo; }
    int total() const { return static_cast<int>(m_contratos.size()); }
    int procesados() const { return m_siguiente; }
    int generados() const { return m_generados; }
    bool terminada() const { return m_siguiente >= total(); }
    const QStringList &log() const { return m_log; }

    // The next contract, in contract order: true when it got a row. A failure
    // (ErrorSql, ErrorConversion) leaves that contract as it was and is
    // raised; the run ends there.
    bool procesarSiguiente();
    // After the last contract: the audit line of the run.
    void finalizar();
    // Every step and the audit line.
    void ejecutar();

private:
    bool generar(const TContrato &contrato);

    TDModule1 &m_modulo;
    QString m_periodo;
    QString m_hoy;  // yyyymmdd
    ContratosEnMemoria m_cargados;
    std::vector<qint64> m_contratos;  // running in the month, by id
    std::unordered_map<qint64, TotalesServiciosFijos> m_servicios;
    TImpuestos m_impuestos;
    int m_siguiente = 0;
    int m_generados = 0;
    QStringList m_log;
};

}  // namespace tenvora
