#pragma once

#include "records/codigoscontrato.h"

#include <QString>
#include <QtGlobal>

namespace tenvora {

class BaseDatos;
class SerieIndices;
class TContrato;

// The next rent range of a ready contract, worked out from its series:
//   ICL          from the contract's start to the day before the new range,
//                applied to the first range's rent (every update is measured
//                from the initial rent);
//   Casa Propia  the months after the last range's first month up to the
//                new range's first month, applied to the last rent;
//   IPC          one month behind: from the month before the last range's
//                first month to two months before the new range, applied to
//                the last rent.
// The monthly series count whole months, so their origin and end are given
// as the first of their months. The new rent is the base times the
// coefficient to the nearest unit, halves to the even unit.
struct PropuestaIndexacion {
    qint64 idcontrato = 0;
    TipoIndice tipo = TipoIndice::Ninguno;
    int cuotaDesde = 0;
    int cuotaHasta = 0;
    QString inicio;  // first day of the new range (yyyymmdd)
    QString finRango;  // its last day
    QString origen;  // the dates the coefficient runs between
    QString fin;
    double coeficiente = 0;  // 0 when a series value is missing
    qint32 base = 0;
    qint32 anterior = 0;  // the last range's rent
    qint32 monto = 0;
    double variacion = 0;  // monto against anterior, in percent to two decimals
    QString detalle;       // the values used, as shown on a double click
    QString faltantes;     // the missing values when the coefficient is 0

    bool aplicable() const { return coeficiente > 0; }
    // Why the proposal cannot be applied; empty when it can.
    QString motivoNoAplicable() const;
};

// The proposal for a contract that EvaluarIndexacion finds Listo (or
// EnConflicto with a new range inside its periods). Raises ErrorConversion
// when a date cannot be read or the new rent does not fit a rent range.
PropuestaIndexacion ProponerIndexacion(const TContrato &contrato, const SerieIndices &serie);

// Writes the proposal as the contract's new last range (one precios_alquiler
// row: the rent, no discount). Returns the reason it refused, writing
// nothing: a proposal that is not aplicable, or a schedule that changed
// since the proposal was made (another workstation indexed it).
QString AplicarIndexacion(BaseDatos &db, const PropuestaIndexacion &propuesta);

}  // namespace tenvora
