/*
 * Tests the payment-reminder search and sending flow against a seeded office.
 * RecordatoriosPago::buscar splits unpaid contracts into upcoming (proximos) and overdue
 * (vencidos) lists for a given day, and the static marcar helpers toggle selections. armarEnvio
 * turns the marked candidates into a bulk send plus their positions, and registrar records only
 * what the transport confirmed. The fixture seeds eight contracts that cover the inclusion and
 * exclusion cases, and the tests read the lists on the 5th and on the 15th of the same month.
 * Registration feeds back into buscar: once a reminder is recorded, the tenant leaves the upcoming
 * list but can still appear as overdue.
 */
#include "messaging/recordatoriospago.h"
#include "messaging/registroemails.h"
#include "messaging/transportemailer.h"
#include "messaging/oficinacorreo.h"
#include "support/red/servidorescorreo.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaCorreo;
using prueba::ServidorMailerPrueba;

// Keeps the list order, so a comparison also checks the order buscar produced.
QStringList inquilinos(const std::vector<CandidatoRecordatorio> &lista)
{
    QStringList nombres;
    for (const CandidatoRecordatorio &c : lista)
        nombres << c.inquilino;
    return nombres;
}

// Contracts due on the 10th unless said otherwise; the clock says 05/04/2024.
class RecordatoriosPagoTest : public ::testing::Test {
protected:
    RecordatoriosPagoTest()
    {
        // The semicolon in the name and the padding around the email exercise cleanup; the first
        // test expects the semicolon turned into a blank and the email trimmed.
        ana = oficina.contratoDe(QStringLiteral("Gómez; Ana"), QStringLiteral(" ana@prueba.com "), QStringLiteral("3"));
        const qint64 parcial = oficina.contratoDe(QStringLiteral("Parcial"), QStringLiteral("p@prueba.com"), QStringLiteral("4"));
        // Only the last amount differs from the fully paid contract below; even so, this contract
        // is absent from both lists in every test.
        oficina.pago(parcial, QStringLiteral("202404"), 4, "100000", "100");
        // Rescinded on the 1st, yet it is still listed as overdue on the 15th.
        oficina.contratoDe(QStringLiteral("Rescindido"), QStringLiteral("r@prueba.com"), QStringLiteral("5"), QStringLiteral("20240401"));
        recordado = oficina.contratoDe(QStringLiteral("Recordado"), QStringLiteral("rec@prueba.com"), QStringLiteral("6"));
        // Records a reminder already sent for the month, which keeps this contract out of the
        // upcoming list while it still counts as overdue.
        insertarNuevoMailEnvioSistema(oficina.db(), EmailSistema::RecordatorioPago, 1, recordado, idInquilino(recordado),
                                      QStringLiteral("202404"));
        // Due on the 5th, which is the fixture's day, and with an invalid email. It is in neither
        // list on the 5th, and it is first in the overdue list on the 15th with emailValido false.
        hoyVence = oficina.contratoDe(QStringLiteral("Hoy"), QStringLiteral("sin-arroba"), QStringLiteral("2"), {},
                                      QStringLiteral("5"));
        // Paid in full, so it never appears.
        const qint64 pagado = oficina.contratoDe(QStringLiteral("Pagado"), QStringLiteral("pag@prueba.com"), QStringLiteral("1"));
        oficina.pago(pagado, QStringLiteral("202404"), 4, "100000", "100000");
        // Due on the 19th: outside the window on the 5th, inside on the 15th.
        oficina.contratoDe(QStringLiteral("Lejano"), QStringLiteral("l@prueba.com"), QStringLiteral("8"), {}, QStringLiteral("19"));
    }

    // contratoDe returns only the contract id, so the tenant id is read back from the table.
    qint64 idInquilino(qint64 idcontrato)
    {
        return oficina.db().valor(QStringLiteral("SELECT idinquilino FROM contratos WHERE id = :id"),
                                  {{QStringLiteral(":id"), idcontrato}}).toLongLong();
    }

    OficinaCorreo oficina;
    qint64 ana = 0;
    qint64 recordado = 0;
    qint64 hoyVence = 0;
};

