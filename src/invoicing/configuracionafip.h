#pragma once

#include <QString>

namespace tenvora {

class ArchivoIni;

// Where the AFIP services are reached. Section [AFIP] of tenvora.ini: Entorno
// ("produccion", the default, or "homologacion", AFIP's test environment with
// its own addresses), UrlWSAA, UrlWSFEv1, UrlPadron and UrlQR overriding the
// addresses, CA naming an extra trusted CA file. The variables
// TENVORA_AFIP_ENTORNO, TENVORA_AFIP_WSAA, TENVORA_AFIP_WSFE,
// TENVORA_AFIP_PADRON, TENVORA_AFIP_QR and TENVORA_AFIP_CA win over the file.
struct ConfiguracionAFIP {
    enum class Entorno { Produccion, Homologacion };

    Entorno entorno = Entorno::Produccion;
    QString urlWSAA;
    QString urlWSFEv1;
    QString urlPadron;
    QString urlQR;
    QString archivoCA;
    QString error;  // an Entorno that is neither value: nothing is sent

    // AFIP's production WSFEv1 still offers only ciphers that OpenSSL's
    // default security level refuses; the AFIP client sets this list on its
    // own connections and nowhere else.
    static constexpr const char *kCifrados = "DEFAULT@SECLEVEL=1";

    static ConfiguracionAFIP leer(const ArchivoIni &ini);
    static ConfiguracionAFIP deLaOficina();
    static ConfiguracionAFIP paraEntorno(Entorno entorno);  // AFIP's published addresses

    bool produccion() const { return entorno == Entorno::Produccion; }
    QString nombreEntorno() const;
};

}  // namespace tenvora
