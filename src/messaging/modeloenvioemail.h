#pragma once

#include "messaging/ajustesemail.h"
#include "messaging/transporteemail.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tenvora {

class Avisador;
class TDModule1;

// The composer's whole state ("Emails - Correo Electrónico"): recipients,
// subject, body, the contract it was opened from (0 for none) and the files
// it carries. The window, tenvora-cli and the tests drive it alike: check
// and build the message, send it through a transport (the window does that
// off its own thread) and log it only when the send was confirmed.
class ModeloEnvioEmail {
public:
    static const QString kTitulo;           // "Emails - Correo Electrónico"
    static const QString kSinRemitente;     // how to configure the sender
    static const QString kMasDetalles;      // one e-mail per recipient
    static const QString kSinDestinatarios;  // "No hay destinatarios para el email."

    QString para;
    QString asunto;
    QString cuerpo;
    qint64 idcontrato = 0;
    QStringList adjuntos;

    // The picker's choice appended to the recipients, ";" between them and
    // never ";;".
    void agregarDestinatarios(const QString &elegidos);

    // The sender address is set; otherwise says how to set it.
    static bool comprobarRemitente(const AjustesEmail &ajustes, Avisador &avisador);

    // "Enviar Email" up to the request: recipients, the questions about an
    // empty subject or body, the sender. Empty when the user stopped or
    // something is missing (already said).
    std::optional<MensajeEmail> preparar(const AjustesEmail &ajustes, Avisador &avisador) const;

    // After a send: logs the recipients the transport confirmed (row and
    // history line). Returns false when none was confirmed: nothing logged.
    bool registrar(TDModule1 &modulo, const MensajeEmail &mensaje, const ResultadoEnvio &resultado) const;

    // The whole action on this thread (tenvora-cli, tests): prepare, send,
    // log. Failures are reported through the avisador.
    ResultadoEnvio enviar(TDModule1 &modulo, const AjustesEmail &ajustes, TransporteEmail &transporte,
                          Avisador &avisador) const;
};

}  // namespace tenvora