TEST_F(RecordatoriosPagoTest, ProximosSonLosImpagosQueVencenEnLosSeisDiasSiguientes)
{
    // On the 5th, folder 2 is due that same day and folder 8 is 14 days away, so only folder 3
    // falls in the upcoming window.
    const RecordatoriosPago r = RecordatoriosPago::buscar(oficina.db(), QDate(2024, 4, 5));
    EXPECT_EQ(inquilinos(r.proximos), QStringList{QStringLiteral("Gómez  Ana, Ana")});
    ASSERT_EQ(r.proximos.size(), 1u);
    const CandidatoRecordatorio &c = r.proximos[0];
    EXPECT_EQ(c.idcontrato, ana);
    EXPECT_EQ(c.email, QStringLiteral("ana@prueba.com"));
    EXPECT_EQ(c.mes, QStringLiteral("Abril 24"));
    EXPECT_EQ(c.mesPago, QStringLiteral("202404"));
    EXPECT_EQ(c.vencimiento, QStringLiteral("10/04/2024"));
    EXPECT_EQ(c.monto, QStringLiteral("$ 100000"));
    EXPECT_EQ(c.inmueble, QStringLiteral("Corrientes 300 2 B"));
    EXPECT_EQ(c.propietario, QStringLiteral("Dueño Gómez; Ana, Pedro"));
    EXPECT_TRUE(c.emailValido);
    EXPECT_EQ(c.idliquidacion, 0);  // the month is projected
    // Due today: neither list yet.
    EXPECT_TRUE(r.vencidos.empty());
    // No temporary table is left behind.
    EXPECT_FALSE(oficina.modulo.db().valor(QStringLiteral("SELECT 1 FROM sqlite_temp_master WHERE name LIKE "
                                                          "'liquidaciones_temporal_mails_prox_%'")).isValid());
}

TEST_F(RecordatoriosPagoTest, VencidosSonLosDelMesEnCursoSinPagoYaVencidos)
{
    // On the 15th the tenants of folders 2 (due on the 5th), 3, 5 and 6 owe
    // April, by folder number; the rescission on the 1st does not take the
    // month away. March is owed too but is not this month's.
    const RecordatoriosPago r = RecordatoriosPago::buscar(oficina.db(), QDate(2024, 4, 15));
    // Folder 6 appears despite its reminder record, and folder 4 is missing because of its partial
    // payment.
    EXPECT_EQ(inquilinos(r.vencidos), (QStringList{"Hoy, Ana", "Gómez  Ana, Ana", "Rescindido, Ana", "Recordado, Ana"}));
    EXPECT_FALSE(r.vencidos[0].emailValido);
    // Folder 8 is due on the 19th, which is 4 days after the 15th, so it is now inside the
    // upcoming window.
    EXPECT_EQ(inquilinos(r.proximos), QStringList{"Lejano, Ana"});
}

TEST_F(RecordatoriosPagoTest, MarcasYConfirmacion)
{
    RecordatoriosPago r = RecordatoriosPago::buscar(oficina.db(), QDate(2024, 4, 15));
    // Nothing is marked yet, so there is nothing to confirm.
    EXPECT_TRUE(r.textoConfirmacion().isEmpty());
    // Marks only entries with a valid email, which skips folder 2 and leaves 3 of the 4.
    RecordatoriosPago::marcarConEmail(r.vencidos);
    EXPECT_EQ(RecordatoriosPago::marcados(r.vencidos), 3);
    // Still true after marking, so the check looks at the whole list and not only the marked
    // entries.
    EXPECT_TRUE(RecordatoriosPago::hayEmailsInvalidos(r.vencidos));
    // Each list with marks adds its own CRLF-terminated line before the closing question.
    EXPECT_EQ(r.textoConfirmacion(), QStringLiteral("Se seleccionaron: \r\nPor pago pendiente vencido: 3 emails.\r\n\r\n"
                                                    "Confirma el envío de estos correos?"));
    RecordatoriosPago::marcarTodos(r.proximos);
    EXPECT_TRUE(r.textoConfirmacion().contains(QStringLiteral("Por vencimiento próximo: 1 emails.\r\n")));
    RecordatoriosPago::desmarcar(r.vencidos);
    EXPECT_EQ(RecordatoriosPago::marcados(r.vencidos), 0);
}

