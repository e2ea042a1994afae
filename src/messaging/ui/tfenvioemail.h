#pragma once

#include "messaging/modeloenvioemail.h"
#include "messaging/ui/opcionesventanasemail.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tenvora {

class TDModule1;

// "Emails - Correo Electrónico": a view over ModeloEnvioEmail. The send runs
// in "Progreso del envío"; the form closes after it whatever its outcome.
class TFEnvioEmail : public QDialog {
    Q_OBJECT
public:
    TFEnvioEmail(TDModule1 &modulo, ModeloEnvioEmail modelo, QWidget *padre = nullptr, OpcionesVentanasEmail opciones = {});
    ~TFEnvioEmail() override;

    // Opens the composer unless the sender is missing (then says how to set it).
    static void abrir(TDModule1 &modulo, ModeloEnvioEmail modelo, QWidget *padre, const OpcionesVentanasEmail &opciones);

    // "Enviar Email".
    void enviar();
    // "...": the recipient picker's choice appended to "Para:".
    void elegirDestinatarios();
    const ModeloEnvioEmail &modelo();

    QLineEdit *para() const { return m_para; }
    QLineEdit *asunto() const { return m_asunto; }
    QPlainTextEdit *cuerpo() const { return m_cuerpo; }
    QLabel *adjuntos() const { return m_adjuntos; }
    QPushButton *botonEnviar() const { return m_enviar; }
    QPushButton *botonDestinatarios() const { return m_destinatarios; }

private:
    TDModule1 &m_modulo;
    ModeloEnvioEmail m_modelo;
    OpcionesVentanasEmail m_opciones;
    AjustesEmail m_ajustes;
    std::unique_ptr<Avisador> m_avisadorPropio;
    Avisador *m_avisador;
    QLineEdit *m_para = nullptr;
    QLineEdit *m_asunto = nullptr;
    QPlainTextEdit *m_cuerpo = nullptr;
    QLabel *m_adjuntos = nullptr;
    QPushButton *m_enviar = nullptr;
    QPushButton *m_destinatarios = nullptr;
};

}  // namespace tenvora
