#pragma once

#include <QString>

#include <memory>

namespace tenvora {

class ArchivoIni;
class TransporteEmail;

// How this installation sends e-mail. Section [Email] of tenvora.ini, each
// key overridden by its environment variable when that is set:
//   Transporte   "mailer" (the default) or "smtp"         TENVORA_EMAIL_TRANSPORTE
//   MailerUrl    base https address of the mailer pages   TENVORA_MAILER_URL
//   MailerCA     extra trusted CA file of that server     TENVORA_MAILER_CA
//   SmtpUrl      smtps://host:465 or smtp://host:587      TENVORA_SMTP_URL
//   SmtpUsuario  account of the office's mail server      TENVORA_SMTP_USUARIO
//   SmtpClave    its password, kept enciphered            TENVORA_SMTP_CLAVE (clear)
//   SmtpCA       extra trusted CA file of that server     TENVORA_SMTP_CA
// The sender is [Misc] EmailsDeEmail and EmailsDeNombre; the office's
// account code for the mass mailer is TENVORA_DOC, else [Misc] DOC, kept
// enciphered.
struct AjustesEmail {
    enum class Transporte { Mailer, Smtp };

    Transporte transporte = Transporte::Mailer;
    QString mailerUrl;
    QString mailerCA;
    QString smtpUrl;
    QString smtpUsuario;
    QString smtpClave;
    QString smtpCA;
    QString deEmail;
    QString deNombre;
    QString doc;
    QString error;  // a Transporte that is neither value: nothing is sent

    static AjustesEmail leer(const ArchivoIni &ini);
    static AjustesEmail deLaOficina();

    // What the settings page edits, written back to the ini file (the
    // password enciphered). The environment still wins on the next read.
    bool guardar(const ArchivoIni &ini) const;
    // Why the values cannot be stored as they are; empty when they can.
    QString validar() const;

    static QString nombreTransporte(Transporte t);

    // The configured transport, or empty with the reason in *motivo.
    std::unique_ptr<TransporteEmail> crearTransporte(QString *motivo) const;
};

}  // namespace tenvora
