/*
 * Table-driven tests for the text helpers that address and fill messages: phone normalisation for
 * WhatsApp links, mailto URLs, the Windows-1252 form encoding the mailer posts, and placeholder
 * substitution in contract and reminder bodies. Each table pairs an input with its exact expected
 * output. The input is streamed into the failure message, so a failure names its row.
 */
#include "messaging/codificacionformulario.h"
#include "messaging/contactorapido.h"
#include "messaging/transporteemail.h"
#include "messaging/variablesemail.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

struct CasoTelefono {
    const char *telefono;
    const char *numero;
};

TEST(NormalizarTelefonoWhatsApp, CompletaLosPrefijosDeUnCelularArgentino)
{
    // Mobile numbers get the country code 54 and the mobile 9 in front. In the first row the local
    // 15 is dropped, area code 11 is assumed, and 549 is prepended.
    const CasoTelefono casos[] = {
        {"15-12345678", "5491112345678"},       // the local mobile prefix
        {"11 4567-8901", "5491145678901"},      // area code only
        {"1115-12345678", "5491112345678"},     // area code and 15
        {"911 4567 8901", "5491145678901"},
        {"+54 9 11 4567-8901", "5491145678901"},  // already international
        {"5411-12345678", "5491112345678"},     // country code without the 9
        {"011-4567-8901", "01145678901"},       // any other form keeps its digits
        {"0351 4567890", "03514567890"},
        {"  ", ""},
        {"", ""},
    };
    for (const CasoTelefono &c : casos)
        EXPECT_EQ(normalizarTelefonoWhatsApp(QString::fromUtf8(c.telefono)), QString::fromUtf8(c.numero)) << c.telefono;
}

TEST(NormalizarTelefonoWhatsApp, UnNumeroCortoNoSeAbre)
{
    // Normalisation alone does not reject a short number; EsTelefonoWhatsAppValido does.
    EXPECT_FALSE(EsTelefonoWhatsAppValido(normalizarTelefonoWhatsApp(QStringLiteral("4567-89"))));
    EXPECT_TRUE(EsTelefonoWhatsAppValido(normalizarTelefonoWhatsApp(QStringLiteral("15-12345678"))));
    EXPECT_EQ(DireccionWhatsApp(QStringLiteral("5491112345678")).toString(),
              QStringLiteral("https://api.whatsapp.com/send?phone=5491112345678"));
}

TEST(DireccionMailto, UnaDireccionConSignosNoAgregaEncabezados)
{
    // The address is trimmed, and empty subject and body parameters are always appended.
    EXPECT_EQ(DireccionMailto(QStringLiteral(" ana@prueba.com ")).toEncoded(), QByteArray("mailto:ana@prueba.com?subject=&body="));
    const QUrl url = DireccionMailto(QStringLiteral("ana@prueba.com?cc=otro@x.com&bcc=y@x.com"));
    // Question marks, ampersands and equals signs in the address are percent-encoded into the
    // path. The query therefore holds only subject and body, and no cc or bcc header gets through.
    EXPECT_EQ(url.toEncoded(), QByteArray("mailto:ana@prueba.com%3Fcc%3Dotro@x.com%26bcc%3Dy@x.com?subject=&body="));
    EXPECT_EQ(url.query(), QStringLiteral("subject=&body="));
}

struct CasoCodificacion {
    const char *texto;
    QByteArray esperado;
};

