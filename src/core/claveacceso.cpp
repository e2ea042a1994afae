/*
 * Hashes and checks user passwords with PBKDF2-HMAC-SHA256 from OpenSSL. A stored hash is the
 * prefix followed by the iteration count, the Base64 salt and the Base64 derived key, joined by
 * '$'. verificar also accepts stored values that are not in this form: it enciphers the candidate
 * with the given Cifrador, compares the two cipher texts and returns a separate result for that
 * case. Both comparisons use CRYPTO_memcmp, whose running time does not depend on where the bytes
 * differ. esClaveValida limits passwords to ASCII letters and digits, up to kLargoMaximo
 * characters.
 */
#include "core/claveacceso.h"

#include "core/cifrador.h"

#include <QStringList>

#include <stdexcept>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace tenvora {

namespace {

constexpr int kLargoSal = 16;
constexpr int kLargoDerivada = 32;
constexpr int kIteracionesMaximas = 10000000;  // a stored count above this is refused, not run

QByteArray derivar(const QString &clave, const QByteArray &sal, int iteraciones)
{
    const QByteArray texto = clave.toUtf8();
    QByteArray derivada(kLargoDerivada, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(texto.constData(), static_cast<int>(texto.size()),
                          reinterpret_cast<const unsigned char *>(sal.constData()), static_cast<int>(sal.size()),
                          iteraciones, EVP_sha256(), kLargoDerivada,
                          reinterpret_cast<unsigned char *>(derivada.data())) != 1)
        return {};
    return derivada;
}

bool igualesTiempoConstante(const QByteArray &a, const QByteArray &b)
{
    // Different lengths return at once, and empty inputs count as different, so a failed
    // derivation, which returns an empty array, never matches.
    return a.size() == b.size() && !a.isEmpty() && CRYPTO_memcmp(a.constData(), b.constData(), a.size()) == 0;
}

QByteArray desdeBase64(const QString &texto)
{
    const auto r = QByteArray::fromBase64Encoding(texto.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    // Any invalid Base64 gives an empty array, which verificar treats as a mismatch.
    return r ? r.decoded : QByteArray();
}

}  // namespace

QString ClaveAcceso::generar(const QString &clave, int iteraciones)
{
    QByteArray sal(kLargoSal, Qt::Uninitialized);
    // Without 16 random bytes of salt no hash is made, so a failure of the generator throws
    // instead of returning a string.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(sal.data()), kLargoSal) != 1)
        throw std::runtime_error("No se pudo generar una sal aleatoria para la clave.");
    const QByteArray derivada = derivar(clave, sal, iteraciones);
    if (derivada.isEmpty())
        throw std::runtime_error("No se pudo calcular la clave.");
    // For 100000 iterations the result reads kPrefijo, then 100000$, then 24 Base64 characters of
    // salt, a '$', and 44 characters of derived key.
    return kPrefijo + QString::number(iteraciones) + QLatin1Char('$') + QString::fromLatin1(sal.toBase64()) +
           QLatin1Char('$') + QString::fromLatin1(derivada.toBase64());
}

bool ClaveAcceso::esHash(const QString &guardada)
{
    return guardada.startsWith(kPrefijo);
}

ClaveAcceso::Resultado ClaveAcceso::verificar(const QString &clave, const QString &guardada, const Cifrador &cifrador)
{
    // A blank stored value never matches, not even an empty password.
    if (guardada.trimmed().isEmpty())
        return Resultado::NoCoincide;
    if (!esHash(guardada)) {
        // The older form: the deterministic cipher text, compared as stored
        // (values may come wrapped over several lines).
        QString limpia = guardada;
        limpia.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
        // cifrar gives the same text for the same password and Cifrador, so equal cipher texts
        // mean the same password; only carriage returns, newlines and spaces are stripped before
        // comparing.
        return igualesTiempoConstante(cifrador.cifrar(clave).toLatin1(), limpia.toLatin1())
                   ? Resultado::CoincideFormaAntigua
                   : Resultado::NoCoincide;
    }
    const QStringList partes = guardada.mid(kPrefijo.size()).split(QLatin1Char('$'));
    // Base64 never contains '$', so a well-formed stored value splits into exactly three parts.
    if (partes.size() != 3)
        return Resultado::NoCoincide;
    bool ok = false;
    const int iteraciones = partes.at(0).toInt(&ok);
    const QByteArray sal = desdeBase64(partes.at(1));
    const QByteArray esperada = desdeBase64(partes.at(2));
    // A malformed or out-of-range part is reported as a plain mismatch, not as an error.
    if (!ok || iteraciones < 1 || iteraciones > kIteracionesMaximas || sal.isEmpty() || esperada.isEmpty())
        return Resultado::NoCoincide;
    const QByteArray derivada = derivar(clave, sal, iteraciones);
    return igualesTiempoConstante(derivada, esperada) ? Resultado::Coincide : Resultado::NoCoincide;
}

bool ClaveAcceso::esClaveValida(const QString &clave)
{
    // size() counts UTF-16 units; any character other than an ASCII letter or digit, including
    // spaces and accented letters, rejects the password, while an empty password passes.
    if (clave.size() > kLargoMaximo)
        return false;
    for (const QChar c : clave)
        if (!((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

}  // namespace tenvora
