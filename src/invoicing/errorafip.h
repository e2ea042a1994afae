#pragma once

#include <QString>

#include <stdexcept>

namespace tenvora {

// A failure talking to AFIP, with the Spanish text shown to the user. Token
// and sign never appear in it.
class ErrorAFIP : public std::runtime_error {
public:
    enum class Tipo {
        Servicio,      // AFIP answered with a fault or an error code
        SinConexion,   // the request never reached AFIP
        Interrumpida,  // the request went out but no answer came back
        Local,         // credentials, configuration, signing
    };
    explicit ErrorAFIP(const QString &mensaje, Tipo tipo = Tipo::Local)
        : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje), m_tipo(tipo)
    {
    }
    QString mensaje() const { return m_mensaje; }
    Tipo tipo() const { return m_tipo; }

private:
    QString m_mensaje;
    Tipo m_tipo;
};

}  // namespace tenvora
