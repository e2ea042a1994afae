#pragma once

#include "core/ui/ejecutardialogo.h"
#include "shell/disenogrilla.h"
#include "shell/listaregistros.h"

#include <QWidget>

#include <QUrl>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;

namespace tenvora {

class Avisador;
class AvisadorVentanas;
class ConfiguracionLocal;
class ModeloRegistros;
class TDModule1;

// One of the person and property tabs of the main window: filter bar, the
// grid over the list's rows, its pop-up menu and its layout, which is kept
// in "columnas.ini" under the grid's name.
class PestanaRegistros : public QWidget {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;   // an AvisadorVentanas over this tab when null
        EjecutarDialogo ejecutar;       // how the editors and the chooser run
        // The export's file name; a save dialog when empty. Empty answer: nothing is written.
        std::function<QString()> pedirArchivo;
        // For "Ver Inmueble en el Mapa" and "Imprimir Recibos"; the entries stay off without it.
        const ConfiguracionLocal *configuracion = nullptr;
        // After a record was created, changed or deleted.
        std::function<void()> registrosCambiados;
        // Opens a web address (WhatsApp's chat); the system's handler when empty.
        std::function<bool(const QUrl &)> abrirUrl;
    };

    PestanaRegistros(TDModule1 &modulo, ListaRegistros::Tipo tipo, const QString &carpetaOficina, Opciones opciones,
                     QWidget *padre = nullptr);
    ~PestanaRegistros() override;

    ListaRegistros &lista() { return m_lista; }
    QTableView *vista() const { return m_vista; }
    QLineEdit *filtro() const { return m_filtro; }
    QComboBox *condicion() const { return m_condicion; }
    QLabel *registros() const { return m_registros; }
    QMenu *menu() const { return m_menu; }
    QAction *accion(const QString &texto) const;
    QString archivoColumnas() const;
    bool cargada() const { return m_cargada; }

    // "Iniciar Busqueda": reads the rows again, keeping filter, order and selection.
    void buscar();
    // In memory, as the filter box or the condition change.
    void aplicarFiltro();
    void clicEncabezado(int columna);
    qint64 idSeleccionado() const;
    void seleccionar(qint64 id);

    void nuevo();
    void editar();
    void borrar();
    void exportar();
    void seleccionarColumnas();
    void verEnMapa();
    // "Imprimir Recibos" of an owner: his settlements still to hand over.
    void imprimirRecibos();
    // "Contactar": a message to the chosen person, or a WhatsApp chat with its phone 1 or 2.
    void enviarEmail();
    void abrirWhatsApp(int telefono);

    // The grid's layout as the header shows it, and back.
    DisenoGrilla diseno() const;
    void aplicarDiseno(const DisenoGrilla &diseno);
    // Stores the layout the header shows.
    void guardarDiseno();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void crearMenu();
    void actualizarMenu();
    void despuesDeCambios(qint64 idSeleccionar);
    void mostrarCantidad();
    int ejecutar(QDialog &dialogo);

    TDModule1 &m_modulo;
    ListaRegistros m_lista;
    QString m_carpeta;
    Opciones m_opciones;
    std::unique_ptr<AvisadorVentanas> m_avisadorPropio;
    Avisador *m_avisador;
    ModeloRegistros *m_modelo = nullptr;
    QTableView *m_vista = nullptr;
    QLineEdit *m_filtro = nullptr;
    QComboBox *m_condicion = nullptr;
    QLabel *m_registros = nullptr;
    QMenu *m_menu = nullptr;
    DisenoGrilla m_diseno;
    bool m_cargada = false;
    bool m_aplicandoDiseno = false;
};

}  // namespace tenvora
