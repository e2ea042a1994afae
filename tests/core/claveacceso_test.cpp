/*
 * Tests ClaveAcceso, which stores passwords as salted PBKDF2-SHA256 strings made of $-separated
 * fields with the iteration count second. verificar checks a typed password against that form or
 * against an older form that is Cifrador ciphertext. It reports Coincide, NoCoincide or
 * CoincideFormaAntigua, so a match in the old form is told apart. Every damaged stored value gives
 * NoCoincide rather than an error. esClaveValida allows only ASCII letters and digits, at most 15
 * of them.
 */
#include "core/claveacceso.h"

#include "core/cifrador.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tenvora;

namespace {

// Fixed passphrase used to build and read old-form values.
const Cifrador kCifrador(QStringLiteral("frase de prueba"));

TEST(ClaveAccesoTest, ElHashSeVerificaYNoGuardaLaClave)
{
    const QString a = ClaveAcceso::generar(QStringLiteral("Secreta1"), 1000);
    const QString b = ClaveAcceso::generar(QStringLiteral("Secreta1"), 1000);
    EXPECT_NE(a, b);  // a new salt each time
    for (const QString &guardada : {a, b}) {
        EXPECT_TRUE(ClaveAcceso::esHash(guardada));
        EXPECT_TRUE(guardada.startsWith(QStringLiteral("pbkdf2-sha256$1000$")));
        EXPECT_FALSE(guardada.contains(QStringLiteral("Secreta1")));
        EXPECT_EQ(ClaveAcceso::verificar(QStringLiteral("Secreta1"), guardada, kCifrador),
                  ClaveAcceso::Resultado::Coincide);
        // Checking is case-sensitive, and an empty password never matches.
        EXPECT_EQ(ClaveAcceso::verificar(QStringLiteral("secreta1"), guardada, kCifrador),
                  ClaveAcceso::Resultado::NoCoincide);
        EXPECT_EQ(ClaveAcceso::verificar(QString(), guardada, kCifrador), ClaveAcceso::Resultado::NoCoincide);
    }
    EXPECT_TRUE(ClaveAcceso::generar(QStringLiteral("x")).startsWith(QStringLiteral("pbkdf2-sha256$210000$")));
}

TEST(ClaveAccesoTest, FormaAntiguaYValoresDanados)
{
    const QString antigua = kCifrador.cifrar(QStringLiteral("Vieja9"));
    EXPECT_FALSE(ClaveAcceso::esHash(antigua));
    EXPECT_EQ(ClaveAcceso::verificar(QStringLiteral("Vieja9"), antigua, kCifrador),
              ClaveAcceso::Resultado::CoincideFormaAntigua);
    // A line break inside an old-form value is tolerated, because Cifrador ignores whitespace in
    // Base64.
    EXPECT_EQ(ClaveAcceso::verificar(QStringLiteral("Vieja9"), antigua.left(10) + "\r\n" + antigua.mid(10), kCifrador),
              ClaveAcceso::Resultado::CoincideFormaAntigua);
    // An old-form value read with another passphrase does not match.
    EXPECT_EQ(ClaveAcceso::verificar(QStringLiteral("Vieja9"), antigua, Cifrador(QStringLiteral("otra"))),
              ClaveAcceso::Resultado::NoCoincide);

    const QString bueno = ClaveAcceso::generar(QStringLiteral("abc"), 1000);
    // The damaged values are: empty, blanks, the prefix alone, a non-numeric count, a zero count,
    // a huge count, a changed count, a truncated hash and an extra field. Each must give
    // NoCoincide.
    const QStringList danados = {QString(), QStringLiteral("   "), QStringLiteral("pbkdf2-sha256$"),
                                 QStringLiteral("pbkdf2-sha256$abc$AAAA$AAAA"),
                                 QStringLiteral("pbkdf2-sha256$0$AAAA$AAAA"),
                                 QStringLiteral("pbkdf2-sha256$999999999$AAAA$AAAA"),
                                 QString(bueno).replace(QStringLiteral("$1000$"), QStringLiteral("$1001$")),
                                 bueno.left(bueno.size() - 4),
                                 bueno + QStringLiteral("$x")};
    for (const QString &d : danados)
        EXPECT_EQ(ClaveAcceso::verificar(QStringLiteral("abc"), d, kCifrador), ClaveAcceso::Resultado::NoCoincide)
            << d.toStdString();
}

TEST(ClaveAccesoTest, CaracteresAdmitidos)
{
    // Empty and 15-character passwords are valid, and 16 characters are too many. Blanks, accented
    // letters, quotes and hyphens are refused.
    for (const char *valida : {"", "abc", "ABCxyz0189", "123456789012345"})
        EXPECT_TRUE(ClaveAcceso::esClaveValida(QString::fromUtf8(valida))) << valida;
    for (const char *invalida : {"a b", "ñandu", "clave\"", "1234567890123456", "á", "a-b", " abc"})
        EXPECT_FALSE(ClaveAcceso::esClaveValida(QString::fromUtf8(invalida))) << invalida;
}

}  // namespace
