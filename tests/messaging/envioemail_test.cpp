/*
 * Checks the email code: the send model's recipient merging, pre-send checks, sending and logging,
 * and the sent-mail records. It also covers stored email templates and recipient filtering. The
 * tests run on a mail-test office, and the send test uses a local mailer server whose reply
 * decides success. Only sends the server confirms reach the sent-mail table and the history.
 */
#include "messaging/destinatariosemail.h"
#include "messaging/email.h"
#include "messaging/modeloenvioemail.h"
#include "messaging/registroemails.h"
#include "messaging/transportemailer.h"
#include "messaging/oficinacorreo.h"
#include "support/avisadorgrabador.h"
#include "support/red/servidorescorreo.h"

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::AvisadorGrabador;
using prueba::OficinaCorreo;
using prueba::ServidorMailerPrueba;

// New addresses are joined with single semicolons: a trailing ";" already in para is not doubled,
// and an empty para gets no leading one.
TEST(ModeloEnvioEmail, LosElegidosSeAgreganSinSeparadoresDobles)
{
    ModeloEnvioEmail m;
    m.para = QStringLiteral("ana@prueba.com;");
    m.agregarDestinatarios(QStringLiteral("juan@prueba.com;pedro@prueba.com"));
    EXPECT_EQ(m.para, QStringLiteral("ana@prueba.com;juan@prueba.com;pedro@prueba.com"));
    m.para.clear();
    m.agregarDestinatarios(QStringLiteral("juan@prueba.com"));
    EXPECT_EQ(m.para, QStringLiteral("juan@prueba.com"));
}

// Recipients made only of spaces fail at once with a single notice.
TEST(ModeloEnvioEmail, PrepararPideDestinatariosConfirmaVaciosYExigeRemitente)
{
    OficinaCorreo oficina;
    ModeloEnvioEmail m;
    AvisadorGrabador avisos;
    m.para = QStringLiteral("  ");
    EXPECT_FALSE(m.preparar(oficina.ajustes, avisos));
    EXPECT_EQ(avisos.textos(), QStringList{ModeloEnvioEmail::kSinDestinatarios});

    m.para = QStringLiteral(" ana@prueba.com ");
    avisos = {};
    // Answers are used in order, so the empty subject is accepted but the empty body is declined
    // and preparation fails.
    avisos.respuestas = {true, false};  // yes to the empty subject, no to the empty body
    EXPECT_FALSE(m.preparar(oficina.ajustes, avisos));
    EXPECT_EQ(avisos.textos(), (QStringList{"El \"Asunto\" del email esta vacío. ¿Desea continuar?",
                                            "El \"Cuerpo\" del email esta vacío. ¿Desea continuar?"}));

    m.asunto = QStringLiteral("Aviso");
    // The body is trimmed, including the trailing CRLF, to "Texto".
    m.cuerpo = QStringLiteral("  Texto  \r\n");
    AjustesEmail sinRemitente = oficina.ajustes;
    // Without a sender address, preparation fails with only that notice.
    sinRemitente.deEmail.clear();
    avisos = {};
    EXPECT_FALSE(m.preparar(sinRemitente, avisos));
    EXPECT_EQ(avisos.textos(), QStringList{ModeloEnvioEmail::kSinRemitente});

    // A full model yields a message with trimmed recipients and the sender name taken from the
    // settings.
    const std::optional<MensajeEmail> mensaje = m.preparar(oficina.ajustes, avisos);
    ASSERT_TRUE(mensaje);
    EXPECT_EQ(mensaje->destinatarios, QStringLiteral("ana@prueba.com"));
    EXPECT_EQ(mensaje->cuerpo, QStringLiteral("Texto"));
    EXPECT_EQ(mensaje->deNombre, oficina.ajustes.deNombre);
}

