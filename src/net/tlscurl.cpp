/*
 * Holds the TLS settings and error wording shared by the HTTPS and FTPS clients.
 * PrepararTlsVerificado is applied to a libcurl handle before it connects. TextoErrorCurl turns a
 * failed libcurl code into a Spanish message that names the server, with libcurl's own detail
 * appended.
 */
#include "net/tlscurl.h"

#include <QDir>
#include <QFile>

namespace tenvora {

void PrepararTlsVerificado(CURL *curl, const QString &archivoCA)
{
    // TLSv1_2 acts as a floor: TLS 1.2 or newer is negotiated, and older versions are refused.
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    // VERIFYPEER rejects a chain no trusted authority signs, and VERIFYHOST 2 requires the
    // certificate to match the host name being contacted.
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (archivoCA.isEmpty())
        return;
    // The extra file adds to the system's authorities instead of replacing them.
    curl_easy_setopt(curl, CURLOPT_CAINFO, QFile::encodeName(QDir::cleanPath(archivoCA)).constData());
    const curl_version_info_data *version = curl_version_info(CURLVERSION_NOW);
    // Uses the CA folder that libcurl was built with when it reports one, and otherwise
    // /etc/ssl/certs.
    curl_easy_setopt(curl, CURLOPT_CAPATH, version && version->capath ? version->capath : "/etc/ssl/certs");
}

QString TextoErrorCurl(CURLcode codigo, const char *detalle, const QString &servidor)
{
    QString texto;
    // Codes with the same meaning share a message: both timeout codes read as "no respondió a
    // tiempo", and partial, receive and send errors read as an incomplete transfer. Any code not
    // listed gets the generic text.
    switch (codigo) {
    case CURLE_COULDNT_RESOLVE_HOST:
        texto = QStringLiteral("No se encontró el servidor %1.").arg(servidor);
        break;
    case CURLE_COULDNT_CONNECT:
        texto = QStringLiteral("No se pudo conectar con el servidor %1.").arg(servidor);
        break;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_FTP_ACCEPT_TIMEOUT:
        texto = QStringLiteral("El servidor %1 no respondió a tiempo.").arg(servidor);
        break;
    case CURLE_LOGIN_DENIED:
        texto = QStringLiteral("El servidor %1 rechazó el usuario o la clave.").arg(servidor);
        break;
    case CURLE_PEER_FAILED_VERIFICATION:
        texto = QStringLiteral("El certificado del servidor %1 no es de confianza o no es de ese servidor.").arg(servidor);
        break;
    case CURLE_SSL_CACERT_BADFILE:
        texto = QStringLiteral("No se pudo leer el archivo de certificados de confianza.");
        break;
    case CURLE_USE_SSL_FAILED:
        texto = QStringLiteral("El servidor %1 no acepta conexiones cifradas (TLS).").arg(servidor);
        break;
    case CURLE_SSL_CONNECT_ERROR:
        texto = QStringLiteral("No se pudo establecer la conexión cifrada con el servidor %1.").arg(servidor);
        break;
    case CURLE_REMOTE_ACCESS_DENIED:
        texto = QStringLiteral("El servidor %1 no permitió el acceso a la carpeta o al archivo.").arg(servidor);
        break;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        texto = QStringLiteral("El archivo no existe en el servidor %1.").arg(servidor);
        break;
    case CURLE_QUOTE_ERROR:
        texto = QStringLiteral("El servidor %1 rechazó una orden.").arg(servidor);
        break;
    case CURLE_UPLOAD_FAILED:
        texto = QStringLiteral("El servidor %1 no aceptó el archivo.").arg(servidor);
        break;
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        texto = QStringLiteral("La transferencia con el servidor %1 quedó incompleta.").arg(servidor);
        break;
    case CURLE_WRITE_ERROR:
        texto = QStringLiteral("No se pudo escribir el archivo recibido.");
        break;
    case CURLE_READ_ERROR:
        texto = QStringLiteral("No se pudo leer el archivo a enviar.");
        break;
    case CURLE_ABORTED_BY_CALLBACK:
        texto = QStringLiteral("La transferencia fue cancelada.");
        break;
    case CURLE_HTTP_RETURNED_ERROR:
        texto = QStringLiteral("El servidor %1 respondió con un error.").arg(servidor);
        break;
    default:
        texto = QStringLiteral("Falló la comunicación con el servidor %1.").arg(servidor);
        break;
    }
    // The error buffer's text is preferred; when it is null or empty, libcurl's generic
    // description of the code is used. Example: CURLE_LOGIN_DENIED for server S with detail D
    // gives "El servidor S rechazó el usuario o la clave. (D)".
    const QString mas = QString::fromUtf8(detalle && *detalle ? detalle : curl_easy_strerror(codigo)).trimmed();
    return mas.isEmpty() ? texto : texto + QStringLiteral(" (") + mas + QLatin1Char(')');
}

}  // namespace tenvora
