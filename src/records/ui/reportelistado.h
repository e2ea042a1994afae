#pragma once

#include "documents/informebandas.h"
#include "records/ui/ejecutardialogo.h"

#include <functional>
#include <memory>

class QWidget;

namespace tenvora {

class Avisador;
class ListadoTabular;
class TDModule1;

// A printout made of one tabular listing: the listing and the report that
// prints it, and the run of such a report over a period range.
class ReporteListado {
public:
    virtual ~ReporteListado();

    const ListadoTabular &listado() const { return *m_listado; }
    const InformeBandas &documento() const { return *m_informe; }

    // Builds the report of [desde, hasta] (yyyymm); nothing when there is
    // nothing to print (the builder has told the user why).
    using Armar = std::function<std::unique_ptr<ReporteListado>(const QString &desde, const QString &hasta)>;

    // Asks for the period range (closing it ends quietly), writes the audit
    // line "Generación reporte: ...", builds the report and shows it in the
    // print preview, maximised. A database failure is shown. Returns whether
    // the report was printed.
    static bool mostrarPorPeriodos(TDModule1 &modulo, qint64 idcontrato, Avisador &avisador, QWidget *padre,
                                   const EjecutarDialogo &ejecutar, const Armar &armar);

protected:
    ReporteListado();
    // The listing, filled, and the header of its report.
    void armarInforme(std::unique_ptr<ListadoTabular> listado, EncabezadoInforme encabezado);

private:
    std::unique_ptr<ListadoTabular> m_listado;
    std::unique_ptr<InformeBandas> m_informe;
};

}  // namespace tenvora
