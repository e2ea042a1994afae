#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vector>

namespace tenvora::prueba {

// The mailer pages on 127.0.0.1 over HTTPS with the test certificate: keeps
// the path and the raw body of every POST and answers "Envio - OK" or
// whatever page the test asks for, after an optional pause.
class ServidorMailerPrueba {
public:
    struct Pedido {
        QString ruta;
        QByteArray cuerpo;
    };

    ServidorMailerPrueba();
    ~ServidorMailerPrueba();
    QString direccion() const;  // "https://127.0.0.1:<port>"
    QString ca() const;
    void responder(const QByteArray &pagina, int esperaMs = 0);
    std::vector<Pedido> pedidos() const;

private:
    QTemporaryDir m_carpeta;
    int m_puerto = 0;
    QProcess m_proceso;
};

// An SMTP server on 127.0.0.1 (aiosmtpd) with the test certificate: with
// implicit TLS (smtps) or requiring STARTTLS (smtp), a login required, and
// recipients starting with "rechazar" refused. Keeps every message it
// accepts with its envelope.
class ServidorSmtpPrueba {
public:
    enum class Modo { TlsImplicito, StartTls };
    static inline const QString kUsuario = QStringLiteral("oficina@prueba.com.ar");
    static inline const QString kClave = QStringLiteral("clave-smtp-prueba");

    struct Recibido {
        QString remitente;
        QStringList destinatarios;
        bool cifrado = false;  // the session was under TLS
        QByteArray mensaje;    // as received, headers and body
    };

    explicit ServidorSmtpPrueba(Modo modo);
    ~ServidorSmtpPrueba();
    QString url() const;  // "smtps://127.0.0.1:<port>" or "smtp://..."
    QString ca() const;
    std::vector<Recibido> recibidos() const;

private:
    Modo m_modo;
    QTemporaryDir m_carpeta;
    int m_puerto = 0;
    QProcess m_proceso;
};

}  // namespace tenvora::prueba
