#pragma once

#include "records/codigoscontrato.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;

namespace tenvora {

class Avisador;
class BaseDatos;

// "Importar Índices": a series and a CSV file of its official values; the
// new dates are stored and the result (with the stored values the file
// contradicts) is reported. A malformed file is refused whole.
class TFImportarIndices : public QDialog {
    Q_OBJECT
public:
    // Asks for the file; an empty text when none is chosen. A file dialog when empty.
    using ElegirArchivo = std::function<QString(QWidget *padre)>;

    TFImportarIndices(BaseDatos &db, Avisador &avisador, QWidget *padre = nullptr, ElegirArchivo elegir = {});

    QComboBox *serie() const { return m_serie; }
    QLineEdit *archivo() const { return m_archivo; }

    void examinar();
    void importar();

private:
    BaseDatos &m_db;
    Avisador &m_avisador;
    ElegirArchivo m_elegir;
    QComboBox *m_serie = nullptr;
    QLineEdit *m_archivo = nullptr;
};

}  // namespace tenvora
