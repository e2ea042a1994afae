#pragma once

#include "settlements/adicionaldescuento.h"
#include "settlements/liquidacion.h"

#include <QString>
#include <QtGlobal>

#include <optional>

class QSqlQuery;

namespace tenvora {

class BaseDatos;
class TTasaContrato;
struct TImpuestos;

// Reading and writing settlements and their items. A failing statement
// raises ErrorSql; an amount column holding a text that is not a number
// raises ErrorConversion.

// The row with that id; empty when there is none.
std::optional<TLiquidacion> ObtenerLiquidacion(BaseDatos &db, qint64 idliquidacion);
// The month's first settlement (smallest id); empty when the month has none.
std::optional<TLiquidacion> ObtenerLiquidacion(BaseDatos &db, qint64 idcontrato, const QString &mes_pago);

// Every row of the contract in liquidaciones, in id order.
ListaLiquidaciones ObtenerLiquidacionesContrato(BaseDatos &db, qint64 idcontrato);
// The contract's rows of one month, in id order (the first settlement first).
ListaLiquidaciones ObtenerLiquidacionesMes(BaseDatos &db, qint64 idcontrato, const QString &mes_pago);
// The same over a working table with the columns of liquidaciones.
ListaLiquidaciones ObtenerLiquidacionesContratoTemporal(BaseDatos &db, qint64 idcontrato, const QString &tabla);

// SUM(monto_pagado) of the contract's rows of that month with id up to
// idliquidacion, rounded to cents; empty when there is no such row.
std::optional<Monto> GetTotalPagadoMesHastaLiquidacion(BaseDatos &db, qint64 idcontrato, qint64 idliquidacion,
                                                       const QString &mes_pago);

// Reads TLiquidacion from query rows that select columns of liquidaciones by
// name (any subset, any order): a column that is not selected stays at its
// default. Built once per query.
class LectorLiquidaciones {
public:
    explicit LectorLiquidaciones(const QSqlQuery &consulta);
    TLiquidacion leer(const QSqlQuery &consulta) const;

private:
    std::vector<int> m_indices;  // per field, the query column or -1
};

// The items of a settlement, in id order; with para and tipo not 0 only
// those. idliquidacion 0 gives an empty list without asking the database.
ListaAdicionalesDescuentos ObtenerAdicionalesDescuentos(BaseDatos &db, qint64 idliquidacion, int para = 0, int tipo = 0);
// One item; empty when there is none.
std::optional<TAdicionalDescuento> ObtenerAdicionalDescuento(BaseDatos &db, qint64 id);

// Inserts every item under idliquidacion, all in one transaction (joining
// the caller's); an empty list does nothing. fechahora is written as the item has it.
void darAltaListaAdicionalesDescuentos(BaseDatos &db, qint64 idliquidacion, const ListaAdicionalesDescuentos &lista);
// The same, each item under its own idliquidacion.
void darAltaListaAdicionalesDescuentos(BaseDatos &db, const ListaAdicionalesDescuentos &lista);

// The items a new month starts with, from the contract's recurring services
// of that calendar month (services with an amount above 0, by kind): each
// gives a tenant extra with concept "[" kind name "] " detail (trimmed), and
// a service the office pays (aplicarDescuentoPropietario) also an owner
// deduction with the same amount and concept, right after it.
ListaAdicionalesDescuentos obtenerListaAdicionalesDescuentos(qint64 idliquidacion,
                                                             const std::vector<TTasaContrato> &servicios,
                                                             const TImpuestos &impuestos);
// The same reading the contract's services of calendar month mes (1..12).
ListaAdicionalesDescuentos AdicionalesDescuentosPorDefecto(BaseDatos &db, qint64 idcontrato, int mes,
                                                           const TImpuestos &impuestos);

}  // namespace tenvora
