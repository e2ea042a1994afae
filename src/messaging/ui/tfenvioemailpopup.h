#pragma once

#include "core/ui/ejecutardialogo.h"
#include "messaging/transporteemail.h"

#include <QDialog>

#include <functional>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tenvora {

// "Progreso del envío": runs one send off the window's thread and shows the
// server's answer as plain text. The send counts only when its answer came
// and confirmed it before "Cerrar"; closing earlier counts as not sent.
class TFEnvioEmailPopUp : public QDialog {
    Q_OBJECT
public:
    using Envio = std::function<ResultadoEnvio()>;
    static const QString kTitulo;  // "Progreso del envío"

    explicit TFEnvioEmailPopUp(Envio envio, QWidget *padre = nullptr);
    ~TFEnvioEmailPopUp() override;

    // Runs the window and returns what counts of the send.
    static ResultadoEnvio enviar(Envio envio, QWidget *padre, const EjecutarDialogo &ejecutar);

    bool terminado() const;
    // What counts now: the answer when it came, else "not sent".
    ResultadoEnvio resultado() const;
    // Tests: lets the answer arrive and be shown (true when it was within ms).
    bool esperarRespuesta(int ms);

    QLabel *etiqueta() const { return m_etiqueta; }
    QPlainTextEdit *respuesta() const { return m_respuesta; }
    QPushButton *cerrar() const { return m_cerrar; }

private:
    struct Estado;
    void mostrarRespuesta();

    std::shared_ptr<Estado> m_estado;
    bool m_respuestaMostrada = false;
    QLabel *m_etiqueta = nullptr;
    QPlainTextEdit *m_respuesta = nullptr;
    QPushButton *m_cerrar = nullptr;
};

}  // namespace tenvora
