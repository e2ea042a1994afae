#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tenvora {

class ArchivoIni;

// The cipher of the values kept enciphered in the database (letterheads,
// passwords, remote server settings): AES-192 in ECB mode with PKCS#7 padding,
// stored as Base64 text. The 24-byte key is the SHA-256 of a passphrase cut to
// 24 bytes. The passphrase is a setting of the installation, so that offices
// can change it, with a built-in value every installation shares.
class Cifrador {
public:
    // TENVORA_CLAVE_CIFRADO when set and not empty, else [Seguridad]
    // ClaveCifrado of the ini when not empty, else the built-in passphrase.
    static QString fraseConfigurada(const ArchivoIni &ini);
    static Cifrador deLaOficina();  // with the office's tenvora.ini
    static Cifrador deLaOficina(const ArchivoIni &ini);

    explicit Cifrador(const QString &frase);

    // UTF-8 text to Base64. Empty text stays empty, as empty stored values
    // mean "none".
    QString cifrar(const QString &texto) const;
    // Back to text; nothing when the input is not Base64 of whole blocks, does
    // not decipher with this key (bad padding) or is not UTF-8 text. Empty
    // input is empty text.
    std::optional<QString> descifrar(const QString &base64) const;
    // For display: the text, or empty text when it cannot be deciphered.
    QString descifrarOVacio(const QString &base64) const { return descifrar(base64).value_or(QString()); }

    static const char *const kFrasePorDefecto;

private:
    QByteArray m_clave;  // 24 bytes
};

}  // namespace tenvora
