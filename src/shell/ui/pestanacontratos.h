#pragma once

#include "core/tablalista.h"
#include "shell/listacontratos.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QModelIndex;

namespace tenvora {

class Avisador;
class ModeloListaContratos;
class SesionPrincipal;

// The " Contratos   " tab of the main window: the filter bar, the contract
// list and its pop-up menu. Its column layout lives in "contratos.cfg".
class PestanaContratos : public QWidget {
    Q_OBJECT
public:
    struct Opciones {
        // How modal windows run; QDialog::exec when empty.
        std::function<int(QDialog &)> ejecutar;
        // The file "Exportar Datos" writes; a save dialog when empty, empty text to cancel.
        std::function<QString()> elegirArchivoExportacion;
        // Opens a contract's screen; the contract screen when empty.
        std::function<void(qint64 idcontrato)> abrirContrato;
        QString archivoDisposicion;  // contratos.cfg of the office when empty
    };

    PestanaContratos(SesionPrincipal &sesion, Avisador &avisador, QWidget *padre = nullptr)
        : PestanaContratos(sesion, avisador, Opciones(), padre)
    {
    }
    PestanaContratos(SesionPrincipal &sesion, Avisador &avisador, Opciones opciones, QWidget *padre = nullptr);
    ~PestanaContratos() override;

    // "Iniciar Busqueda": reads the contracts again and applies the filters.
    void iniciarBusqueda();
    // The highlight colours as the settings now say, in the rows and the menu.
    void recargarColores();
    // Applies the filters to the rows already read.
    void aplicarFiltros();
    FiltroContratos filtro() const;

    ModeloListaContratos &modelo() { return *m_modelo; }
    QTableView *tabla() const { return m_tabla; }
    QLineEdit *cajaTexto() const { return m_texto; }
    QComboBox *listaCondicion() const { return m_condicion; }
    QComboBox *listaEstado() const { return m_estado; }
    QComboBox *listaMes() const { return m_mes; }
    QComboBox *listaAnio() const { return m_anio; }
    QComboBox *listaIndices() const { return m_indices; }
    QLabel *etiquetaRegistros() const { return m_registros; }
    QMenu *menuContextual() const { return m_menu; }

    // Column layout: the shown columns as the CSV writer and contratos.cfg see them.
    std::vector<ColumnaLista> columnas() const;
    void guardarDisposicion() const;
    void cargarDisposicion();
    // "Seleccionar Columnas": the chooser, its rule, and the layout saved.
    void seleccionarColumnas();

    // Actions of the pop-up menu on the selected contract.
    qint64 contratoSeleccionado() const;
    void resaltar(int n);
    void editarContrato();
    void borrarContrato();
    void abrirContrato(qint64 idcontrato);
    // "Exportar Datos"; true when a file was written.
    bool exportarDatos();
    // The contracts the list shows, in their on-screen order.
    std::vector<qint64> contratosMostrados() const;
    // "Imprimir Listado Contratos": those contracts' listing in that order.
    void imprimirListadoContratos();

Q_SIGNALS:
    void nuevoContratoPedido();
    // Records changed (edited, deleted): the id lists of the main window go stale.
    void registrosCambiados();

protected:
    void hideEvent(QHideEvent *evento) override;

private:
    QWidget *crearFiltros();
    void crearMenu();
    void cambioEstado();
    void alternarOpciones();
    void aplicarColumnas(const std::vector<ColumnaLista> &columnas);
    int ejecutar(QDialog &dialogo);
    QString archivoDisposicion() const;

    SesionPrincipal &m_sesion;
    Avisador &m_avisador;
    Opciones m_opciones;
    ModeloListaContratos *m_modelo = nullptr;
    QTableView *m_tabla = nullptr;
    QWidget *m_filtros = nullptr;
    QWidget *m_masOpciones = nullptr;
    QLineEdit *m_texto = nullptr;
    QComboBox *m_condicion = nullptr;
    QComboBox *m_estado = nullptr;
    QComboBox *m_mes = nullptr;
    QComboBox *m_anio = nullptr;
    QComboBox *m_indices = nullptr;
    QLabel *m_registros = nullptr;
    QLabel *m_vacio = nullptr;
    QMenu *m_menu = nullptr;
    bool m_disposicionCargada = false;
};

}  // namespace tenvora
