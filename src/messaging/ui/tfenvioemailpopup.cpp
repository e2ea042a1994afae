/*
 * Runs one send on its own QThread while a progress window is open, then shows the server's
 * answer. The worker stores its ResultadoEnvio in a mutex-guarded Estado held through shared_ptr.
 * The thread's finished signal brings control back to the window's thread in mostrarRespuesta.
 * resultado() reports "not sent" until the worker has stored an answer, and the static enviar
 * returns that reading once the window is closed.
 */
#include "messaging/ui/tfenvioemailpopup.h"

#include "core/textos.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace tenvora {

// Shared with the worker, which may outlive the window.
struct TFEnvioEmailPopUp::Estado {
    // terminado is set only after resultado is stored, both under this mutex, so a reader that
    // sees true also finds the full result.
    QMutex mutex;
    bool terminado = false;
    ResultadoEnvio resultado;
};

const QString TFEnvioEmailPopUp::kTitulo = QStringLiteral("Progreso del envío");

TFEnvioEmailPopUp::TFEnvioEmailPopUp(Envio envio, QWidget *padre)
    : QDialog(padre), m_estado(std::make_shared<Estado>())
{
    setWindowTitle(kTitulo);
    m_etiqueta = new QLabel(NormalizarSaltos(QStringLiteral("Espere... \rEnvío en progreso.")), this);
    m_respuesta = new QPlainTextEdit(this);
    m_respuesta->setReadOnly(true);
    m_cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    connect(m_cerrar, &QPushButton::clicked, this, &QDialog::accept);
    auto *l = new QVBoxLayout(this);
    l->addWidget(m_etiqueta);
    l->addWidget(m_respuesta, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch(1);
    botones->addWidget(m_cerrar);
    l->addLayout(botones);
    resize(480, 280);

    std::shared_ptr<Estado> estado = m_estado;
    // The lambda captures estado by value rather than this, so the worker can still store its
    // result after the dialog is destroyed.
    QThread *hilo = QThread::create([estado, envio = std::move(envio)] {
        ResultadoEnvio r = envio();
        QMutexLocker bloqueo(&estado->mutex);
        estado->resultado = std::move(r);
        estado->terminado = true;
    });
    // finished is emitted from the worker thread, so this connection is queued to the window's
    // thread, and Qt drops it if the window no longer exists.
    connect(hilo, &QThread::finished, this, &TFEnvioEmailPopUp::mostrarRespuesta);
    connect(hilo, &QThread::finished, hilo, &QObject::deleteLater);
    hilo->start();
}

TFEnvioEmailPopUp::~TFEnvioEmailPopUp() = default;

bool TFEnvioEmailPopUp::terminado() const
{
    QMutexLocker bloqueo(&m_estado->mutex);
    return m_estado->terminado;
}

ResultadoEnvio TFEnvioEmailPopUp::resultado() const
{
    QMutexLocker bloqueo(&m_estado->mutex);
    if (m_estado->terminado)
        return m_estado->resultado;
    ResultadoEnvio r;
    r.error = QStringLiteral("La ventana se cerró antes de la respuesta del servidor: el email se toma como no enviado.");
    return r;
}

bool TFEnvioEmailPopUp::esperarRespuesta(int ms)
{
    QDeadlineTimer limite(ms);
    // Pumps events in slices of at most 20 ms so that the queued mostrarRespuesta can run; it
    // returns false if ms runs out first.
    while (!m_respuestaMostrada && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return m_respuestaMostrada;
}

void TFEnvioEmailPopUp::mostrarRespuesta()
{
    const ResultadoEnvio r = resultado();
    QString texto = r.respuesta;
    if (!r.error.isEmpty())
        texto += (texto.isEmpty() ? QString() : QStringLiteral("\n\n")) + r.error;
    m_respuesta->setPlainText(NormalizarSaltos(texto));
    if (r.enviado)
        m_etiqueta->setText(QStringLiteral("Proceso terminado!"));
    else
        m_etiqueta->setText(QStringLiteral("El envío no se pudo confirmar."));
    m_respuestaMostrada = true;
}

ResultadoEnvio TFEnvioEmailPopUp::enviar(Envio envio, QWidget *padre, const EjecutarDialogo &ejecutar)
{
    TFEnvioEmailPopUp ventana(std::move(envio), padre);
    ejecutarDialogo(ejecutar, ventana);
    return ventana.resultado();
}

}  // namespace tenvora