TEST_F(RecordatoriosPagoTest, SoloUnEnvioConfirmadoRegistraYSacaAlInquilinoDeLaLista)
{
    // The fake server answers with whatever text responder last set; only the success marker
    // counts as sent.
    ServidorMailerPrueba servidor;
    TransporteMailer mailer({servidor.direccion(), servidor.ca(), oficina.ajustes.doc});
    const TEmail plantilla = ObtenerEmailPorIdEmailSistema(oficina.db(), EmailSistema::RecordatorioPago);
    RecordatoriosPago r = RecordatoriosPago::buscar(oficina.db(), QDate(2024, 4, 5));
    RecordatoriosPago::marcarTodos(r.proximos);
    std::vector<int> posiciones;
    // posiciones is filled alongside envio and handed back to registrar together with the same
    // list.
    const EnvioMasivo envio = RecordatoriosPago::armarEnvio(oficina.ajustes, plantilla, r.proximos, &posiciones);
    ASSERT_EQ(envio.destinatarios.size(), 1u);
    // Remembers the last history line, so only the actions logged after it are read at the end.
    const qint64 linea = oficina.ultimaLineaHistorial();

    servidor.responder("Error");
    // The reply lacks the success marker, so registrar records nothing and the tenant stays
    // pending.
    ResultadoEnvio resultado = mailer.enviarMasivo(envio);
    EXPECT_EQ(RecordatoriosPago::registrar(oficina.modulo, EmailSistema::RecordatorioPago, plantilla, envio, r.proximos,
                                           posiciones, resultado), 0);
    EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM emails_enviados")), 0);
    EXPECT_EQ(RecordatoriosPago::buscar(oficina.db(), QDate(2024, 4, 5)).proximos.size(), 1u);

    servidor.responder("Envio - OK");
    // The same envio is resent with a success reply, and now exactly one entry is stored.
    resultado = mailer.enviarMasivo(envio);
    EXPECT_EQ(RecordatoriosPago::registrar(oficina.modulo, EmailSistema::RecordatorioPago, plantilla, envio, r.proximos,
                                           posiciones, resultado), 1);
    const std::vector<EmailEnviado> enviados = EmailsEnviados(oficina.db(), ana);
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].email, QStringLiteral("ana@prueba.com"));
    EXPECT_EQ(enviados[0].asunto, plantilla.asunto);
    // The template's variables are filled with the candidate's data, and lines end in CRLF.
    EXPECT_TRUE(enviados[0].texto.startsWith(QStringLiteral("Hola Gómez  Ana, Ana,\r\n")));
    EXPECT_TRUE(enviados[0].texto.contains(QStringLiteral("Inmueble: Corrientes 300 2 B\r\nPeriodo: Abril 24\r\n"
                                                          "Fecha de vencimiento: 10/04/2024\r\nMonto de alquiler: $ 100000")));
    EXPECT_TRUE(YaRecordado(oficina.db(), EmailSistema::RecordatorioPago, ana, idInquilino(ana), QStringLiteral("202404")));
    EXPECT_EQ(oficina.acciones(linea), QStringList{QStringLiteral("Envío email masivo - Recordatorio vencimiento")});
    // Reminded once for April: gone from the reminders, still an overdue candidate later.
    EXPECT_TRUE(RecordatoriosPago::buscar(oficina.db(), QDate(2024, 4, 5)).proximos.empty());
    EXPECT_TRUE(inquilinos(RecordatoriosPago::buscar(oficina.db(), QDate(2024, 4, 15)).vencidos).contains(QStringLiteral("Gómez  Ana, Ana")));
}

// The checks run in a fixed order: sender email, then sender name, then body. Each fix reveals the
// next error, and a complete setup gives an empty string.
TEST(RecordatoriosPago, LaConfiguracionSeRevisaEnOrdenYQuedaElUltimoError)
{
    AjustesEmail a;
    // A system-scope template built from positional fields; only texto is changed below.
    TEmail plantilla{0, 2, kAmbitoSistema, QStringLiteral("Inquilino"), QStringLiteral("Asunto"), QStringLiteral("Cuerpo")};
    const QString prefijo = QStringLiteral("Hay un error en la configuracion para enviar email.\r\n\r\n* ");
    EXPECT_EQ(RecordatoriosPago::errorConfiguracion(a, plantilla), prefijo + QStringLiteral("El email de origen \"\" es inválido"));
    a.deEmail = QStringLiteral("oficina@prueba.com.ar");
    EXPECT_EQ(RecordatoriosPago::errorConfiguracion(a, plantilla), prefijo + QStringLiteral("No hay un \"Nombre de remitente\" para usar"));
    a.deNombre = QStringLiteral("Oficina");
    plantilla.texto.clear();
    EXPECT_EQ(RecordatoriosPago::errorConfiguracion(a, plantilla), prefijo + QStringLiteral("No hay un \"Cuerpo\" del email asignado"));
    plantilla.texto = QStringLiteral("x");
    EXPECT_TRUE(RecordatoriosPago::errorConfiguracion(a, plantilla).isEmpty());
    // Builds a single-recipient send for the given day. The period is the full month name with its
    // year, and the due date is that same day.
    const EnvioMasivo prueba = RecordatoriosPago::envioPrueba(a, plantilla, QStringLiteral("yo@prueba.com"), QDate(2024, 4, 5));
    ASSERT_EQ(prueba.destinatarios.size(), 1u);
    EXPECT_EQ(prueba.destinatarios[0].periodo, QStringLiteral("Abril 2024"));
    EXPECT_EQ(prueba.destinatarios[0].vencimiento, QStringLiteral("05/04/2024"));
}

}  // namespace
}  // namespace tenvora
