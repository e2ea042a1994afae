#pragma once

#include "shell/historialacciones.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace tenvora {

class Avisador;
class TDModule1;

// "Historial Acciones": the audit log, newest first. Its own opening is
// written first, so it is the top line.
class TFHistorialAcciones : public QDialog {
    Q_OBJECT
public:
    TFHistorialAcciones(TDModule1 &modulo, Avisador &avisador, QWidget *padre = nullptr);

    QTreeWidget *lista() const { return m_lista; }
    QWidget *barraFiltros() const { return m_filtros; }
    QLineEdit *filtroAccion() const { return m_filtroAccion; }
    QLineEdit *filtroContrato() const { return m_filtroContrato; }
    QLineEdit *limite() const { return m_limite; }

    void alternarOpciones();
    void filtrar();

private:
    void listar(std::optional<int> limite);

    TDModule1 &m_modulo;
    Avisador &m_avisador;
    QTreeWidget *m_lista = nullptr;
    QWidget *m_filtros = nullptr;
    QLineEdit *m_filtroAccion = nullptr;
    QLineEdit *m_filtroContrato = nullptr;
    QLineEdit *m_limite = nullptr;
    QPushButton *m_filtrar = nullptr;
};

}  // namespace tenvora
