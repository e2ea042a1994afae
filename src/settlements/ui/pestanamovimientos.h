#pragma once

#include "settlements/modelolibrocaja.h"

#include <QColor>
#include <QWidget>

#include <functional>

class QAbstractTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;

// The " Movimientos  " tab of the main window, the office's cash book: the
// filter panel, the list of the rows on which money moved and the five
// totals, a thin view over ModeloLibroCaja.
class PestanaMovimientos : public QWidget {
    Q_OBJECT
public:
    struct Opciones {
        // The file "Exportar Datos" writes; a save dialog when empty, empty text to cancel.
        std::function<QString()> elegirArchivoExportacion;
    };

    PestanaMovimientos(BaseDatos &db, Avisador &avisador, Opciones opciones = {}, QWidget *padre = nullptr);

    ModeloLibroCaja &modelo() { return m_modelo; }

    // ListarMovimientos: the boxes into the model, the search, the list and
    // totals shown. A day that is not a date is shown and the list stays.
    void listarMovimientos();
    // CBCajaPeriodoChange.
    void elegirPeriodo(int indice);
    // "Ampliar Montos": the detail amount columns 80 wide, or hidden.
    void ajustarColumnasMovimientos(int ancho);
    // "más filtros".
    void alternarFiltros();
    // "Exportar Datos"; true when a file was written.
    bool exportarDatos();

    // The colours of the three total boxes, which the list's cells take.
    static const QColor kColorCobrado;
    static const QColor kColorPagado;
    static const QColor kColorHonorarios;

    QTableView *tabla() const { return m_tabla; }
    QLineEdit *cajaDesde() const { return m_desde; }
    QLineEdit *cajaHasta() const { return m_hasta; }
    QComboBox *listaPeriodo() const { return m_periodo; }
    QLineEdit *cajaInmueble() const { return m_inmueble; }
    QLineEdit *cajaPersonas() const { return m_personas; }
    QComboBox *listaMonedas() const { return m_monedas; }
    QComboBox *listaUsuarios() const { return m_usuarios; }
    QCheckBox *cajaAmpliarMontos() const { return m_ampliar; }
    QLabel *etiquetaRegistros() const { return m_registros; }
    // "Total Cobrado Inquilinos", "Total Pagado Propietarios", "Total Neto",
    // "Total IVA", "Cobrado Honorarios", in that order.
    QList<QLabel *> totales() const { return m_totales; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    QWidget *crearFiltros();
    QWidget *crearTotales();
    void mostrar();

    ModeloLibroCaja m_modelo;
    Avisador &m_avisador;
    Opciones m_opciones;
    QAbstractTableModel *m_lineas = nullptr;
    QTableView *m_tabla = nullptr;
    QWidget *m_masFiltros = nullptr;
    QLineEdit *m_desde = nullptr;
    QLineEdit *m_hasta = nullptr;
    QComboBox *m_periodo = nullptr;
    QLineEdit *m_inmueble = nullptr;
    QLineEdit *m_personas = nullptr;
    QComboBox *m_monedas = nullptr;
    QComboBox *m_usuarios = nullptr;
    QWidget *m_filtroUsuario = nullptr;
    QCheckBox *m_ampliar = nullptr;
    QLabel *m_registros = nullptr;
    QList<QLabel *> m_totales;
};

}  // namespace tenvora
