/*
 * Tests Cifrador, which turns text into Base64 ciphertext under a passphrase and back again. The
 * tests check round trips for empty, one-block, non-Latin and long RTF texts, and that the decoded
 * length is a multiple of 16. Fixed outputs for the built-in passphrase keep stored values
 * readable across builds. Damaged input or the wrong passphrase must give std::nullopt, or an
 * empty string through descifrarOVacio. Whitespace inside the Base64 is tolerated, and
 * fraseConfigurada picks the passphrase from the environment first, then the INI file, then the
 * built-in value.
 */
#include "core/cifrador.h"

#include "core/archivoini.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using tenvora::ArchivoIni;
using tenvora::Cifrador;

namespace {

// Builds an RTF text of 400 lines with quotes, a non-ASCII letter and CRLF endings, long enough to
// span many cipher blocks.
QString rtfLargo()
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ");
    for (int i = 0; i < 400; ++i)
        rtf += QStringLiteral("Inmobiliaria Peñaloza \"Año %1\" \\par\r\n").arg(i);
    return rtf + QLatin1Char('}');
}

TEST(Cifrador, RoundTrips)
{
    const Cifrador cifrador(QStringLiteral("frase de prueba"));
    const std::vector<QString> textos = {
        QString(), QStringLiteral("a"), QStringLiteral("0123456789abcdef"),  // exactly one block
        QStringLiteral("Contraseña: ñandú, acción, €, 日本"), rtfLargo()};
    for (const QString &texto : textos) {
        const QString cifrado = cifrador.cifrar(texto);
        EXPECT_EQ(cifrador.descifrar(cifrado), texto) << texto.left(40).toStdString();
        // Empty text is skipped here because it encrypts to empty rather than to a block.
        if (!texto.isEmpty()) {
            EXPECT_NE(cifrado, texto);
            // The decoded ciphertext is always a whole number of 16-byte blocks.
            EXPECT_EQ(QByteArray::fromBase64(cifrado.toLatin1()).size() % 16, 0);
        }
    }
    EXPECT_EQ(cifrador.cifrar(QString()), QString());  // stored empty means "none"
    // A full block of padding after exactly 16 bytes.
    EXPECT_EQ(QByteArray::fromBase64(cifrador.cifrar(QStringLiteral("0123456789abcdef")).toLatin1()).size(), 32);
}

TEST(Cifrador, KnownVectorsKeepTheStoredFormatStable)
{
    // Computed apart with the openssl tool: AES-192-ECB, key = first 24 bytes
    // of SHA-256("Tenvora-Oficina-2024"), PKCS#7 padding, Base64.
    const Cifrador cifrador(QString::fromLatin1(Cifrador::kFrasePorDefecto));
    EXPECT_EQ(cifrador.cifrar(QStringLiteral("Tenvora")), QStringLiteral("Gdg8eTh2HyaQJkiKKvmunw=="));
    EXPECT_EQ(cifrador.cifrar(QStringLiteral("Contraseña")), QStringLiteral("WJWe4U1TYI4T6GWUiD/Srw=="));
    EXPECT_EQ(cifrador.descifrar(QStringLiteral("WJWe4U1TYI4T6GWUiD/Srw==")), QStringLiteral("Contraseña"));
}

TEST(Cifrador, WhatCannotBeDecipheredGivesNothing)
{
    const Cifrador cifrador(QStringLiteral("clave buena"));
    const QString cifrado = cifrador.cifrar(QStringLiteral("Membrete de la oficina, con acentos: áéíóú"));
    // Cutting four Base64 characters leaves a broken length.
    QString truncado = cifrado;
    truncado.chop(4);
    // Keeps only the first 16-byte block, so the padding block is missing.
    const QString sinUltimoBloque = QString::fromLatin1(QByteArray::fromBase64(cifrado.toLatin1()).left(16).toBase64());
    QString alterado = cifrado;
    // Changes one character near the end, inside the last block, so its padding check fails.
    alterado[alterado.size() - 6] = alterado.at(alterado.size() - 6) == QLatin1Char('A') ? QLatin1Char('B') : QLatin1Char('A');

    struct Caso {
        const char *que;
        QString entrada;
    };
    const std::vector<Caso> casos = {
        {"not base64", QStringLiteral("esto no es base64 !!!")},
        {"plain text", QStringLiteral("Inmobiliaria")},
        {"truncated", truncado},
        {"wrong length", QString::fromLatin1(QByteArray("0123456789").toBase64())},
        {"last block altered", alterado},
        {"last block missing", sinUltimoBloque},
        {"non-latin input", QStringLiteral("日本語日本語日本語日本語")},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(cifrador.descifrar(caso.entrada), std::nullopt) << caso.que;
    EXPECT_EQ(Cifrador(QStringLiteral("clave mala")).descifrar(cifrado), std::nullopt);
    // With the wrong passphrase, descifrarOVacio gives an empty string where descifrar gives
    // nullopt.
    EXPECT_EQ(Cifrador(QStringLiteral("clave mala")).descifrarOVacio(cifrado), QString());
}

TEST(Cifrador, WrappedBase64IsAccepted)
{
    const Cifrador cifrador(QStringLiteral("x"));
    QString cifrado = cifrador.cifrar(QString(100, QLatin1Char('z')));
    // Line breaks and spaces inserted into the Base64 must be ignored when decoding.
    cifrado.insert(20, QStringLiteral("\r\n"));
    cifrado.insert(60, QLatin1Char(' '));
    EXPECT_EQ(cifrador.descifrar(cifrado), QString(100, QLatin1Char('z')));
}

TEST(Cifrador, PassphraseComesFromEnvironmentThenIniThenBuiltIn)
{
    QTemporaryDir carpeta;
    const ArchivoIni ini(carpeta.filePath(QStringLiteral("tenvora.ini")));
    // Saves the variable so it can be put back after the test.
    const QByteArray anterior = qgetenv("TENVORA_CLAVE_CIFRADO");
    qunsetenv("TENVORA_CLAVE_CIFRADO");

    // With neither the variable nor an INI key, the built-in passphrase is used, and an empty INI
    // value counts as unset.
    EXPECT_EQ(Cifrador::fraseConfigurada(ini), QString::fromLatin1(Cifrador::kFrasePorDefecto));
    ini.escribirTexto("Seguridad", "ClaveCifrado", "");
    EXPECT_EQ(Cifrador::fraseConfigurada(ini), QString::fromLatin1(Cifrador::kFrasePorDefecto));
    ini.escribirTexto("Seguridad", "ClaveCifrado", "de la oficina");
    EXPECT_EQ(Cifrador::fraseConfigurada(ini), "de la oficina");
    // The environment variable wins over the INI value.
    qputenv("TENVORA_CLAVE_CIFRADO", "del entorno");
    EXPECT_EQ(Cifrador::fraseConfigurada(ini), "del entorno");

    // deLaOficina encrypts with the passphrase that fraseConfigurada chose, here the one from the
    // environment.
    const QString cifrado = Cifrador::deLaOficina(ini).cifrar(QStringLiteral("secreto"));
    EXPECT_EQ(Cifrador(QStringLiteral("del entorno")).descifrar(cifrado), QStringLiteral("secreto"));

    // qgetenv gives a null array when the variable was unset, so this restores either the absence
    // or the earlier value.
    if (anterior.isNull())
        qunsetenv("TENVORA_CLAVE_CIFRADO");
    else
        qputenv("TENVORA_CLAVE_CIFRADO", anterior);
}

}  // namespace
