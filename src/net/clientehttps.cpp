/*
 * Performs a single HTTPS GET or POST with libcurl and packs the outcome into a Respuesta. post
 * and get both go through enviar, which builds a fresh easy handle for each call. enviar applies
 * the TLS checks from PrepararTlsVerificado and the client's options, then sends the headers and
 * the body. It reports either the HTTP status with the collected body, or libcurl's error text.
 */
#include "net/clientehttps.h"

#include "net/tlscurl.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>

namespace tenvora {

namespace {

void iniciarCurl()
{
    // call_once runs curl_global_init a single time, even when clients are built from several
    // threads.
    static std::once_flag una;
    std::call_once(una, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t juntarCuerpo(char *datos, size_t tamano, size_t cantidad, void *destino)
{
    static_cast<QByteArray *>(destino)->append(datos, static_cast<qsizetype>(tamano * cantidad));
    // Returning the full count tells libcurl the chunk was taken; any other value makes libcurl
    // abort the transfer.
    return tamano * cantidad;
}

struct LiberarCurl {
    void operator()(CURL *c) const { curl_easy_cleanup(c); }
};
struct LiberarLista {
    void operator()(curl_slist *l) const { curl_slist_free_all(l); }
};

}  // namespace

ClienteHttps::ClienteHttps() : ClienteHttps(Opciones()) {}

ClienteHttps::ClienteHttps(Opciones opciones) : m_opciones(std::move(opciones))
{
    iniciarCurl();
}

ClienteHttps::Respuesta ClienteHttps::post(const QString &url, const QByteArray &cuerpo,
                                           const Encabezados &encabezados) const
{
    return enviar(url, &cuerpo, encabezados);
}

ClienteHttps::Respuesta ClienteHttps::get(const QString &url, const Encabezados &encabezados) const
{
    return enviar(url, nullptr, encabezados);
}

ClienteHttps::Respuesta ClienteHttps::enviar(const QString &url, const QByteArray *cuerpo,
                                             const Encabezados &encabezados) const
{
    Respuesta r;
    std::unique_ptr<CURL, LiberarCurl> curl(curl_easy_init());
    if (!curl) {
        r.error = QStringLiteral("No se pudo iniciar la conexión HTTPS.");
        return r;
    }
    CURL *c = curl.get();
    const QByteArray urlBytes = url.toUtf8();
    const QByteArray cifrados = m_opciones.cifrados.toLatin1();
    char detalle[CURL_ERROR_SIZE] = {0};

    curl_easy_setopt(c, CURLOPT_URL, urlBytes.constData());
    // Only https is allowed, so an http or other URL fails in curl_easy_perform instead of being
    // fetched.
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    PrepararTlsVerificado(c, m_opciones.archivoCA);
    if (!cifrados.isEmpty())
        curl_easy_setopt(c, CURLOPT_SSL_CIPHER_LIST, cifrados.constData());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(m_opciones.esperaMs));
    // The connect phase gets at most 20 s. With the default 60000 ms that is 20000; with esperaMs
    // 5000 it stays 5000.
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(qMin(m_opciones.esperaMs, 20000)));
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, detalle);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, juntarCuerpo);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.cuerpo);

    std::unique_ptr<curl_slist, LiberarLista> lista;
    curl_slist *cabeza = nullptr;
    for (const auto &[nombre, valor] : encabezados)
        cabeza = curl_slist_append(cabeza, (nombre + ": " + valor).constData());
    // libcurl would otherwise wait for "100 Continue" before sending a large body.
    cabeza = curl_slist_append(cabeza, "Expect:");
    // lista owns the header list, so the list is freed after perform, on the error return too.
    lista.reset(cabeza);
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, cabeza);
    if (cuerpo) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, cuerpo->constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(cuerpo->size()));
    }

    const CURLcode resultado = curl_easy_perform(c);
    if (resultado != CURLE_OK) {
        r.error = QString::fromUtf8(detalle[0] ? detalle : curl_easy_strerror(resultado));
        long enviado = 0;
        curl_easy_getinfo(c, CURLINFO_REQUEST_SIZE, &enviado);
        // A nonzero request size means some bytes of the request had been sent before the failure.
        r.pedidoSalio = enviado > 0;
        return r;
    }
    // Statuses outside 2xx also arrive here as CURLE_OK: enviada becomes true, and ok() decides by
    // the status range.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.estado);
    r.enviada = true;
    return r;
}

}  // namespace tenvora
