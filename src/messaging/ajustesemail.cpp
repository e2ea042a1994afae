/*
 * Reads, checks, stores and builds the transport for the installation's e-mail settings. leer
 * fills an AjustesEmail from the ini file, lets environment variables take precedence and
 * deciphers stored secrets with the office's Cifrador. guardar writes the same keys back and
 * enciphers the password. validar checks the form of the edited values. crearTransporte builds an
 * SMTP or mailer transport from them, and refuses when leer recorded an unknown mode or when the
 * chosen mode's address is missing.
 */
#include "messaging/ajustesemail.h"

#include "core/archivoini.h"
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "core/oficina.h"
#include "core/textos.h"
#include "messaging/transportemailer.h"
#include "messaging/transportesmtp.h"

namespace tenvora {

namespace {

const QString kSeccion = QStringLiteral("Email");

// A non-empty variable wins over the ini; an unset or empty one falls back to [Email]. A variable
// of only blanks is not empty, so it yields an empty value after trimming instead of falling back.
QString ajuste(const ArchivoIni &ini, const char *variable, const QString &clave)
{
    const QString entorno = qEnvironmentVariable(variable);
    if (!entorno.isEmpty())
        return entorno.trimmed();
    return ini.leerTexto(kSeccion, clave).trimmed();
}

// Reads keys outside [Email], by the section and key of a ClaveIni.
QString textoIni(const ArchivoIni &ini, ClaveIni clave)
{
    return ini.leerTexto(QString::fromLatin1(clave.seccion), QString::fromLatin1(clave.clave)).trimmed();
}

}  // namespace

AjustesEmail AjustesEmail::leer(const ArchivoIni &ini)
{
    const Cifrador cifrador = Cifrador::deLaOficina(ini);
    AjustesEmail a;
    // Lower-cased, so "SMTP" or "Smtp" also select SMTP.
    const QString transporte = ajuste(ini, "TENVORA_EMAIL_TRANSPORTE", QStringLiteral("Transporte")).toLower();
    // Empty or "mailer" keeps the default Mailer. Any other word also leaves Mailer in place but
    // sets error, e.g. "sendmail" gives the message quoting "sendmail".
    if (transporte == QLatin1String("smtp"))
        a.transporte = Transporte::Smtp;
    else if (!transporte.isEmpty() && transporte != QLatin1String("mailer"))
        a.error = QStringLiteral("El modo de envío de emails \"%1\" no es válido: use \"mailer\" o \"smtp\".")
                      .arg(transporte);
    a.mailerUrl = ajuste(ini, "TENVORA_MAILER_URL", QStringLiteral("MailerUrl"));
    a.mailerCA = ajuste(ini, "TENVORA_MAILER_CA", QStringLiteral("MailerCA"));
    a.smtpUrl = ajuste(ini, "TENVORA_SMTP_URL", QStringLiteral("SmtpUrl"));
    a.smtpUsuario = ajuste(ini, "TENVORA_SMTP_USUARIO", QStringLiteral("SmtpUsuario"));
    a.smtpCA = ajuste(ini, "TENVORA_SMTP_CA", QStringLiteral("SmtpCA"));
    // A clear password from the environment replaces the stored one; otherwise the ini's SmtpClave
    // is deciphered. Unlike the other values, it is not trimmed.
    const QString clave = qEnvironmentVariable("TENVORA_SMTP_CLAVE");
    a.smtpClave = clave.isEmpty() ? cifrador.descifrarOVacio(ini.leerTexto(kSeccion, QStringLiteral("SmtpClave"))) : clave;
    a.deEmail = textoIni(ini, claveini::EmailsDeEmail);
    a.deNombre = textoIni(ini, claveini::EmailsDeNombre);
    // DOC comes from [Misc], not [Email], and is trimmed after deciphering.
    const QString doc = qEnvironmentVariable("TENVORA_DOC");
    a.doc = (doc.isEmpty() ? cifrador.descifrarOVacio(ini.leerTexto(QStringLiteral("Misc"), QStringLiteral("DOC"))) : doc)
                .trimmed();
    return a;
}

AjustesEmail AjustesEmail::deLaOficina()
{
    return leer(ArchivoIni(Oficina::archivoIni()));
}

bool AjustesEmail::guardar(const ArchivoIni &ini) const
{
    // The same office cipher that leer uses, so the SmtpClave written here can be read back.
    const Cifrador cifrador = Cifrador::deLaOficina(ini);
    const auto escribir = [&ini](ClaveIni clave, const QString &valor) {
        return ini.escribirTexto(QString::fromLatin1(clave.seccion), QString::fromLatin1(clave.clave), valor.trimmed());
    };
    const auto email = [&ini](const char *clave, const QString &valor) {
        return ini.escribirTexto(kSeccion, QString::fromLatin1(clave), valor.trimmed());
    };
    // && stops at the first failed write, so a false result can leave the earlier keys written and
    // the later ones untouched. SmtpClave is written enciphered and untrimmed; doc and error are
    // never written.
    return escribir(claveini::EmailsDeEmail, deEmail) && escribir(claveini::EmailsDeNombre, deNombre)
           && email("Transporte", nombreTransporte(transporte)) && email("MailerUrl", mailerUrl)
           && email("MailerCA", mailerCA) && email("SmtpUrl", smtpUrl) && email("SmtpUsuario", smtpUsuario)
           && ini.escribirTexto(kSeccion, QStringLiteral("SmtpClave"), cifrador.cifrar(smtpClave))
           && email("SmtpCA", smtpCA);
}

// Returns the first problem in this order; empty text means every check passed. Empty URLs pass
// the scheme checks, and mailer mode with no mailerUrl passes here but is refused by
// crearTransporte.
QString AjustesEmail::validar() const
{
    if (!deEmail.isEmpty() && !EsEmailValido(deEmail))
        return QStringLiteral("El email remitente \"%1\" no es válido.").arg(deEmail);
    if (!mailerUrl.isEmpty() && !mailerUrl.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        return QStringLiteral("La dirección del servicio de envío debe empezar con https://.");
    if (!smtpUrl.isEmpty() && !smtpUrl.startsWith(QLatin1String("smtps://"), Qt::CaseInsensitive)
        && !smtpUrl.startsWith(QLatin1String("smtp://"), Qt::CaseInsensitive))
        return QStringLiteral("La dirección del servidor de correo debe ser smtps://servidor:465 o smtp://servidor:587.");
    if (transporte == Transporte::Smtp && smtpUrl.isEmpty())
        return QStringLiteral("Para enviar por SMTP indique el servidor de correo saliente.");
    return {};
}

QString AjustesEmail::nombreTransporte(Transporte t)
{
    // Any value but Smtp is written as "mailer", which leer reads back as the default.
    return t == Transporte::Smtp ? QStringLiteral("smtp") : QStringLiteral("mailer");
}

std::unique_ptr<TransporteEmail> AjustesEmail::crearTransporte(QString *motivo) const
{
    // falta keeps the first reason to refuse; an error recorded by leer wins over a missing
    // address.
    QString falta;
    if (!error.isEmpty())
        falta = error;
    else if (transporte == Transporte::Mailer && mailerUrl.isEmpty())
        falta = QStringLiteral("No está configurada la dirección del servicio de envío de emails (MailerUrl).");
    else if (transporte == Transporte::Smtp && smtpUrl.isEmpty())
        falta = QStringLiteral("No está configurado el servidor de correo saliente (SmtpUrl).");
    if (!falta.isEmpty()) {
        // motivo may be null: the reason is then dropped, but null is still returned.
        if (motivo)
            *motivo = falta;
        return nullptr;
    }
    if (transporte == Transporte::Smtp)
        return std::make_unique<TransporteSmtp>(TransporteSmtp::Opciones{smtpUrl, smtpUsuario, smtpClave, smtpCA});
    return std::make_unique<TransporteMailer>(TransporteMailer::Opciones{mailerUrl, mailerCA, doc});
}

}  // namespace tenvora
