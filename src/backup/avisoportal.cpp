/*
 * Sends one HTTPS GET to the portal's proceso-exec.php carrying the remote file name and the
 * account code, building the address from the configured portal base and discarding the reply. Any
 * failure, an HTTP error status included, comes back as text.
 */
#include "backup/avisoportal.h"

#include "net/tlscurl.h"

#include <QUrl>

#include <memory>

namespace tenvora {

namespace {

// Reports every byte as handled, because returning less would make curl fail the transfer.
size_t descartar(char *, size_t tamano, size_t cantidad, void *)
{
    return tamano * cantidad;
}

struct LiberarCurl {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};

}  // namespace

std::optional<QString> AvisarPortalBackup(const QString &portalWeb, const QString &archivoCA,
                                          const QString &archivoRemoto, const QString &codigoCliente)
{
    QUrl direccion(portalWeb.trimmed());
    if (!direccion.isValid() || direccion.scheme() != QLatin1String("https") || direccion.host().isEmpty())
        return QStringLiteral("La dirección del portal web debe empezar con https://: \"%1\".").arg(portalWeb);
    QString camino = direccion.path();
    // Trailing slashes are removed so the script path joins with a single one: a base path of
    // /portal// becomes /portal/admin/proceso-exec.php.
    while (camino.endsWith(QLatin1Char('/')))
        camino.chop(1);
    direccion.setPath(camino + QStringLiteral("/admin/proceso-exec.php"));
    // Encoded by hand: QUrlQuery leaves "+" and "&" ambiguous for the server.
    const QByteArray consulta = "a=" + QUrl::toPercentEncoding(archivoRemoto) + "&c=" + QUrl::toPercentEncoding(codigoCliente);
    // Any query or fragment in the configured address is dropped in favour of the one built above.
    const QByteArray url = direccion.toEncoded(QUrl::RemoveQuery | QUrl::RemoveFragment) + '?' + consulta;

    curl_global_init(CURL_GLOBAL_DEFAULT);
    const std::unique_ptr<CURL, LiberarCurl> curl(curl_easy_init());
    if (!curl)
        return QStringLiteral("No se pudo iniciar la biblioteca de transferencias.");
    char detalle[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.constData());
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, detalle);
    // Only https is allowed for this transfer.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "https");
    PrepararTlsVerificado(curl.get(), archivoCA);
    curl_easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 30L);
    // An HTTP status of 400 or more becomes a curl error instead of a success.
    curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, descartar);
    const CURLcode codigo = curl_easy_perform(curl.get());
    if (codigo != CURLE_OK)
        return TextoErrorCurl(codigo, detalle, direccion.host());
    return std::nullopt;
}

}  // namespace tenvora
