#pragma once

#include "core/monto.h"

#include <QString>
#include <QtGlobal>

#include <unordered_map>

namespace tenvora {

class BaseDatos;
class TContrato;

// What a contract's settlement rows of one month add up to.
struct CifrasMesContrato {
    // monto_alquiler + punitorios + adicionales - descuentos of the month's
    // first row (lowest id): later rows of a month are further payments of it.
    Monto adeudado;
    Monto pagado;  // monto_pagado summed over every row of the month
};

// The settlement figures of every contract for one month (mes_pago), read in one query.
using CifrasMes = std::unordered_map<qint64, CifrasMesContrato>;
CifrasMes CargarCifrasMes(BaseDatos &db, const QString &periodo);

enum class EstadoPago { Cobrado, Deudor, Moroso };

// A contract's month is paid when the paid sum, rounded to the cent, reaches
// the amount due, rounded to the cent; a contract with no row that month owes.
// An owing contract is late once its due date for that month is before hoy
// (yyyymmdd); a contract whose due date cannot be worked out is owing, never late.
EstadoPago EstadoPagoContrato(const TContrato &contrato, const CifrasMesContrato *cifras, const QString &periodo,
                              const QString &hoy);

}  // namespace tenvora
