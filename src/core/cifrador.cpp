/*
 * Turns a passphrase into an AES-192 key and uses OpenSSL's EVP interface to encipher text into
 * Base64 and back. fraseConfigurada picks the passphrase from the environment, the ini file or the
 * built-in value, and deLaOficina builds a Cifrador from it. cifrar and descifrar both go through
 * transformar, which runs the whole input through OpenSSL in one pass. descifrar checks the
 * Base64, the block length and the UTF-8 of the result, and returns nothing when any check fails.
 */
#include "core/cifrador.h"

#include "core/archivoini.h"
#include "core/oficina.h"

#include <QCryptographicHash>
#include <QStringDecoder>

#include <openssl/evp.h>

#include <memory>

namespace tenvora {

const char *const Cifrador::kFrasePorDefecto = "Tenvora-Oficina-2024";

namespace {

// 24 bytes is the key length of AES-192; the constructor cuts the 32-byte SHA-256 digest down to
// this length.
constexpr int kLargoClave = 24;  // AES-192
constexpr int kLargoBloque = 16;

using Contexto = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs the whole input through AES-192-ECB; nothing when OpenSSL refuses it
// (for deciphering: a wrong key or damaged data shows up as bad padding).
std::optional<QByteArray> transformar(const QByteArray &clave, const QByteArray &entrada, bool cifrar)
{
    Contexto ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        return std::nullopt;
    const auto *k = reinterpret_cast<const unsigned char *>(clave.constData());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_192_ecb(), nullptr, k, nullptr, cifrar ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds up to one full block when enciphering, so the buffer is the input size plus 16
    // bytes; for example, 20 bytes in gives 32 bytes out.
    QByteArray salida(entrada.size() + kLargoBloque, Qt::Uninitialized);
    auto *s = reinterpret_cast<unsigned char *>(salida.data());
    int largo = 0;
    int final = 0;
    if (EVP_CipherUpdate(ctx.get(), s, &largo, reinterpret_cast<const unsigned char *>(entrada.constData()),
                         static_cast<int>(entrada.size())) != 1)
        return std::nullopt;
    if (EVP_CipherFinal_ex(ctx.get(), s + largo, &final) != 1)
        return std::nullopt;
    // The output is cut to what Update and Final actually wrote; when deciphering, this drops the
    // padding, for example from 32 bytes back to 20.
    salida.truncate(largo + final);
    return salida;
}

QString sinEspacios(const QString &texto)
{
    QString limpio;
    limpio.reserve(texto.size());
    for (const QChar c : texto)
        if (!c.isSpace())
            limpio += c;
    return limpio;
}

}  // namespace

QString Cifrador::fraseConfigurada(const ArchivoIni &ini)
{
    const QString entorno = qEnvironmentVariable("TENVORA_CLAVE_CIFRADO");
    if (!entorno.isEmpty())
        return entorno;
    const QString delIni = ini.leerTexto(QStringLiteral("Seguridad"), QStringLiteral("ClaveCifrado"));
    if (!delIni.isEmpty())
        return delIni;
    return QString::fromLatin1(kFrasePorDefecto);
}

Cifrador Cifrador::deLaOficina()
{
    return deLaOficina(ArchivoIni(Oficina::archivoIni()));
}

Cifrador Cifrador::deLaOficina(const ArchivoIni &ini)
{
    return Cifrador(fraseConfigurada(ini));
}

Cifrador::Cifrador(const QString &frase)
    : m_clave(QCryptographicHash::hash(frase.toUtf8(), QCryptographicHash::Sha256).left(kLargoClave))
{
}

QString Cifrador::cifrar(const QString &texto) const
{
    if (texto.isEmpty())
        return {};
    const auto cifrado = transformar(m_clave, texto.toUtf8(), true);
    // Base64 is plain ASCII, so the Latin-1 conversion loses nothing; a failed cipher also gives
    // empty text, the same as empty input.
    return cifrado ? QString::fromLatin1(cifrado->toBase64()) : QString();
}

std::optional<QString> Cifrador::descifrar(const QString &base64) const
{
    // Stored values may come wrapped over several lines.
    const QString limpio = sinEspacios(base64);
    if (limpio.isEmpty())
        return QString();
    const auto resultado =
        QByteArray::fromBase64Encoding(limpio.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &bloques = resultado.decoded;
    // cifrar only ever produces whole 16-byte blocks, so any other length is refused before
    // OpenSSL sees it.
    if (!resultado || bloques.isEmpty() || bloques.size() % kLargoBloque != 0)
        return std::nullopt;
    const auto claro = transformar(m_clave, bloques, false);
    if (!claro)
        return std::nullopt;
    // The decoder reports errors, so bytes that are not valid UTF-8 are refused instead of being
    // turned into replacement characters.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8(*claro);
    if (utf8.hasError())
        return std::nullopt;
    return texto;
}

}  // namespace tenvora
