#pragma once

#include "indexation/listaindexacion.h"
#include "core/ui/ejecutardialogo.h"

#include <QDialog>

#include <memory>

class QPushButton;
class QTableView;

namespace tenvora {

class Avisador;
class BaseDatos;

// "Indexación - ICL/Casa Propia/IPC": the ready contracts of one series,
// those in conflict white on red. "Continuar" opens the new-range screen of
// each contract to process, in list order, then closes the list.
class TFListaIndexacion : public QDialog {
    Q_OBJECT
public:
    struct Opciones {
        Avisador *avisador = nullptr;  // message boxes over this window when null
        EjecutarDialogo ejecutar;      // how the new-range screens run
    };

    TFListaIndexacion(BaseDatos &db, ListaIndexacion lista, QWidget *padre, Opciones opciones);
    ~TFListaIndexacion() override;

    QTableView *tabla() const { return m_tabla; }
    QPushButton *continuarBoton() const { return m_continuar; }

    void continuar();

protected:
    void showEvent(QShowEvent *evento) override;

private:
    BaseDatos &m_db;
    ListaIndexacion m_lista;
    Opciones m_opciones;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QTableView *m_tabla = nullptr;
    QPushButton *m_continuar = nullptr;
    bool m_avisoMostrado = false;
};

}  // namespace tenvora
