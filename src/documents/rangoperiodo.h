#pragma once

#include "core/fechas.h"

#include <QString>
#include <QStringList>

namespace tenvora {

// The audit line of a report over a range of periods: "Generación reporte: "
// desde " a " hasta.
QString TextoHistorialReporte(const QString &fechainicio, const QString &fechafin);

// The period range of the reports' range window ("Selección Rango Período"):
// a month and a year on each side, the year lists around the current year.
class RangoPeriodo {
public:
    static constexpr int kAniosAlrededor = 5;
    static constexpr int kAniosAlrededorAmpliado = kAniosAlrededorRangoReporte;

    // From January of the current year to the current month (Reloj).
    RangoPeriodo();

    // "+" ("Agrega más años a la lista"): the lists grow to ± 25 years.
    void ampliarAnios();
    const QStringList &anios() const { return m_anios; }

    struct Lado {
        int mes = 1;  // 1..12
        int anio = 0;
        QString periodo() const;  // yyyymm
    };
    const Lado &desde() const { return m_desde; }
    const Lado &hasta() const { return m_hasta; }
    void fijarDesde(int mes, int anio) { fijar(m_desde, mes, anio); }
    void fijarHasta(int mes, int anio) { fijar(m_hasta, mes, anio); }
    // "Atrasar un mes" / "Avanzar un mes", across the year boundary.
    void moverDesde(int meses) { mover(m_desde, meses); }
    void moverHasta(int meses) { mover(m_hasta, meses); }

    QString fechainicio() const { return m_desde.periodo(); }
    QString fechafin() const { return m_hasta.periodo(); }

    // The audit line of a report that asked for the range.
    QString textoHistorial() const;

private:
    void fijar(Lado &lado, int mes, int anio);
    void mover(Lado &lado, int meses);
    void llenarAnios(int desde, int hasta);

    int m_anioActual;
    QStringList m_anios;
    Lado m_desde;
    Lado m_hasta;
};

}  // namespace tenvora
