/*
 * Drives the mail windows without a user: the composer TFEnvioEmail, the bulk-reminder window, the
 * recipient picker, the sent-mail history, the template editors and the settings dialog.
 * OpcionesVentanasEmail injects the message recorder, mailer settings aimed at a local test
 * server, and an ejecutar callback that stands in for every modal exec. A test therefore decides
 * what each dialog does by setting responder before clicking. esperarYCerrar plays a user who
 * waits on the progress popup and then closes it, and it collects the shown reply and status label
 * in respuestas. Results are checked through the office database and the recorded avisos.
 */
#include "messaging/oficinacorreo.h"
#include "records/ui/capturas.h"
#include "messaging/registroemails.h"
#include "core/archivoini.h"
#include "messaging/ui/panelajustesemail.h"
#include "messaging/ui/panelplantillasemail.h"
#include "messaging/ui/tfemail.h"
#include "messaging/ui/tfemailpersona.h"
#include "messaging/ui/tfemailscontrato.h"
#include "messaging/ui/tfenviarmailsmasivos.h"
#include "messaging/ui/tfenvioemail.h"
#include "messaging/ui/tfenvioemailpopup.h"
#include "support/avisadorgrabador.h"
#include "support/red/servidorescorreo.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::AvisadorGrabador;
using prueba::OficinaCorreo;
using prueba::ServidorMailerPrueba;

class VentanasEmailTest : public ::testing::Test {
protected:
    OpcionesVentanasEmail opciones()
    {
        OpcionesVentanasEmail o;
        o.avisador = &avisos;
        o.ajustes = oficina.mailer(servidor.direccion(), servidor.ca());
        // With no responder set, every modal dialog is rejected, so a click that opens one goes no
        // further.
        o.ejecutar = [this](QDialog &d) { return responder ? responder(d) : int(QDialog::Rejected); };
        return o;
    }
    // The progress window waits for the server's answer, then "Cerrar".
    int esperarYCerrar(QDialog &d)
    {
        // Only the progress popup is handled here; any other dialog is rejected.
        auto *progreso = qobject_cast<TFEnvioEmailPopUp *>(&d);
        if (!progreso)
            return int(QDialog::Rejected);
        // Blocks for up to 20 seconds. A timeout is recorded as a failure, but the dialog is still
        // accepted.
        EXPECT_TRUE(progreso->esperarRespuesta(20000));
        respuestas << progreso->respuesta()->toPlainText() << progreso->etiqueta()->text();
        return int(QDialog::Accepted);
    }

    OficinaCorreo oficina;
    ServidorMailerPrueba servidor;
    AvisadorGrabador avisos;
    std::function<int(QDialog &)> responder;
    QStringList respuestas;
};

TEST_F(VentanasEmailTest, ElComposerEnviaMuestraLaRespuestaYRegistra)
{
    // The reply holds markup and a script, and the popup must show only its text.
    servidor.responder("<html><body><h1>Envio - OK</h1><script>alert(1)</script></body></html>");
    ModeloEnvioEmail modelo;
    modelo.para = QStringLiteral("ana@prueba.com");
    modelo.asunto = QStringLiteral("Aviso");
    modelo.cuerpo = QStringLiteral("Línea 1\r\nLínea 2");
    TFEnvioEmail ventana(oficina.modulo, modelo, nullptr, opciones());
    // The model's CRLF shows up as a plain newline in the editor.
    EXPECT_EQ(ventana.cuerpo()->toPlainText(), QStringLiteral("Línea 1\nLínea 2"));
    prueba::capturar(ventana, QStringLiteral("composer"));
    responder = [this](QDialog &d) { return esperarYCerrar(d); };
    ventana.botonEnviar()->click();
    // The reply is shown with its tags stripped, and the label then reports that the process
    // finished.
    EXPECT_EQ(respuestas, (QStringList{"Envio - OK", "Proceso terminado!"}));
    EXPECT_EQ(ventana.result(), int(QDialog::Accepted));
    const std::vector<EmailEnviado> enviados = TodosLosEmailsEnviados(oficina.db());
    ASSERT_EQ(enviados.size(), 1u);
    // The stored text is the editor's, with plain newlines rather than the model's CRLF.
    EXPECT_EQ(enviados[0].texto, QStringLiteral("Línea 1\nLínea 2"));
}

