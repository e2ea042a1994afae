#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace tenvora {

// An access ticket (loginTicketResponse) that WSAA hands out for one CUIT and
// one service. Token and sign are bearer credentials: they travel only in the
// requests to AFIP and in the ticket cache, never in messages or logs.
struct TicketAcceso {
    QString xml;             // the whole answer, as stored in comprobante_wsaa_fe.ta
    QString token;
    QString sign;
    QString expirationTime;  // as AFIP wrote it
    QDateTime expiracion;

    bool vacio() const { return token.isEmpty() || sign.isEmpty(); }
    // Valid while "ahora" is before its expiration.
    bool vigente(const QDateTime &ahora) const;

    // An empty ticket when the text is not a loginTicketResponse with token,
    // sign and a readable expirationTime.
    static TicketAcceso desdeXml(const QString &xml);
};

// The login ticket request (TRA) for a service, valid from ten minutes before
// to ten minutes after "ahora" so that a workstation clock a little off is
// still accepted. uniqueId is the request's second since the epoch.
QByteArray crearTRA(const QString &servicio, const QDateTime &ahora);

// The request signed with the issuer's certificate and key as CMS
// (SignedData with the content attached, DER). Throws ErrorAFIP with
// OpenSSL's reason when the files cannot be read or do not match.
QByteArray firmarTRA(const QByteArray &tra, const QString &archivoCertificado, const QString &archivoClave);

}  // namespace tenvora
