#pragma once

#include <QString>

namespace tenvora {

class Cifrador;

// The stored form of the access passwords (usuarios.clave and
// configuracion.p1). Rows may also arrive from the portal's queued
// statements, so the form is self-describing text:
//
//   pbkdf2-sha256$<iterations>$<salt, Base64>$<derived key, Base64>
//
// PBKDF2-HMAC-SHA256 over the password's UTF-8 bytes, a random 16-byte salt
// per password and a 32-byte derived key; the iteration count travels with
// the value so it can be raised later. Equal passwords never look equal and
// the password cannot be read back. An empty stored value means "no
// password". Any other value is the form older installations wrote: the
// password enciphered with the data module's cipher; such a value is
// accepted when it matches and must then be replaced by the hash at once.
class ClaveAcceso {
public:
    static constexpr int kIteraciones = 210000;
    static inline const QString kPrefijo = QStringLiteral("pbkdf2-sha256$");

    // The stored form of a new password (a new salt each time).
    static QString generar(const QString &clave, int iteraciones = kIteraciones);
    static bool esHash(const QString &guardada);

    enum class Resultado { NoCoincide, Coincide, CoincideFormaAntigua };
    // Compares in constant time. An empty stored value never matches.
    static Resultado verificar(const QString &clave, const QString &guardada, const Cifrador &cifrador);

    // The characters a password may have: letters A-Z, a-z and digits, at
    // most kLargoMaximo (what the password fields accept).
    static constexpr int kLargoMaximo = 15;
    static bool esClaveValida(const QString &clave);
};

}  // namespace tenvora
