#pragma once

#include "core/impuestos.h"
#include "documents/informebandas.h"
#include "records/listadoservicioscontrato.h"
#include "records/ui/ejecutardialogo.h"

#include <memory>

class QWidget;

namespace tenvora {

class Avisador;
class ListadoTabular;
class TDModule1;

// The printed services of one contract ("Imprimir Servicios"): a line per
// month with, for each of the kinds 1 to 8, whether the bill was presented,
// its amount and its due date, one above the other in the kind's column.
class ReporteServiciosContrato {
public:
    ReporteServiciosContrato(const ListadoServiciosContrato &servicios, EncabezadoInforme encabezado);
    ~ReporteServiciosContrato();

    const ListadoTabular &listado() const { return *m_listado; }
    const InformeBandas &documento() const { return *m_informe; }

    // Asks for the period range, writes the audit line and shows the
    // printout in the print preview; "No hay datos para las fechas
    // seleccionadas" when the range holds no month. Returns whether it was
    // printed.
    static bool mostrar(TDModule1 &modulo, qint64 idcontrato, const TImpuestos &impuestos, Avisador &avisador,
                        QWidget *padre = nullptr, const EjecutarDialogo &ejecutar = {});

private:
    std::unique_ptr<ListadoTabular> m_listado;
    std::unique_ptr<InformeBandas> m_informe;
};

}  // namespace tenvora
