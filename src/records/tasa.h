#pragma once

#include "core/impuestos.h"
#include "core/monto.h"

#include <QString>
#include <QVariant>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tenvora {

class BaseDatos;
class Filas;

// An amount column of tasas or servicios_contrato as its double: NULL and a
// stored text that is not a number read as 0.
double MontoTasaDeValor(const QVariant &valor);

// The display name of a tax/service kind (1 to 10); empty for any other number.
QString GetNombreTasa(const TImpuestos &impuestos, int idtipotasa);

// One tax/service bill of a settlement: a row of tasas. A settlement has a
// row for a kind only while the bill's state is not 0.
class TTasa {
public:
    qint64 id = 0;
    int idtipotasa = 0;
    QString nombre;  // display name of the kind, filled on load
    qint64 idliquidacion = 0;
    QString periodo;  // the settlement's mes_pago (yyyymm), filled on load
    double monto = 0;
    QString fecha_vencimiento;  // stored date yyyymmdd, empty for none
    int estado = 0;
    QString nota;
    QString fecha_actualizacion;  // stored date of the last edit

    // The amount as money: doubles are only stored, never summed or compared.
    Monto importe() const;
    QString fechaVencimientoDDMMAAAA() const;

    // The select list that TasasDeFilas reads: tasas as t joined to its
    // settlement as l.
    static const QString &columnasSelect();

    // Writes a new state to the bill's row. State 0 removes the row, as a
    // bill that is not tracked has none.
    void actualizarEstado(BaseDatos &db, int nuevoEstado);
};

// The bills of rows selected with TTasa::columnasSelect().
std::vector<TTasa> TasasDeFilas(const Filas &filas, const TImpuestos &impuestos);

// One bill by its id; nothing when there is no such row.
std::optional<TTasa> ObtenerTasa(BaseDatos &db, const TImpuestos &impuestos, qint64 id);
// The bills of one settlement, by kind.
std::vector<TTasa> ObtenerTasasLiquidacion(BaseDatos &db, const TImpuestos &impuestos, qint64 idliquidacion);

// The bills of every settlement of a contract whose state is one of
// `estados`, ordered by kind, period and id. No states, no bills (and no
// query).
std::vector<TTasa> GetListaTasasPorEstado(BaseDatos &db, const TImpuestos &impuestos, qint64 idcontrato,
                                          const std::vector<int> &estados);
// The same with the states as a comma-separated list ("1,2").
std::vector<TTasa> GetListaTasasPorEstado(BaseDatos &db, const TImpuestos &impuestos, qint64 idcontrato,
                                          const QString &estados);

// The bills as one text for receipts: per bill the kind's name, " - ", month
// name and year of its period, " - " symbol + amount when the amount is
// above 0, " - " due date when it has one, then "\r\n" (saltoDeLinea) or " | ".
QString FormatoPlanoTasas(const std::vector<TTasa> &tasas, const QString &simboloMoneda, bool saltoDeLinea);
QString GetListaTasasPorEstadoFormatoPlano(BaseDatos &db, const TImpuestos &impuestos, qint64 idcontrato,
                                           const QString &estados, const QString &simboloMoneda, bool saltoDeLinea);

// "Mar/2024" for the period "202403".
QString MesAbreviadoAnio(const QString &periodo);
// "Marzo 2024" for the period "202403".
QString NombreMesAnio(const QString &periodo);

}  // namespace tenvora
