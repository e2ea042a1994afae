/*
 * Dialog for writing and sending one e-mail from a ModeloEnvioEmail, with its fields starting from
 * the model. modelo copies the edited fields back, and enviar has the model prepare the message,
 * sends it inside the send popup through a transport built from the settings, and records the
 * result. abrir is the entry point that checks the sender settings before showing the window. The
 * ... button merges addresses picked in TFEmailPersona into Para.
 */
#include "messaging/ui/tfenvioemail.h"

#include "core/dmodule1.h"
#include "core/textos.h"
#include "core/ui/accionguardada.h"
#include "core/ui/avisadorventanas.h"
#include "messaging/ui/tfemailpersona.h"
#include "messaging/ui/tfenvioemailpopup.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tenvora {

TFEnvioEmail::TFEnvioEmail(TDModule1 &modulo, ModeloEnvioEmail modelo, QWidget *padre, OpcionesVentanasEmail opciones)
    : QDialog(padre), m_modulo(modulo), m_modelo(std::move(modelo)), m_opciones(std::move(opciones)),
      m_ajustes(AjustesDe(m_opciones))
{
    // Uses the Avisador from the options or creates one owned by the window, so m_avisador is set
    // for every later call.
    if (!m_opciones.avisador)
        m_avisadorPropio = std::make_unique<AvisadorVentanas>(this);
    m_avisador = m_opciones.avisador ? m_opciones.avisador : m_avisadorPropio.get();
    setWindowTitle(ModeloEnvioEmail::kTitulo);
    // Only the office's own mail server carries files.
    if (m_ajustes.transporte != AjustesEmail::Transporte::Smtp)
        m_modelo.adjuntos.clear();

    m_para = new QLineEdit(m_modelo.para, this);
    m_destinatarios = new QPushButton(QStringLiteral("..."), this);
    m_destinatarios->setFixedWidth(32);
    m_asunto = new QLineEdit(m_modelo.asunto, this);
    m_cuerpo = new QPlainTextEdit(NormalizarSaltos(m_modelo.cuerpo), this);
    m_adjuntos = new QLabel(this);
    // Plain-text format keeps file names from being read as markup.
    m_adjuntos->setTextFormat(Qt::PlainText);
    QStringList nombres;
    // Only file names are shown, not full paths.
    for (const QString &a : m_modelo.adjuntos)
        nombres << QFileInfo(a).fileName();
    m_adjuntos->setText(QStringLiteral("Adjuntos: ") + nombres.join(QStringLiteral(", ")));
    // The label is hidden when there are no attachments, including when the constructor cleared
    // them above.
    m_adjuntos->setVisible(!m_modelo.adjuntos.isEmpty());

    auto *detalles = new QPushButton(QStringLiteral("Más detalles"), this);
    detalles->setFlat(true);
    m_enviar = new QPushButton(QStringLiteral("Enviar Email"), this);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    ConectarAccion(m_enviar, &QPushButton::clicked, this, *m_avisador, &TFEnvioEmail::enviar);
    ConectarAccion(m_destinatarios, &QPushButton::clicked, this, *m_avisador, &TFEnvioEmail::elegirDestinatarios);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(detalles, &QPushButton::clicked, this, [this] { m_avisador->informar(ModeloEnvioEmail::kMasDetalles); });

    auto *g = new QGridLayout(this);
    g->addWidget(new QLabel(QStringLiteral("Para:"), this), 0, 0);
    auto *fila = new QHBoxLayout;
    fila->addWidget(m_para, 1);
    fila->addWidget(m_destinatarios);
    g->addLayout(fila, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Asunto:"), this), 1, 0);
    g->addWidget(m_asunto, 1, 1);
    g->addWidget(new QLabel(NormalizarSaltos(QStringLiteral("Cuerpo:\r(texto plano)")), this), 2, 0, Qt::AlignTop);
    g->addWidget(m_cuerpo, 2, 1);
    g->addWidget(m_adjuntos, 3, 1);
    auto *botones = new QHBoxLayout;
    botones->addWidget(detalles);
    botones->addStretch(1);
    botones->addWidget(m_enviar);
    botones->addWidget(cancelar);
    g->addLayout(botones, 4, 0, 1, 2);
    g->setRowStretch(2, 1);
    resize(640, 480);
}

TFEnvioEmail::~TFEnvioEmail() = default;

void TFEnvioEmail::abrir(TDModule1 &modulo, ModeloEnvioEmail modelo, QWidget *padre, const OpcionesVentanasEmail &opciones)
{
    // The settings are resolved once and stored in the copied options, and the window is built
    // from that copy. The window has to exist before the sender check, because the check reports
    // through the window's m_avisador.
    OpcionesVentanasEmail conAjustes = opciones;
    conAjustes.ajustes = AjustesDe(opciones);
    TFEnvioEmail ventana(modulo, std::move(modelo), padre, conAjustes);
    // When the sender check fails the window is never shown.
    if (!ModeloEnvioEmail::comprobarRemitente(*conAjustes.ajustes, *ventana.m_avisador))
        return;
    ejecutarDialogo(opciones.ejecutar, ventana);
}

// Copies the three editable fields into m_modelo before returning it, which is why this method is
// not const.
const ModeloEnvioEmail &TFEnvioEmail::modelo()
{
    m_modelo.para = m_para->text();
    m_modelo.asunto = m_asunto->text();
    m_modelo.cuerpo = m_cuerpo->toPlainText();
    return m_modelo;
}

void TFEnvioEmail::elegirDestinatarios()
{
    TFEmailPersona picker(m_modulo.db(), this);
    if (ejecutarDialogo(m_opciones.ejecutar, picker) != QDialog::Accepted)
        return;
    // Syncs the fields first so that a Para typed by hand is kept when the picked addresses are
    // added.
    modelo();
    m_modelo.agregarDestinatarios(picker.elegidos());
    m_para->setText(m_modelo.para);
}

void TFEnvioEmail::enviar()
{
    // preparar receives the avisador and returns no message when it stops the send.
    const std::optional<MensajeEmail> mensaje = modelo().preparar(m_ajustes, *m_avisador);
    if (!mensaje)
        return;
    QString motivo;
    std::shared_ptr<TransporteEmail> transporte = m_ajustes.crearTransporte(&motivo);
    if (!transporte) {
        m_avisador->error(motivo);
        return;
    }
    // Send is disabled only once a transport exists; a failed transport leaves the button usable
    // for another try.
    m_enviar->setEnabled(false);
    const ResultadoEnvio resultado = TFEnvioEmailPopUp::enviar(
        [transporte, m = *mensaje] { return transporte->enviar(m); }, this, m_opciones.ejecutar);
    m_modelo.registrar(m_modulo, *mensaje, resultado);
    // The window closes after logging, whatever the result was.
    accept();
}

}  // namespace tenvora
