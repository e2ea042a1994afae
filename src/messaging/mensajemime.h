#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

namespace tenvora {

// A file carried by a message.
struct AdjuntoEmail {
    QString nombre;  // as the recipient sees it
    QByteArray contenido;
};

// One Internet message (RFC 5322 with MIME) to one recipient: UTF-8 subject
// and sender name as encoded words, a UTF-8 plain-text body in Base64 with
// CRLF line breaks, and the attachments in a multipart/mixed body. CR and LF
// never reach a header from the values.
struct MensajeMime {
    QString deEmail;
    QString deNombre;
    QString para;
    QString asunto;
    QString cuerpo;
    std::vector<AdjuntoEmail> adjuntos;
    QDateTime fecha;
    QString idMensaje;  // without the angle brackets

    QByteArray armar() const;
};

// An RFC 2047 encoded header value ("=?UTF-8?B?...?=" words of at most 75
// characters, folded); plain ASCII text without specials stays as it is.
QByteArray EncabezadoCodificado(const QString &texto);

// The MIME type of a file by its extension (application/pdf...).
QByteArray TipoMime(const QString &nombreArchivo);

}  // namespace tenvora
