#pragma once

#include <QString>

#include <stdexcept>

namespace tenvora {

// A date, period or number text that cannot be read. Raised by the helpers
// that must not guess; the user action that called them stops and shows the
// message.
class ErrorConversion : public std::runtime_error {
public:
    explicit ErrorConversion(const QString &mensaje)
        : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje)
    {
    }
    QString mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

}  // namespace tenvora
