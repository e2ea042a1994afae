/*
 * Drives the single-message composer. agregarDestinatarios grows the ';'-separated recipient text.
 * preparar checks the recipients, asks about an empty subject or body, checks the sender and then
 * builds a MensajeEmail. registrar logs what the transport reported as delivered. enviar chains
 * preparar, the transport's send and registrar on the caller's thread, and reports a failed send
 * through the Avisador.
 */
#include "messaging/modeloenvioemail.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "messaging/registroemails.h"

namespace tenvora {

const QString ModeloEnvioEmail::kTitulo = QStringLiteral("Emails - Correo Electrónico");
const QString ModeloEnvioEmail::kSinRemitente =
    QStringLiteral("Para usar los emails, debe configurar su correo electronico en el programa.\r\r"
                   "Para configurarlo acceda a: \rConfiguracion > Emails > General ");
const QString ModeloEnvioEmail::kMasDetalles =
    QStringLiteral("El envío de cada email es individual y por separado.\r\r"
                   "Es decir, aunque seleccione muchos destinatarios juntos,\r"
                   "cada destinatario recibirá un email independiente.(no se enviarán mails \"con copia\")");
const QString ModeloEnvioEmail::kSinDestinatarios = QStringLiteral("No hay destinatarios para el email.");

void ModeloEnvioEmail::agregarDestinatarios(const QString &elegidos)
{
    if (elegidos.isEmpty())
        return;
    // Appending adds one ';' and the loop then collapses any runs. For example, para "a;" plus
    // elegidos "b" gives "a;;b", which becomes "a;b". A leading or trailing ';' in elegidos is
    // kept.
    QString lista = para.isEmpty() ? elegidos : para + QLatin1Char(';') + elegidos;
    // A single replace pass turns ";;;" into ";;", so the loop repeats until no pair is left.
    while (lista.contains(QStringLiteral(";;")))
        lista.replace(QStringLiteral(";;"), QStringLiteral(";"));
    para = lista;
}

bool ModeloEnvioEmail::comprobarRemitente(const AjustesEmail &ajustes, Avisador &avisador)
{
    if (!ajustes.deEmail.isEmpty())
        return true;
    avisador.informar(kSinRemitente);
    return false;
}

std::optional<MensajeEmail> ModeloEnvioEmail::preparar(const AjustesEmail &ajustes, Avisador &avisador) const
{
    // Only the outer blanks are removed, and this trimmed text is what goes into the message.
    const QString destinatarios = para.trimmed();
    if (destinatarios.isEmpty()) {
        avisador.advertir(kSinDestinatarios);
        return std::nullopt;
    }
    // The order is fixed: subject question, then body question, then the sender check. So a
    // missing sender is reported only after the user has accepted both empty fields.
    if (asunto.isEmpty() && !avisador.preguntar(QStringLiteral("El \"Asunto\" del email esta vacío. ¿Desea continuar?")))
        return std::nullopt;
    if (cuerpo.isEmpty() && !avisador.preguntar(QStringLiteral("El \"Cuerpo\" del email esta vacío. ¿Desea continuar?")))
        return std::nullopt;
    if (!comprobarRemitente(ajustes, avisador))
        return std::nullopt;
    // The body is trimmed here, while the subject is passed exactly as typed.
    return MensajeEmail{ajustes.deEmail, ajustes.deNombre, destinatarios, asunto, cuerpo.trimmed(), adjuntos};
}

bool ModeloEnvioEmail::registrar(TDModule1 &modulo, const MensajeEmail &mensaje, const ResultadoEnvio &resultado) const
{
    if (resultado.entregados.empty())
        return false;
    // resultado.entregados holds indexes into this split list, not into para.
    const QStringList todos = SepararDestinatarios(mensaje.destinatarios);
    QString destinatarios = mensaje.destinatarios;
    // On full success the recipient text is logged as entered. On partial success only the
    // confirmed entries are logged, joined with ';'. For example, a split of [a, b, c] with
    // entregados {0, 2} logs "a;c".
    if (!resultado.enviado) {
        QStringList confirmados;
        for (const int i : resultado.entregados)
            confirmados << todos.value(i);
        destinatarios = confirmados.join(QLatin1Char(';'));
    }
    RegistrarEmailEnviado(modulo, idcontrato, destinatarios, mensaje.asunto, mensaje.cuerpo);
    return true;
}

ResultadoEnvio ModeloEnvioEmail::enviar(TDModule1 &modulo, const AjustesEmail &ajustes, TransporteEmail &transporte,
                                        Avisador &avisador) const
{
    const std::optional<MensajeEmail> mensaje = preparar(ajustes, avisador);
    if (!mensaje)
        return {};
    // The bool from registrar is not used. Logging happens before the error is shown, and the
    // error is shown whether or not anything was logged.
    const ResultadoEnvio resultado = transporte.enviar(*mensaje);
    registrar(modulo, *mensaje, resultado);
    if (!resultado.enviado)
        avisador.error(resultado.error);
    return resultado;
}

}  // namespace tenvora