TEST_F(VentanasEmailTest, CerrarAntesDeLaRespuestaCuentaComoNoEnviado)
{
    // The answer is held back, so the popup is closed before any reply arrives.
    servidor.responder("Envio - OK", 1500);
    ModeloEnvioEmail modelo;
    modelo.para = QStringLiteral("ana@prueba.com");
    modelo.asunto = QStringLiteral("Aviso");
    modelo.cuerpo = QStringLiteral("Texto");
    TFEnvioEmail ventana(oficina.modulo, modelo, nullptr, opciones());
    QPointer<TFEnvioEmailPopUp> progreso;
    // QPointer goes null by itself if the popup is deleted.
    responder = [&](QDialog &d) {
        progreso = qobject_cast<TFEnvioEmailPopUp *>(&d);
        prueba::capturar(d, QStringLiteral("progreso"));
        return int(QDialog::Accepted);  // "Cerrar" at once
    };
    ventana.botonEnviar()->click();
    EXPECT_EQ(ventana.result(), int(QDialog::Accepted));
    // Accepting the popup early records nothing.
    EXPECT_TRUE(TodosLosEmailsEnviados(oficina.db()).empty());
    // The request still reaches the server; its late answer changes nothing.
    for (int i = 0; i < 150 && servidor.pedidos().empty(); ++i)
        QThread::msleep(20);
    // Waits past the delayed reply, then runs queued events, so any late handler has had its
    // chance before the final check.
    QThread::msleep(1800);
    QCoreApplication::processEvents();
    EXPECT_TRUE(TodosLosEmailsEnviados(oficina.db()).empty());
}

TEST_F(VentanasEmailTest, ElAdjuntoViajaSoloPorSmtp)
{
    ModeloEnvioEmail modelo;
    modelo.adjuntos << oficina.ruta(QStringLiteral("recibo.pdf"));
    TFEnvioEmail porMailer(oficina.modulo, modelo, nullptr, opciones());
    // With the mailer transport the attachment label is hidden and the model's attachment list
    // comes back empty.
    EXPECT_TRUE(porMailer.adjuntos()->isHidden());
    EXPECT_TRUE(porMailer.modelo().adjuntos.isEmpty());
    OpcionesVentanasEmail smtp = opciones();
    // Only the transport type matters for the attachment check; nothing connects to this URL in
    // this test.
    smtp.ajustes = oficina.smtp(QStringLiteral("smtps://127.0.0.1:1"), {}, {}, {});
    TFEnvioEmail porSmtp(oficina.modulo, modelo, nullptr, smtp);
    EXPECT_FALSE(porSmtp.adjuntos()->isHidden());
    EXPECT_EQ(porSmtp.adjuntos()->text(), QStringLiteral("Adjuntos: recibo.pdf"));
    EXPECT_EQ(porSmtp.modelo().adjuntos, modelo.adjuntos);
}

TEST_F(VentanasEmailTest, ElElegidoSeSumaALosDestinatarios)
{
    oficina.contratoDe(QStringLiteral("Gómez"), QStringLiteral("ana@prueba.com"), QStringLiteral("1"));
    ModeloEnvioEmail modelo;
    // The trailing semicolon means the picked address is appended without a doubled separator.
    modelo.para = QStringLiteral("yo@prueba.com;");
    TFEnvioEmail ventana(oficina.modulo, modelo, nullptr, opciones());
    responder = [](QDialog &d) {
        auto *picker = qobject_cast<TFEmailPersona *>(&d);
        EXPECT_NE(picker, nullptr);
        picker->tipo()->setCurrentIndex(3);  // "Inquilinos Activos"
        EXPECT_EQ(picker->lista()->topLevelItemCount(), 1);
        // Checks every listed person; accepting hands their emails back to the composer.
        picker->marcarTodos(true);
        return int(QDialog::Accepted);
    };
    ventana.botonDestinatarios()->click();
    EXPECT_EQ(ventana.para()->text(), QStringLiteral("yo@prueba.com;ana@prueba.com"));
}