TEST(ModeloEnvioEmail, SoloUnEnvioConfirmadoQuedaRegistrado)
{
    OficinaCorreo oficina;
    ServidorMailerPrueba servidor;
    // Settings point at the test server's address and CA.
    const AjustesEmail ajustes = oficina.mailer(servidor.direccion(), servidor.ca());
    TransporteMailer mailer({ajustes.mailerUrl, ajustes.mailerCA, {}});
    const qint64 idcontrato = oficina.contratoDe(QStringLiteral("Gómez"), QStringLiteral("ana@prueba.com"), QStringLiteral("7"));
    ModeloEnvioEmail m;
    m.para = QStringLiteral("ana@prueba.com;juan@prueba.com");
    m.asunto = QStringLiteral("Aviso con \"comillas\" & más");
    m.cuerpo = QStringLiteral("Hola");
    m.idcontrato = idcontrato;
    // History lines after this one are the only ones compared, so earlier entries don't interfere.
    const qint64 linea = oficina.ultimaLineaHistorial();

    // An error reply means the send is not confirmed, so nothing is written to the sent-mail table
    // or the history.
    servidor.responder("<p>Error de envio</p>");
    AvisadorGrabador avisos;
    EXPECT_FALSE(m.enviar(oficina.modulo, ajustes, mailer, avisos).enviado);
    EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM emails_enviados")), 0);
    EXPECT_TRUE(oficina.historial(linea).isEmpty());

    // A success reply logs one row for the whole recipient string, with the date in yyyyMMdd form.
    servidor.responder("<p>Envio - OK</p>");
    EXPECT_TRUE(m.enviar(oficina.modulo, ajustes, mailer, avisos).enviado);
    const std::vector<EmailEnviado> enviados = EmailsEnviados(oficina.db(), idcontrato);
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].email, m.para);
    EXPECT_EQ(enviados[0].asunto, m.asunto);
    EXPECT_EQ(enviados[0].fecha, QStringLiteral("20240405"));
    // The history line is the text, the contract id and 0, separated by "|".
    EXPECT_EQ(oficina.historial(linea),
              QStringList{QStringLiteral("Envío email. Destinatarios = ana@prueba.com;juan@prueba.com|%1|0").arg(idcontrato)});
}

TEST(ModeloEnvioEmail, UnEnvioParcialRegistraSoloLosConfirmados)
{
    OficinaCorreo oficina;
    ModeloEnvioEmail m;
    const MensajeEmail mensaje{oficina.ajustes.deEmail, {}, QStringLiteral("a@x.com;b@x.com;c@x.com"), QStringLiteral("S"),
                               QStringLiteral("T"), {}};
    ResultadoEnvio parcial;
    parcial.entregados = {0, 2};
    EXPECT_TRUE(m.registrar(oficina.modulo, mensaje, parcial));
    // A result with no deliveries logs nothing and returns false.
    EXPECT_FALSE(m.registrar(oficina.modulo, mensaje, ResultadoEnvio()));
    const std::vector<EmailEnviado> enviados = TodosLosEmailsEnviados(oficina.db());
    ASSERT_EQ(enviados.size(), 1u);
    EXPECT_EQ(enviados[0].email, QStringLiteral("a@x.com;c@x.com"));
}

TEST(EmailsEnviados, DelContratoDelMasNuevoAlMasViejo)
{
    OficinaCorreo oficina;
    // Arguments are contract, address, subject, text, date and time; the function returns the new
    // row's id.
    InsertarNuevoMail(oficina.db(), 3, QStringLiteral("a@x.com"), QStringLiteral("Primero"), QStringLiteral("1"),
                      QStringLiteral("20240401"), QStringLiteral("101500"));
    InsertarNuevoMail(oficina.db(), 4, QStringLiteral("b@x.com"), QStringLiteral("Otro contrato"), QStringLiteral("2"),
                      QStringLiteral("20240402"), QStringLiteral("090000"));
    const qint64 segundo = InsertarNuevoMail(oficina.db(), 3, QStringLiteral("c@x.com"), QStringLiteral("Segundo"),
                                             QStringLiteral("3"), QStringLiteral("20240403"), QStringLiteral("170102"));
    // Only contract 3's emails are listed, newest date first.
    const std::vector<EmailEnviado> lista = EmailsEnviados(oficina.db(), 3);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].asunto, QStringLiteral("Segundo"));
    // The stored date and time, 20240403 and 170102, are shown as 03/04/2024 17:01:02.
    EXPECT_EQ(lista[0].fechaHora(), QStringLiteral("03/04/2024 17:01:02"));
    EXPECT_EQ(lista[1].asunto, QStringLiteral("Primero"));
    EXPECT_EQ(ObtenerEmailEnviado(oficina.db(), segundo).texto, QStringLiteral("3"));
}

