#pragma once

#include "indexation/ajustefrecuencia.h"

#include <QDialog>

namespace tenvora {

class Avisador;
class BaseDatos;

// "Ajuste Frecuencia Indexación": what the fill would do, contract counts
// per frequency, and "Completar frecuencias automaticamente" to do it.
class TFAjusteFrecuencia : public QDialog {
    Q_OBJECT
public:
    TFAjusteFrecuencia(BaseDatos &db, AjusteFrecuencia ajuste, Avisador &avisador, QWidget *padre = nullptr);

    void completar();

private:
    BaseDatos &m_db;
    AjusteFrecuencia m_ajuste;
    Avisador &m_avisador;
};

}  // namespace tenvora
