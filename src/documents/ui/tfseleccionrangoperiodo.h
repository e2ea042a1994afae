#pragma once

#include "documents/parametrosreporte.h"
#include "documents/rangoperiodo.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;

namespace tenvora {

// What the filter panel offers for choosing records: the record pickers
// live above this library, so the caller hands them in.
struct SelectoresFiltroReporte {
    struct Eleccion {
        QList<qint64> ids;
        QString texto;  // what the box shows
    };
    // Several properties at once; nothing when cancelled.
    std::function<std::optional<Eleccion>(QWidget *padre)> elegirInmuebles;
    // One owner; nothing when cancelled.
    std::function<std::optional<Eleccion>(QWidget *padre)> elegirPropietario;
};

// The reports' period range window: "Período Desde:" and "Período Hasta:",
// each a month list and a year list with buttons to move one month back or
// forward, "+" to widen the year lists. The range is read from modelo()
// after "Aceptar". With selectores it also shows the filter panel
// ("Filtrar por Inmueble:", "Filtrar por Propietario:", "Filtrar por Tipo
// Factura Honorarios") and the order panel ("Orden:"), and parametros()
// carries them.
class TFSeleccionRangoPeriodo : public QDialog {
    Q_OBJECT
public:
    explicit TFSeleccionRangoPeriodo(QWidget *padre = nullptr,
                                     std::optional<SelectoresFiltroReporte> selectores = std::nullopt);

    RangoPeriodo &modelo() { return m_modelo; }
    const RangoPeriodo &modelo() const { return m_modelo; }
    // Shows the model's range again after the caller changed it.
    void refrescar();

    // fechainicio / fechafin (yyyymm) once accepted; both empty otherwise.
    QString fechainicio() const { return result() == Accepted ? m_modelo.fechainicio() : QString(); }
    QString fechafin() const { return result() == Accepted ? m_modelo.fechafin() : QString(); }
    // The range with the filters and order chosen; the range empty unless accepted.
    ParametrosReporte parametros() const;

    // What the filter panel's buttons do once a choice is made.
    void fijarInmuebles(const SelectoresFiltroReporte::Eleccion &eleccion);
    void fijarPropietario(const SelectoresFiltroReporte::Eleccion &eleccion);

private:
    struct Lado {
        QComboBox *mes = nullptr;
        QComboBox *anio = nullptr;
    };
    Lado crearLado(QGridLayout *grilla, int fila, const QString &titulo, bool desde);
    void leer();
    void mostrarLado(const Lado &lado, const RangoPeriodo::Lado &valor);
    QWidget *crearPanelFiltros();
    QWidget *crearPanelOrden();
    void leerTiposFactura();

    RangoPeriodo m_modelo;
    Lado m_desde;
    Lado m_hasta;
    bool m_refrescando = false;

    std::optional<SelectoresFiltroReporte> m_selectores;
    ParametrosReporte m_filtros;
    QLineEdit *m_inmuebles = nullptr;
    QLineEdit *m_propietario = nullptr;
    QListWidget *m_facturas = nullptr;
    QLabel *m_seleccionFacturas = nullptr;
    QComboBox *m_orden = nullptr;
    QComboBox *m_direccion = nullptr;
};

}  // namespace tenvora
