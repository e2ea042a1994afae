#pragma once

#include "settlements/liquidacion.h"

#include <QDate>
#include <QString>

#include <functional>

namespace tenvora {

class BaseDatos;

// Working tables of settlements and the projection of unsettled months used
// by the debt reports, the contract list and the payment reminders.
//
// A working table is a TEMPORARY table of the connection with the columns of
// liquidaciones in the same order, so two workstations never see each
// other's rows and a table left by an interrupted run disappears with the
// connection. Names are plain identifiers chosen by the program and never
// those of the office's tables; anything else raises ErrorSql. Unqualified SQL that names the table finds the
// temporary one.
inline const QString kTablaLiquidacionesTemporal = QStringLiteral("liquidaciones_temporal");

// "El período desde no puede ser posterior al período hasta."
QString TextoRangoPeriodosInvertido();

// Progress of a projection, 0 to 100.
using ProgresoProyeccion = std::function<void(int porcentaje)>;
// "Generando reporte. \rEspere por favor...\rProgreso: 40%".
QString TextoProgresoReporte(int porcentaje);

// CREATE TEMP TABLE with the columns of liquidaciones (dates and timestamps as
// VARCHAR, the timestamps and due date NOT NULL DEFAULT ''). Drops a
// temporary table of that name first.
void CrearTablaLiquidacionesTemporalVacia(BaseDatos &db, const QString &nombre = kTablaLiquidacionesTemporal);
// Which rows CrearLiquidacionesTemporal copies of the contracts not outside
// the range: all of them, or only those of the range's months (all that a
// report over the range reads, a fifth of the copy for a year of five).
enum class CopiaLiquidaciones { TodosLosMeses, MesesDelRango };

// Creates the table and copies the rows of liquidaciones whose contract is
// not outside the range: outside when hasta + "31" < fecha_comienzo or
// desde + "01" > fecha_vencimiento. Returns the rows copied. Refuses, before
// anything else, the ranges ProyectarLiquidacionesReporte refuses (today
// from Reloj).
int CrearLiquidacionesTemporal(BaseDatos &db, const QString &desde, const QString &hasta,
                               const QString &nombre = kTablaLiquidacionesTemporal,
                               CopiaLiquidaciones copia = CopiaLiquidaciones::TodosLosMeses);
// Adds one projected row per contract and month of the range that the
// contract is in force during all of (started by its first day, not ended
// before its last, not rescinded before it) and that is not settled: no row,
// or rows that together pay less than the month asks and none of which is
// unpaid; a month without rent is never projected. Then renumbers the
// instalments of those contracts' rows in the table. Returns the rows added.
// A range refused by ProyectarLiquidacionesReporte leaves the table as it was.
int GenerarLiquidacionesTemporal(BaseDatos &db, const QString &desde, const QString &hasta,
                                 const QString &nombre = kTablaLiquidacionesTemporal,
                                 const ProgresoProyeccion &progreso = {}, const QDate &hoy = {});
// DROP of the temporary table; an empty name means liquidaciones_temporal.
void BorrarLiquidacionesTemporal(BaseDatos &db, const QString &nombre = {});
void BorrarTablaTemporal(BaseDatos &db, const QString &nombre = {});

// The projected rows of desde..hasta computed in memory (what
// GenerarLiquidacionesTemporal inserts), in month and contract order, with
// their instalment numbers and id 0. Reads contracts, services and the
// range's settlements once each; memory follows the rows projected, not the
// length of the range. Raises ErrorConversion, before reading anything, when
// the range ends before it starts or reaches beyond kAniosAlrededorRangoReporte
// years from hoy's year (Reloj's when not given; the reports offer no more),
// and when a contract in force cannot make its periods or a due date.
ListaLiquidaciones ProyectarLiquidacionesReporte(BaseDatos &db, const QString &desde, const QString &hasta,
                                                 const ProgresoProyeccion &progreso = {}, const QDate &hoy = {});

}  // namespace tenvora