TEST(CodificacionFormulario, Windows1252ConSignoDePreguntaParaLoQueFalta)
{
    const CasoCodificacion casos[] = {
        {"Año €", QByteArray("A\xf1o \x80")},
        {"“comillas” – guion", QByteArray("\x93" "comillas\x94 \x96 guion")},
        {"中文", QByteArray("??")},
        {"ok 😀!", QByteArray("ok ?!")},  // one character outside the page, one "?"
    };
    // The emoji row shows that the conversion works per code point, not per UTF-16 unit.
    for (const CasoCodificacion &c : casos)
        EXPECT_EQ(TextoWindows1252(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST(CodificacionFormulario, CodificaCadaValorParaQueLlegueComoSeEscribio)
{
    // Letters, digits and the punctuation in the first row pass through unchanged, and a blank
    // becomes a plus sign. Any other byte becomes lower-case %xx of its Windows-1252 value, so an
    // ampersand or equals sign inside a value cannot start a new field.
    const CasoCodificacion casos[] = {
        {"Az09@!$'()*-._", QByteArray("Az09@!$'()*-._")},
        {"a b", QByteArray("a+b")},
        {"Pago & cobro + 5% = \"ok\"", QByteArray("Pago+%26+cobro+%2b+5%25+%3d+%22ok%22")},
        {"x&lista_emails=intruso@x.com", QByteArray("x%26lista_emails%3dintruso@x.com")},
        {"Año € ñ\r\n", QByteArray("A%f1o+%80+%f1%0d%0a")},
        {"a;b/c?", QByteArray("a%3bb%2fc%3f")},
    };
    for (const CasoCodificacion &c : casos)
        EXPECT_EQ(CodificarValorFormulario(QString::fromUtf8(c.texto)), c.esperado) << c.texto;
}

TEST(VariablesEmailContrato, SeBuscanConSuCasoYSeReemplazanEnCualquierCaso)
{
    DatosEmailContrato d;
    d.locador = QStringLiteral("Pérez, Juan");
    d.locatario = QStringLiteral("Gómez, Ana");
    d.direccion = QStringLiteral("Corrientes 1234 2 B");
    d.localidad = QStringLiteral("CABA");
    d.fechaComienzo = QStringLiteral("01/01/2024");
    d.fechaVencimiento = QStringLiteral("31/12/2025");
    const struct {
        const char *texto;
        const char *esperado;
    } casos[] = {
        {"Hola %locatario%", "Hola Gómez, Ana"},
        {"Hola %LOCATARIO%", "Hola %LOCATARIO%"},  // not written as the placeholder: stays
        {"%locatario% y %Locatario%", "Gómez, Ana y Gómez, Ana"},  // once found, every case is replaced
        {"%locador% - %direccion% (%localidad%)", "Pérez, Juan - Corrientes 1234 2 B (CABA)"},
        {"Del %contratofechacomienzo% al %contratofechavencimiento%", "Del 01/01/2024 al 31/12/2025"},
        {"%desconocida%", "%desconocida%"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ReemplazarVariablesEmailContrato(QString::fromUtf8(c.texto), d), QString::fromUtf8(c.esperado)) << c.texto;
}

TEST(CuerpoRecordatorio, LlenaLasCincoVariablesConSuCasoExacto)
{
    const DestinatarioMasivo d{QStringLiteral("ana@prueba.com"), QStringLiteral("Gómez, Ana"), QStringLiteral("10/04/2024"),
                               QStringLiteral("$ 100000"), QStringLiteral("Abril 24"), QStringLiteral("Corrientes 100")};
    // Unlike ReemplazarVariablesEmailContrato, this leaves the upper-case %PERIODO% in place even
    // though %periodo% occurs in the same text.
    EXPECT_EQ(CuerpoRecordatorio(QStringLiteral("%locatario%|%fechavencimiento%|%montoalquiler%|%periodo%|%direccion%|%PERIODO%"), d),
              QStringLiteral("Gómez, Ana|10/04/2024|$ 100000|Abril 24|Corrientes 100|%PERIODO%"));
}

TEST(SepararDestinatarios, QuitaBlancosYVacios)
{
    // Splits on semicolons, trims each part and drops the empty ones, including the trailing one.
    EXPECT_EQ(SepararDestinatarios(QStringLiteral(" a@x.com ;; b@x.com;")), (QStringList{"a@x.com", "b@x.com"}));
}

}  // namespace
}  // namespace tenvora
