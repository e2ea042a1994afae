#pragma once

#include "messaging/transporteemail.h"

#include <QByteArray>

namespace tenvora {

// The vendor's mailer pages: one form POST over HTTPS per send, success when
// the answer, in lower case, holds "- ok". The pages deliver one e-mail per
// recipient; they take no attachments.
class TransporteMailer : public TransporteEmail {
public:
    struct Opciones {
        QString url;        // base address, "https://host"
        QString archivoCA;  // extra trusted CA; empty: the system's only
        QString doc;        // the office's account code, for the mass page
        int esperaMs = 60000;
    };

    static inline const QString kPaginaEstandar = QStringLiteral("/mailer_tenvora_2017.php");
    static inline const QString kPaginaMasiva = QStringLiteral("/mailer-tenvora-2019-v2.php");

    explicit TransporteMailer(Opciones opciones) : m_opciones(std::move(opciones)) {}

    ResultadoEnvio enviar(const MensajeEmail &mensaje) override;
    ResultadoEnvio enviarMasivo(const EnvioMasivo &envio) override;
    bool llevaAdjuntos() const override { return false; }

    // The form bodies, every value encoded (CodificarValorFormulario).
    static QByteArray cuerpoEstandar(const MensajeEmail &mensaje);
    static QByteArray cuerpoMasivo(const EnvioMasivo &envio, const QString &doc);
    // The page's answer: success when it holds "- ok" in any case.
    static bool respuestaExitosa(const QByteArray &pagina);
    // The page as plain text for the progress window (tags dropped).
    static QString textoDePagina(const QByteArray &pagina);

private:
    ResultadoEnvio publicar(const QString &pagina, const QByteArray &cuerpo, int destinatarios) const;
    Opciones m_opciones;
};

}  // namespace tenvora
