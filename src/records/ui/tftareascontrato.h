#pragma once

#include "records/modelonuevatarea.h"
#include "records/tareascontrato.h"
#include "core/ui/ejecutardialogo.h"

#include <QDate>
#include <QDialog>

#include <memory>

class QAction;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace tenvora {

class Avisador;
class TDModule1;

// The screen "Tareas / Notas" of a contract, or, opened with contract 0, the
// global reminders due at start-up (then its new-task and clearing buttons
// are off). A view over TareasContrato: yellow rows remind; the pop-up menu
// and a double click act on the selected row.
class TFTareasContrato : public QDialog {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;  // message boxes over this window when null
        EjecutarDialogo ejecutar;      // how the task editor runs; QDialog::exec when empty
        QDate hoy;                     // the program's clock when invalid
    };

    TFTareasContrato(TDModule1 &modulo, qint64 idcontrato, QWidget *padre, Opciones opciones);
    TFTareasContrato(TDModule1 &modulo, qint64 idcontrato, QWidget *padre = nullptr)
        : TFTareasContrato(modulo, idcontrato, padre, Opciones())
    {
    }
    ~TFTareasContrato() override;

    const TareasContrato &modelo() const { return m_modelo; }
    QTableView *lista() const { return m_lista; }
    QStandardItemModel *filas() const { return m_filas; }
    QPushButton *botonNueva() const { return m_nueva; }
    QPushButton *botonLimpiar() const { return m_limpiar; }
    // The pop-up menu, with its entries enabled for the selected row.
    QMenu *menu();
    QAction *accion(const QString &texto) const;

    void seleccionar(int fila);
    void nuevaTarea();
    void editarTarea();
    void recordarTarea();
    void noVolverARecordar();
    void eliminarTarea();
    void limpiarRecordatorios();

private:
    void mostrar();
    const FilaTarea *seleccionada() const;
    void editor(ModeloNuevaTarea modelo);

    TDModule1 &m_modulo;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    TareasContrato m_modelo;

    QTableView *m_lista = nullptr;
    QStandardItemModel *m_filas = nullptr;
    QPushButton *m_nueva = nullptr;
    QPushButton *m_limpiar = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_recordar = nullptr;
    QAction *m_noRecordar = nullptr;
    QAction *m_editar = nullptr;
    QAction *m_eliminar = nullptr;
};

}  // namespace tenvora