TEST(PlantillasEmail, SeGuardanPorAmbitoYLasDeSistemaLasTraeElActualizador)
{
    OficinaCorreo oficina;
    // System templates are already present in the office database.
    EXPECT_EQ(ObtenerEmailPorIdEmailSistema(oficina.db(), EmailSistema::RecordatorioPago).asunto,
              QStringLiteral("Recordatorio de próximo pago de alquiler"));
    EXPECT_TRUE(ObtenerEmailPorIdEmailSistema(oficina.db(), EmailSistema::PagoVencido).texto.contains(QStringLiteral("\r\n")));
    TEmail inquilino{0, 0, kAmbitoContrato, QStringLiteral("Inquilino"), QStringLiteral("Aviso"), QStringLiteral("Hola")};
    // The literal scope "Contrato" and the lowercase "propietario" both count: the template lands
    // in the contract scope and is recognised as for the owner.
    TEmail propietario{0, 0, QStringLiteral("Contrato"), QStringLiteral("propietario"), QStringLiteral("Rendición"), {}};
    GuardarEmail(oficina.db(), inquilino);
    GuardarEmail(oficina.db(), propietario);
    const std::vector<TEmail> contrato = EmailsDeAmbito(oficina.db(), kAmbitoContrato);
    ASSERT_EQ(contrato.size(), 2u);
    EXPECT_TRUE(contrato[0].paraInquilino());
    EXPECT_TRUE(contrato[1].paraPropietario());
    inquilino.asunto = QStringLiteral("Aviso nuevo");
    // Saving again with the id assigned by the first save updates that template rather than adding
    // one.
    GuardarEmail(oficina.db(), inquilino);
    EXPECT_EQ(ObtenerEmailPorId(oficina.db(), inquilino.id).asunto, QStringLiteral("Aviso nuevo"));
    BorrarEmail(oficina.db(), propietario.id);
    // Looking up a deleted id gives a template with id 0.
    EXPECT_EQ(ObtenerEmailPorId(oficina.db(), propietario.id).id, 0);
}

TEST(DestinatariosEmail, FiltraPorTipoVigenciaYTexto)
{
    OficinaCorreo oficina;
    oficina.contratoDe(QStringLiteral("zapata"), QStringLiteral("zapata@x.com"), QStringLiteral("1"));
    // Alvarez's contract takes a fourth argument, 20240301, and is not among the active tenants on
    // 20240405. Bravo is a tenant-type person with no contract.
    oficina.contratoDe(QStringLiteral("Alvarez"), QStringLiteral("alvarez@x.com"), QStringLiteral("2"), QStringLiteral("20240301"));
    oficina.persona({.tipo = 2, .apellido = QStringLiteral("Bravo"), .nombre = QStringLiteral("Eva"), .email = QStringLiteral("eva@x.com")});
    DestinatariosEmail d;
    const auto apellidos = [&d] {
        QStringList lista;
        for (const DestinatariosEmail::Fila &f : d.filas())
            lista << f.apellido;
        return lista;
    };
    d.cargar(oficina.db(), DestinatariosEmail::Tipo::InquilinosTodos, {}, QStringLiteral("20240405"));
    // Names are sorted without regard to case, so the lowercase "zapata" comes last.
    EXPECT_EQ(apellidos(), (QStringList{"Alvarez", "Bravo", "zapata"}));
    d.cargar(oficina.db(), DestinatariosEmail::Tipo::InquilinosActivos, {}, QStringLiteral("20240405"));
    EXPECT_EQ(apellidos(), QStringList{"zapata"});
    d.cargar(oficina.db(), DestinatariosEmail::Tipo::PropietariosActivos, {}, QStringLiteral("20240405"));
    // Only the active contract's owner is listed.
    EXPECT_EQ(apellidos(), QStringList{"Dueño zapata"});
    // The text filter matches the email without regard to case.
    d.cargar(oficina.db(), DestinatariosEmail::Tipo::Todos, QStringLiteral("EVA@"), QStringLiteral("20240405"));
    EXPECT_EQ(apellidos(), QStringList{"Bravo"});
    d.cargar(oficina.db(), DestinatariosEmail::Tipo::InquilinosTodos, {}, QStringLiteral("20240405"));
    // Marks rows 0 and 2 of the sorted list, so their emails are joined by ";".
    d.marcar(0, true);
    d.marcar(2, true);
    EXPECT_EQ(d.elegidos(), QStringLiteral("alvarez@x.com;zapata@x.com"));
}

}  // namespace
}  // namespace tenvora
