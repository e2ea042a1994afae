/*
 * Delivers mail over SMTP with libcurl, one message per recipient. enviar and enviarMasivo turn
 * their input into Pieza entries (address, subject and finished body). entregar checks the
 * settings, reads the attachments and then reuses one curl handle to send each piece in turn. A
 * failure tied to one recipient is collected and sending goes on; a failure of connection, TLS,
 * login or timeout stops the run at once. Delivered positions are indexes into the pieces, which
 * follow recipient order.
 */
#include "messaging/transportesmtp.h"

#include "core/reloj.h"
#include "core/textos.h"
#include "messaging/mensajemime.h"
#include "net/tlscurl.h"

#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QUuid>

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tenvora {

namespace {

struct LiberarCurl {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct LiberarLista {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

// Read cursor over the finished message; datos must outlive the transfer it feeds.
struct Lectura {
    const QByteArray *datos;
    qsizetype posicion = 0;
};

// libcurl's read callback: it copies at most tamano*cantidad bytes from the cursor on and advances
// the cursor. Returning 0 once everything is copied ends the upload.
size_t leerMensaje(char *destino, size_t tamano, size_t cantidad, void *origen)
{
    auto *lectura = static_cast<Lectura *>(origen);
    const qsizetype resto = lectura->datos->size() - lectura->posicion;
    const qsizetype n = qMin<qsizetype>(resto, static_cast<qsizetype>(tamano * cantidad));
    memcpy(destino, lectura->datos->constData() + lectura->posicion, static_cast<size_t>(n));
    lectura->posicion += n;
    return static_cast<size_t>(n);
}

// Server output is not needed. Returning the full size tells libcurl the data was taken, because a
// shorter count aborts the transfer.
size_t descartar(char *, size_t tamano, size_t cantidad, void *)
{
    return tamano * cantidad;
}

// Domain for the Message-ID: the text after the last '@'. For "x@" that text is empty, so
// "localhost" is used.
QString dominio(const QString &email)
{
    const QString d = email.section(QLatin1Char('@'), -1);
    return d.isEmpty() ? QStringLiteral("localhost") : d;
}

}  // namespace

ResultadoEnvio TransporteSmtp::enviar(const MensajeEmail &mensaje)
{
    std::vector<Pieza> piezas;
    for (const QString &para : SepararDestinatarios(mensaje.destinatarios))
        piezas.push_back({para, mensaje.asunto, mensaje.cuerpo});
    return entregar(mensaje.deEmail, mensaje.deNombre, piezas, mensaje.adjuntos);
}

ResultadoEnvio TransporteSmtp::enviarMasivo(const EnvioMasivo &envio)
{
    std::vector<Pieza> piezas;
    for (const DestinatarioMasivo &d : envio.destinatarios)
        piezas.push_back({d.email.trimmed(), envio.asunto, CuerpoRecordatorio(envio.cuerpo, d)});
    return entregar(envio.deEmail, envio.deNombre, piezas, {});
}

ResultadoEnvio TransporteSmtp::entregar(const QString &deEmail, const QString &deNombre, const std::vector<Pieza> &piezas,
                                        const QStringList &rutasAdjuntos) const
{
    ResultadoEnvio r;
    const QUrl url(m_opciones.url);
    const QString esquema = url.scheme().toLower();
    // These checks run before any connection, in this order: server address, sender, recipients,
    // attachments.
    if (!url.isValid() || url.host().isEmpty() || (esquema != QLatin1String("smtps") && esquema != QLatin1String("smtp"))) {
        r.error = QStringLiteral("La dirección del servidor de correo \"%1\" no es válida: debe ser smtps://servidor:465 "
                                 "o smtp://servidor:587.")
                      .arg(m_opciones.url);
        return r;
    }
    if (!EsEmailValido(deEmail)) {
        r.error = QStringLiteral("El email de origen \"%1\" es inválido").arg(deEmail);
        return r;
    }
    if (piezas.empty()) {
        r.error = QStringLiteral("No hay destinatarios para el email.");
        return r;
    }
    std::vector<AdjuntoEmail> adjuntos;
    // Every attachment is read whole into memory first, so one unreadable file stops the send
    // before any recipient gets a message.
    for (const QString &ruta : rutasAdjuntos) {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly)) {
            r.error = QStringLiteral("No se pudo leer el archivo adjunto \"%1\".").arg(ruta);
            return r;
        }
        adjuntos.push_back({QFileInfo(ruta).fileName(), archivo.readAll()});
    }

    static std::once_flag iniciado;
    // libcurl's global setup runs once per process, however many threads or transports reach this
    // line.
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    std::unique_ptr<CURL, LiberarCurl> curl(curl_easy_init());
    if (!curl) {
        r.error = QStringLiteral("No se pudo iniciar la conexión con el servidor de correo.");
        return r;
    }
    CURL *c = curl.get();
    const QByteArray urlBytes = m_opciones.url.toUtf8();
    const QByteArray usuario = m_opciones.usuario.toUtf8();
    const QByteArray clave = m_opciones.clave.toUtf8();
    const QByteArray remitente = '<' + deEmail.toUtf8() + '>';
    char detalle[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // smtp:// must still go encrypted: STARTTLS or nothing.
    curl_easy_setopt(c, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    PrepararTlsVerificado(c, m_opciones.archivoCA);
    if (!usuario.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_USERNAME, usuario.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, clave.constData());
    }
    curl_easy_setopt(c, CURLOPT_MAIL_FROM, remitente.constData());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(m_opciones.esperaMs));
    // Connecting may take at most 20 s of the whole wait: 60000 ms gives 20000, and 5000 gives
    // 5000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(qMin(m_opciones.esperaMs, 20000)));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, leerMensaje);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, descartar);

    QStringList fallidos;
    for (size_t i = 0; i < piezas.size(); ++i) {
        const Pieza &p = piezas[i];
        // An invalid address is recorded and skipped, and the other recipients are still sent.
        if (!EsEmailValido(p.para)) {
            fallidos << QStringLiteral("%1 (dirección inválida)").arg(p.para);
            continue;
        }
        MensajeMime mime{deEmail, deNombre, p.para, p.asunto, p.cuerpo, adjuntos, Reloj::ahora(),
                         QUuid::createUuid().toString(QUuid::WithoutBraces) + QLatin1Char('@') + dominio(deEmail)};
        const QByteArray texto = mime.armar();
        Lectura lectura{&texto};
        const QByteArray destinatario = '<' + p.para.toUtf8() + '>';
        // libcurl does not copy the recipient list, so the list lives until perform returns and is
        // freed at the end of each pass.
        std::unique_ptr<curl_slist, LiberarLista> lista(curl_slist_append(nullptr, destinatario.constData()));
        curl_easy_setopt(c, CURLOPT_MAIL_RCPT, lista.get());
        curl_easy_setopt(c, CURLOPT_READDATA, &lectura);
        curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(texto.size()));
        // Cleared so that a message left by an earlier recipient is not reported for this one.
        detalle[0] = 0;
        const CURLcode codigo = curl_easy_perform(c);
        if (codigo == CURLE_OK) {
            r.entregados.push_back(static_cast<int>(i));
            continue;
        }
        const QString motivo = TextoErrorCurl(codigo, detalle, url.host());
        // Without a connection or a login nobody else will get theirs either.
        if (codigo == CURLE_COULDNT_CONNECT || codigo == CURLE_COULDNT_RESOLVE_HOST || codigo == CURLE_LOGIN_DENIED
            || codigo == CURLE_PEER_FAILED_VERIFICATION || codigo == CURLE_SSL_CONNECT_ERROR
            || codigo == CURLE_USE_SSL_FAILED || codigo == CURLE_SSL_CACERT_BADFILE || codigo == CURLE_OPERATION_TIMEDOUT) {
            // Pieces already delivered stay in entregados, but enviado remains false and respuesta
            // stays empty.
            r.error = motivo;
            return r;
        }
        fallidos << QStringLiteral("%1: %2").arg(p.para, motivo);
    }
    r.enviado = fallidos.isEmpty();
    // Example: 3 pieces with one failure give "Enviados: 2 de 3.", enviado false and the failure
    // listed in error.
    r.respuesta = QStringLiteral("Enviados: %1 de %2.").arg(r.entregados.size()).arg(piezas.size());
    if (!fallidos.isEmpty())
        r.error = QStringLiteral("No se pudo enviar el email a:\n") + fallidos.join(QLatin1Char('\n'));
    return r;
}

}  // namespace tenvora
