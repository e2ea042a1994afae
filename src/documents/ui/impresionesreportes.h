#pragma once

#include "core/moneda.h"
#include "core/tablalista.h"
#include "core/ui/ejecutardialogo.h"
#include "documents/reportealquileres.h"
#include "documents/ui/tfseleccionrangoperiodo.h"

#include <QSet>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace tenvora {

class Avisador;
class Documento;
class TDModule1;
class TPersona;

// The printouts of "Impresiones / Reportes" and of the lists and editors:
// each asks for what it needs, builds its document and shows it in the
// preview, from which it is printed or saved as PDF, and as CSV when it has
// rows. Each returns whether the preview was shown.
class ImpresionesReportes {
public:
    struct Opciones {
        QWidget *padre = nullptr;
        EjecutarDialogo ejecutar;  // how the range windows and the preview run
        // The record pickers of the range window's filter panel.
        SelectoresFiltroReporte selectores;
        // "Seleccionar Moneda" preselecting the office's currency; nothing when cancelled.
        std::function<std::optional<TMoneda>(const TMoneda &actual)> elegirMoneda;
    };

    ImpresionesReportes(TDModule1 &modulo, Avisador &avisador, Opciones opciones);
    // Over padre, its windows run modally, without record pickers.
    ImpresionesReportes(TDModule1 &modulo, Avisador &avisador, QWidget *padre);

    // "Alquileres Devengados": the currency when the contracts use several,
    // the range with filters and order, the audit line, the report.
    bool alquileres(TipoReporteAlquileres tipo);
    // "Alquileres Percibidos" only points to the cash book.
    void alquileresPercibidos();
    // "Próximos Vencimientos": from today to diasAlarma days ahead, as proposed.
    bool proximosVencimientos(int diasAlarma);
    // activos: the active ids of the kind for "Activos"; nothing for "Todos".
    bool listadoPersonas(int idtipopersona, const std::optional<QSet<qint64>> &activos);
    // persona: the card filled with it; null for a blank card.
    bool fichaPersona(const TPersona *persona);
    bool fichaInmueble();
    bool etiquetas(int idtipopersona);
    // The contracts the contract list shows, in its order.
    bool listadoContratos(const std::vector<qint64> &ids);

    static inline const QString kAlquileresPercibidos = QStringLiteral(
        "Para ver el listado detallado de alquileres percibidos utilice la solapa de \"Movimientos\".");

private:
    // The preview, maximised; with a table, "Exportar CSV" too.
    void mostrar(const Documento &documento, const TablaLista *tabla = nullptr);

    TDModule1 &m_modulo;
    Avisador &m_avisador;
    Opciones m_opciones;
};

}  // namespace tenvora
