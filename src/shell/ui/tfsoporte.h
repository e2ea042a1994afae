#pragma once

#include <QDialog>

namespace tenvora {

class Avisador;

// "Soporte técnico": how to reach support, and a button that leaves a
// launcher of the program on the desktop.
class TFSoporte : public QDialog {
    Q_OBJECT
public:
    TFSoporte(const QString &carpetaOficina, Avisador &avisador, QWidget *padre = nullptr);

    // Creates the launcher in the user's desktop folder and says how it went.
    void crearAccesoDirecto();

private:
    QString m_carpetaOficina;
    Avisador &m_avisador;
};

}  // namespace tenvora
