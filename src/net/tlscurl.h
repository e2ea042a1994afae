#pragma once

#include <QString>

#include <curl/curl.h>

namespace tenvora {

// The one TLS set-up of every libcurl transfer: TLS 1.2 or later, the
// server's certificate and host name always verified against the system's
// certificate authorities plus, when given, the extra CA file of a setting.
void PrepararTlsVerificado(CURL *curl, const QString &archivoCA);

// A Spanish sentence for a failed transfer; servidor names the peer.
QString TextoErrorCurl(CURLcode codigo, const char *detalle, const QString &servidor);

}  // namespace tenvora