TEST_F(VentanasEmailTest, ElMasivoMarcaConfirmaEnviaYRegistra)
{
    oficina.contratoDe(QStringLiteral("Gómez"), QStringLiteral("ana@prueba.com"), QStringLiteral("1"));
    oficina.contratoDe(QStringLiteral("Paz"), QStringLiteral("sin-arroba"), QStringLiteral("2"));
    TFEnviarMailsMasivos ventana(oficina.modulo, nullptr, opciones());
    const EmailSistema proximo = EmailSistema::RecordatorioPago;
    // Both contracts are due on the 10th, inside the upcoming window from the fixture's 5th, so
    // both are listed.
    EXPECT_EQ(ventana.lista(proximo)->topLevelItemCount(), 2);
    // The tab title carries the candidate count in parentheses.
    EXPECT_EQ(ventana.pestanas()->tabText(0), QStringLiteral("Para Inquilinos / Recordatorio de Próximo Vencimiento  (2)  "));
    EXPECT_EQ(ventana.seleccionados(proximo)->text(), QStringLiteral("0 / 2"));
    EXPECT_FALSE(ventana.nota(proximo)->isHidden());
    // The second row, whose email is invalid, is drawn in gray in column 1.
    EXPECT_EQ(ventana.lista(proximo)->topLevelItem(1)->foreground(1).color(), QColor(Qt::gray));

    // Sending with nothing checked only produces a warning.
    ventana.enviar();
    EXPECT_EQ(avisos.textos().last(), QStringLiteral("No hay registros seleccionados para procesar."));

    ventana.lista(proximo)->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(ventana.seleccionados(proximo)->text(), QStringLiteral("1 / 2"));
    // Replaces the manual selection: the row with a valid email becomes checked and the invalid
    // one unchecked.
    ventana.marcarConEmail(proximo);
    EXPECT_EQ(ventana.lista(proximo)->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(ventana.lista(proximo)->topLevelItem(1)->checkState(0), Qt::Unchecked);
    prueba::capturar(ventana, QStringLiteral("masivo"));

    // The queued answer true accepts the confirmation question.
    avisos.respuestas = {true};
    responder = [this](QDialog &d) { return esperarYCerrar(d); };
    ventana.enviar();
    EXPECT_EQ(avisos.avisos.back().texto, QStringLiteral("Se seleccionaron: \r\nPor vencimiento próximo: 1 emails.\r\n\r\n"
                                                         "Confirma el envío de estos correos?"));
    EXPECT_EQ(ventana.result(), int(QDialog::Accepted));
    ASSERT_EQ(servidor.pedidos().size(), 1u);
    EXPECT_EQ(servidor.pedidos()[0].ruta, QStringLiteral("/mailer-tenvora-2019-v2.php"));
    // One reminder is recorded for the one tenant sent.
    EXPECT_EQ(oficina.contar(QStringLiteral("SELECT COUNT(*) FROM emails_envio_sistema")), 1);
}

TEST_F(VentanasEmailTest, MailDePruebaNoRegistraYCancelarLoDice)
{
    // The options come from a lambda invoked on the spot so that pedirTexto can be overridden. The
    // empty optional plays a user who cancels the address prompt.
    TFEnviarMailsMasivos ventana(oficina.modulo, nullptr, [this] {
        OpcionesVentanasEmail o = opciones();
        o.pedirTexto = [](const QString &, const QString &) { return std::optional<QString>(); };
        return o;
    }());
    ventana.mailDePrueba();
    EXPECT_EQ(avisos.textos().last(), QStringLiteral("Acción cancelada"));
    // Cancelling stops before any request reaches the server.
    EXPECT_TRUE(servidor.pedidos().empty());
}

TEST_F(VentanasEmailTest, HistorialYEditorDePlantillas)
{
    const qint64 contrato = oficina.contratoDe(QStringLiteral("Gómez"), QStringLiteral("ana@prueba.com"), QStringLiteral("1"));
    // Two mails on different days; the history lists the newer one first.
    InsertarNuevoMail(oficina.db(), contrato, QStringLiteral("ana@prueba.com"), QStringLiteral("Viejo"), QStringLiteral("a"),
                      QStringLiteral("20240401"), QStringLiteral("100000"));
    InsertarNuevoMail(oficina.db(), contrato, QStringLiteral("ana@prueba.com"), QStringLiteral("Nuevo"),
                      QStringLiteral("Cuerpo\r\nsegundo"), QStringLiteral("20240402"), QStringLiteral("110000"));
    QStringList vistos;
    // The dialog is cast to TFVisualizarEnvioMail without a check, so verMensaje must open exactly
    // that type.
    TFEmailsContrato historial(oficina.db(), contrato, QStringLiteral("Contrato: 1"), nullptr, [&](QDialog &d) {
        vistos << d.windowTitle() << static_cast<TFVisualizarEnvioMail &>(d).cuerpo()->toPlainText();
        return int(QDialog::Accepted);
    });
    ASSERT_EQ(historial.lista()->topLevelItemCount(), 2);
    EXPECT_EQ(historial.lista()->topLevelItem(0)->text(2), QStringLiteral("Nuevo"));
    historial.verMensaje(0);
    // The viewer shows the stored CRLF as a plain newline.
    EXPECT_EQ(vistos, (QStringList{"Mensaje Enviado", "Cuerpo\nsegundo"}));

    // A system template has its recipient selector disabled and its variable help shown.
    TFEmail sistema(oficina.db(), ObtenerEmailPorIdEmailSistema(oficina.db(), EmailSistema::PagoVencido));
    EXPECT_FALSE(sistema.para()->isEnabled());
    EXPECT_FALSE(sistema.variables()->isHidden());
    prueba::capturar(sistema, QStringLiteral("plantilla"));
    // Id 0 marks a new template, and the general scope hides the recipient field.
    TFEmail general(oficina.db(), TEmail{0, 0, kAmbitoGeneral, {}, {}, {}});
    EXPECT_TRUE(general.para()->isHidden());
    general.asunto()->setText(QStringLiteral("  Feliz año  "));
    general.texto()->setPlainText(QStringLiteral("Saludos\ncordiales\n"));
    // Saving trims the subject, turns newlines into CRLF and drops the trailing line end.
    general.aceptar();
    const TEmail guardado = ObtenerEmailPorId(oficina.db(), general.email().id);
    EXPECT_EQ(guardado.asunto, QStringLiteral("Feliz año"));
    EXPECT_EQ(guardado.texto, QStringLiteral("Saludos\r\ncordiales"));
    EXPECT_EQ(guardado.para, QString());
}

TEST_F(VentanasEmailTest, ListasDePlantillasPorAmbito)
{
    // The system scope lists the two seeded templates and allows only editing.
    PanelPlantillasEmail sistema(oficina.db(), kAmbitoSistema, avisos);
    EXPECT_EQ(sistema.lista()->topLevelItemCount(), 2);
    EXPECT_FALSE(sistema.boton(QStringLiteral("Nuevo"))->isEnabled());
    EXPECT_FALSE(sistema.boton(QStringLiteral("Borrar"))->isEnabled());
    EXPECT_TRUE(sistema.boton(QStringLiteral("Modificar"))->isEnabled());

    // The editor callback plays a user who types a subject, picks the second recipient option and
    // saves.
    PanelPlantillasEmail contrato(oficina.db(), kAmbitoContrato, avisos, [](QDialog &d) {
        auto &editor = static_cast<TFEmail &>(d);
        editor.asunto()->setText(QStringLiteral("Aviso de aumento"));
        editor.para()->setCurrentIndex(1);
        editor.aceptar();
        return int(QDialog::Accepted);
    });
    contrato.nuevo();
    ASSERT_EQ(contrato.lista()->topLevelItemCount(), 1);
    EXPECT_EQ(contrato.lista()->topLevelItem(0)->text(1), QStringLiteral("Propietario"));
    prueba::capturar(contrato, QStringLiteral("plantillas"));
    contrato.lista()->setCurrentItem(contrato.lista()->topLevelItem(0));
    // The first confirmation is answered no and the second yes, so only the second borrar removes
    // the row.
    avisos.respuestas = {false, true};
    contrato.borrar();
    EXPECT_EQ(contrato.lista()->topLevelItemCount(), 1);
    contrato.borrar();
    EXPECT_EQ(avisos.textos().last(), QStringLiteral("¿Realmente desea borrar el email?"));
    EXPECT_EQ(contrato.lista()->topLevelItemCount(), 0);
}

TEST_F(VentanasEmailTest, LosAjustesSeValidanYGuardanConLaClaveCifrada)
{
    const ArchivoIni ini(oficina.ruta(QStringLiteral("tenvora.ini")));
    // aceptar validates the panel, reports problems through avisos and writes to this ini only
    // when everything passes.
    TFAjustesEmail ventana(ini, avisos);
    PanelAjustesEmail *panel = ventana.panel();
    panel->nombre()->setText(QStringLiteral("Inmobiliaria Sur"));
    panel->email()->setText(QStringLiteral("no es un email"));
    // An invalid sender is reported, and nothing reaches the ini.
    ventana.aceptar();
    EXPECT_EQ(avisos.textos().last(), QStringLiteral("El email remitente \"no es un email\" no es válido."));
    EXPECT_TRUE(ini.leerTexto(QStringLiteral("Misc"), QStringLiteral("EmailsDeNombre")).isEmpty());

    panel->email()->setText(QStringLiteral("sur@prueba.com.ar"));
    // Index 1 selects SMTP, which then requires a server URL.
    panel->transporte()->setCurrentIndex(1);
    panel->smtpClave()->setText(QStringLiteral("secreta"));
    ventana.aceptar();
    EXPECT_EQ(avisos.textos().last(), QStringLiteral("Para enviar por SMTP indique el servidor de correo saliente."));
    prueba::capturar(ventana, QStringLiteral("ajustes"));
    panel->smtpUrl()->setText(QStringLiteral("smtps://correo.sur.com.ar:465"));
    ventana.aceptar();
    EXPECT_EQ(ventana.result(), int(QDialog::Accepted));
    const AjustesEmail leidos = AjustesEmail::leer(ini);
    EXPECT_EQ(leidos.deEmail, QStringLiteral("sur@prueba.com.ar"));
    EXPECT_EQ(leidos.smtpUrl, QStringLiteral("smtps://correo.sur.com.ar:465"));
    EXPECT_EQ(leidos.smtpClave, QStringLiteral("secreta"));
    // The stored password value does not contain the plain text.
    EXPECT_FALSE(ini.leerTexto(QStringLiteral("Email"), QStringLiteral("SmtpClave")).contains(QStringLiteral("secreta")));
}

}  // namespace
}  // namespace tenvora
