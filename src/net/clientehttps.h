#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace tenvora {

// One HTTPS exchange over libcurl. The peer's certificate and host name are
// always verified, against the system's CAs plus the extra CA file when one
// is given. A cipher list (OpenSSL syntax) is set only for the peers that
// need it, never globally.
class ClienteHttps {
public:
    struct Opciones {
        QString archivoCA;  // extra trusted CA (PEM); empty: the system's only
        QString cifrados;   // e.g. "DEFAULT@SECLEVEL=1"; empty: OpenSSL's default
        int esperaMs = 60000;
    };

    struct Respuesta {
        bool enviada = false;     // the request reached the server and an answer came back
        long estado = 0;          // HTTP status
        QByteArray cuerpo;
        QString error;            // libcurl's message when enviada is false
        // With enviada false: whether the request had gone out before the
        // connection failed (the server may have acted on it).
        bool pedidoSalio = false;
        bool ok() const { return enviada && estado >= 200 && estado < 300; }
    };

    using Encabezados = QList<QPair<QByteArray, QByteArray>>;

    ClienteHttps();
    explicit ClienteHttps(Opciones opciones);

    Respuesta post(const QString &url, const QByteArray &cuerpo, const Encabezados &encabezados = {}) const;
    Respuesta get(const QString &url, const Encabezados &encabezados = {}) const;

    const Opciones &opciones() const { return m_opciones; }

private:
    Respuesta enviar(const QString &url, const QByteArray *cuerpo, const Encabezados &encabezados) const;
    Opciones m_opciones;
};

}  // namespace tenvora
