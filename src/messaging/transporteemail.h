#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace tenvora {

// One message to a list of recipients; each recipient gets a message of
// their own (nobody sees the others' addresses). Recipients are addresses
// separated by ";". Attachments are file paths; only the SMTP transport
// carries them.
struct MensajeEmail {
    QString deEmail;
    QString deNombre;
    QString destinatarios;
    QString asunto;
    QString cuerpo;
    QStringList adjuntos;
};

// One tenant of a mass reminder: the values its placeholders take.
struct DestinatarioMasivo {
    QString email;
    QString nombre;       // %locatario%
    QString vencimiento;  // %fechavencimiento%
    QString monto;        // %montoalquiler%
    QString periodo;      // %periodo%
    QString direccion;    // %direccion%
};

// A mass reminder: one subject and body with placeholders, filled for each
// recipient at the receiving end (mailer) or before sending (SMTP).
struct EnvioMasivo {
    QString deEmail;
    QString deNombre;
    QString asunto;
    QString cuerpo;
    std::vector<DestinatarioMasivo> destinatarios;
};

struct ResultadoEnvio {
    bool enviado = false;  // every recipient confirmed
    // Positions of the recipients whose delivery was confirmed (all or none
    // through the mailer pages).
    std::vector<int> entregados;
    QString respuesta;  // what the server answered, as plain text
    QString error;      // why it was not sent, in Spanish
};

// How messages leave the office: the mailer pages or its own SMTP server.
// A transport is used from one thread at a time; the windows run it off
// their own thread.
class TransporteEmail {
public:
    virtual ~TransporteEmail() = default;
    virtual ResultadoEnvio enviar(const MensajeEmail &mensaje) = 0;
    virtual ResultadoEnvio enviarMasivo(const EnvioMasivo &envio) = 0;
    virtual bool llevaAdjuntos() const = 0;
};

// The recipients of a list: split at ";", each trimmed, empty ones dropped.
QStringList SepararDestinatarios(const QString &lista);

// The body of a mass reminder for one recipient: %locatario%,
// %fechavencimiento%, %montoalquiler%, %periodo% and %direccion% in this
// order, exact case, replaced by its values.
QString CuerpoRecordatorio(const QString &plantilla, const DestinatarioMasivo &destinatario);

}  // namespace tenvora
