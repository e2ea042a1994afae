#pragma once

#include "restore/restauracionnube.h"

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace tenvora {

// RecuperaNube's only window: the download code, "Iniciar Restauración
// Backup", the log of the restore and its progress. Enter in the code box
// starts the restore too. The window keeps painting during the transfers.
class TFPrincipalRecupera : public QWidget {
    Q_OBJECT
public:
    TFPrincipalRecupera(ClienteFtps::Ajustes servidor, RestauracionNube::Opciones opciones, QWidget *padre = nullptr);

    QLineEdit *EditCodigo;
    QPushButton *botonIniciar;
    QPlainTextEdit *Memo1;
    QProgressBar *progreso;
    QPushButton *botonSalir;

    void Button1Click();

private:
    ClienteFtps::Ajustes m_servidor;
    RestauracionNube::Opciones m_opciones;
};

}  // namespace tenvora
