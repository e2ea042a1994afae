#pragma once

#include "messaging/transporteemail.h"

namespace tenvora {

// The office's own mail account: SMTP submission through libcurl, with
// implicit TLS (smtps://host:465) or STARTTLS required (smtp://host:587),
// the server's certificate always verified. Each recipient gets a message
// of its own; a mass reminder is filled in here, recipient by recipient.
class TransporteSmtp : public TransporteEmail {
public:
    struct Opciones {
        QString url;
        QString usuario;  // empty: no login
        QString clave;
        QString archivoCA;  // extra trusted CA; empty: the system's only
        int esperaMs = 60000;
    };

    explicit TransporteSmtp(Opciones opciones) : m_opciones(std::move(opciones)) {}

    ResultadoEnvio enviar(const MensajeEmail &mensaje) override;
    ResultadoEnvio enviarMasivo(const EnvioMasivo &envio) override;
    bool llevaAdjuntos() const override { return true; }

private:
    struct Pieza {
        QString para;
        QString asunto;
        QString cuerpo;
    };
    ResultadoEnvio entregar(const QString &deEmail, const QString &deNombre, const std::vector<Pieza> &piezas,
                            const QStringList &adjuntos) const;
    Opciones m_opciones;
};

}  // namespace tenvora
