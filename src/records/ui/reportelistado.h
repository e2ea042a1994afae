#pragma once

#include "core/ui/ejecutardialogo.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

class QWidget;

namespace tenvora {

class Avisador;
class ReporteListado;
class TDModule1;

// Builds the report of [desde, hasta] (yyyymm); nothing when there is
// nothing to print (the builder has told the user why).
using ArmarReporte = std::function<std::unique_ptr<ReporteListado>(const QString &desde, const QString &hasta)>;

// Asks for the period range (closing it ends quietly), writes the audit line
// "Generación reporte: ...", builds the report and shows it in the print
// preview, maximised. A database failure is shown. Returns whether the
// report was printed.
bool MostrarReportePorPeriodos(TDModule1 &modulo, qint64 idcontrato, Avisador &avisador, QWidget *padre,
                               const EjecutarDialogo &ejecutar, const ArmarReporte &armar);

}  // namespace tenvora
