/*
 * Builds and signs WSAA login requests and reads the tickets they return. crearTRA writes the
 * request XML for a service. firmarTRA signs that XML as CMS through OpenSSL, using the issuer's
 * certificate and key files. TicketAcceso::desdeXml turns the answer into token, sign and expiry,
 * which vigente checks later against the current time.
 */
#include "invoicing/ticketacceso.h"

#include "invoicing/errorafip.h"
#include "invoicing/nodoxml.h"

#include <openssl/bio.h>
#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <memory>

namespace tenvora {

namespace {

QString fechaConZona(const QDateTime &momento)
{
    // Re-expressing the time at its own offset makes the ISO text carry that offset, such as
    // -03:00.
    return momento.toOffsetFromUtc(momento.offsetFromUtc()).toString(Qt::ISODate);
}

QString razonOpenSSL()
{
    // ERR_get_error takes the oldest queued error; the rest are cleared so they do not show up in
    // a later report.
    char texto[256] = {0};
    const unsigned long codigo = ERR_get_error();
    ERR_clear_error();
    if (codigo == 0)
        return {};
    ERR_error_string_n(codigo, texto, sizeof texto);
    return QString::fromLatin1(texto);
}

// unique_ptr deleters call the matching OpenSSL free function, so every object is released even
// when fallaFirma throws part way through.
template <typename T, void (*Liberar)(T *)>
struct Liberador {
    void operator()(T *p) const { Liberar(p); }
};
using Bio = std::unique_ptr<BIO, Liberador<BIO, BIO_free_all>>;
using Certificado = std::unique_ptr<X509, Liberador<X509, X509_free>>;
using Clave = std::unique_ptr<EVP_PKEY, Liberador<EVP_PKEY, EVP_PKEY_free>>;
using Cms = std::unique_ptr<CMS_ContentInfo, Liberador<CMS_ContentInfo, CMS_ContentInfo_free>>;

[[noreturn]] void fallaFirma(const QString &que)
{
    const QString razon = razonOpenSSL();
    throw ErrorAFIP(QStringLiteral("No se pudo firmar el pedido de acceso a AFIP: %1%2")
                        .arg(que, razon.isEmpty() ? QString() : QStringLiteral(" (") + razon + QLatin1Char(')')));
}

}  // namespace

bool TicketAcceso::vigente(const QDateTime &ahora) const
{
    // Empty tickets and missing expiries are never current, and the comparison is strict, so a
    // ticket stops being current exactly at its expiry.
    return !vacio() && expiracion.isValid() && ahora < expiracion;
}

TicketAcceso TicketAcceso::desdeXml(const QString &xml)
{
    const NodoXml raiz = NodoXml::leer(xml.toUtf8());
    // Any other root element yields an empty ticket.
    if (raiz.nombre != QLatin1String("loginTicketResponse"))
        return {};
    TicketAcceso t;
    t.xml = xml;
    t.token = raiz.textoDe(QStringLiteral("credentials/token"));
    t.sign = raiz.textoDe(QStringLiteral("credentials/sign"));
    t.expirationTime = raiz.textoDe(QStringLiteral("header/expirationTime"));
    t.expiracion = QDateTime::fromString(t.expirationTime, Qt::ISODateWithMs);
    // An unreadable expiry empties the ticket, even when token and sign are present.
    if (t.vacio() || !t.expiracion.isValid())
        return {};
    return t;
}

QByteArray crearTRA(const QString &servicio, const QDateTime &ahora)
{
    const QDateTime desde = ahora.addSecs(-600);
    const QDateTime hasta = ahora.addSecs(600);
    // uniqueId keeps the low 32 bits of the seconds since the epoch, and the service name is
    // escaped for XML.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                          "<loginTicketRequest version=\"1.0\"><header>"
                          "<uniqueId>%1</uniqueId><generationTime>%2</generationTime>"
                          "<expirationTime>%3</expirationTime></header>"
                          "<service>%4</service></loginTicketRequest>")
        .arg(QString::number(ahora.toSecsSinceEpoch() & 0xFFFFFFFF), fechaConZona(desde), fechaConZona(hasta),
             escaparXml(servicio))
        .toUtf8();
}

QByteArray firmarTRA(const QByteArray &tra, const QString &archivoCertificado, const QString &archivoClave)
{
    // Queued errors are cleared first so that razonOpenSSL reports one raised by this call.
    ERR_clear_error();
    Bio bioCertificado(BIO_new_file(archivoCertificado.toLocal8Bit().constData(), "r"));
    if (!bioCertificado)
        fallaFirma(QStringLiteral("no se puede leer el certificado"));
    Certificado certificado(PEM_read_bio_X509(bioCertificado.get(), nullptr, nullptr, nullptr));
    if (!certificado)
        fallaFirma(QStringLiteral("el certificado no es válido"));
    Bio bioClave(BIO_new_file(archivoClave.toLocal8Bit().constData(), "r"));
    if (!bioClave)
        fallaFirma(QStringLiteral("no se puede leer la clave privada"));
    Clave clave(PEM_read_bio_PrivateKey(bioClave.get(), nullptr, nullptr, nullptr));
    if (!clave)
        fallaFirma(QStringLiteral("la clave privada no es válida"));
    // Checked before signing so that a mismatched pair fails with its own message.
    if (X509_check_private_key(certificado.get(), clave.get()) != 1)
        fallaFirma(QStringLiteral("la clave privada no corresponde al certificado"));

    Bio contenido(BIO_new_mem_buf(tra.constData(), static_cast<int>(tra.size())));
    // No extra certificates are added. CMS_BINARY signs the bytes untranslated, and CMS_NOSMIMECAP
    // leaves out the S/MIME capabilities attribute. Without CMS_DETACHED, the request is embedded
    // in the signature.
    Cms cms(CMS_sign(certificado.get(), clave.get(), nullptr, contenido.get(), CMS_BINARY | CMS_NOSMIMECAP));
    if (!cms)
        fallaFirma(QStringLiteral("falló la firma CMS"));
    Bio salida(BIO_new(BIO_s_mem()));
    if (i2d_CMS_bio(salida.get(), cms.get()) != 1)
        fallaFirma(QStringLiteral("falló la codificación CMS"));
    char *datos = nullptr;
    const long largo = BIO_get_mem_data(salida.get(), &datos);
    // QByteArray copies the buffer, which belongs to the BIO and is freed when salida goes out of
    // scope.
    return QByteArray(datos, static_cast<qsizetype>(largo));
}

}  // namespace tenvora
