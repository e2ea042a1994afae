/*
 * Sends mail through the vendor's mailer pages: it builds a URL-encoded form body for a single or
 * a mass send, posts it over HTTPS and turns the page's answer into a ResultadoEnvio. enviar and
 * enviarMasivo each build their body with a static builder and pass it to publicar with the
 * recipient count. publicar uses that count to fill the delivered positions on success. Success
 * needs both an HTTP success and the "- ok" marker.
 */
#include "messaging/transportemailer.h"

#include "messaging/codificacionformulario.h"
#include "net/clientehttps.h"

#include <QRegularExpression>

namespace tenvora {

namespace {

using Campos = std::vector<std::pair<const char *, QString>>;

// Joins name=value pairs with '&' and encodes only the values, since the names are fixed ASCII
// literals. No fields give an empty body.
QByteArray formulario(const Campos &campos)
{
    QByteArray cuerpo;
    for (const auto &[nombre, valor] : campos) {
        if (!cuerpo.isEmpty())
            cuerpo.append('&');
        cuerpo.append(nombre).append('=').append(CodificarValorFormulario(valor));
    }
    return cuerpo;
}

// Joins one field of every recipient with ';' in recipient order, so the i-th entry of each lista_
// field belongs to the same tenant.
template <typename Campo>
QString lista(const EnvioMasivo &envio, Campo campo)
{
    QStringList valores;
    for (const DestinatarioMasivo &d : envio.destinatarios)
        valores << d.*campo;
    return valores.join(QLatin1Char(';'));
}

}  // namespace

QByteArray TransporteMailer::cuerpoEstandar(const MensajeEmail &m)
{
    return formulario({{"asunto", m.asunto},
                       {"lista_emails", m.destinatarios},
                       {"texto", m.cuerpo},
                       {"de", m.deEmail},
                       {"nombre_de", m.deNombre}});
}

QByteArray TransporteMailer::cuerpoMasivo(const EnvioMasivo &e, const QString &doc)
{
    // The subject and body keep their placeholders; the page fills them from the parallel lists.
    return formulario({{"fromTenvora", QStringLiteral("1")},
                       {"doc", doc},
                       {"asunto", e.asunto},
                       {"cuerpo", e.cuerpo},
                       {"de", e.deEmail},
                       {"nombre_de", e.deNombre},
                       {"lista_emails", lista(e, &DestinatarioMasivo::email)},
                       {"lista_nombres", lista(e, &DestinatarioMasivo::nombre)},
                       {"lista_vencimientos", lista(e, &DestinatarioMasivo::vencimiento)},
                       {"lista_periodos", lista(e, &DestinatarioMasivo::periodo)},
                       {"lista_direcciones", lista(e, &DestinatarioMasivo::direccion)},
                       {"lista_montos", lista(e, &DestinatarioMasivo::monto)}});
}

bool TransporteMailer::respuestaExitosa(const QByteArray &pagina)
{
    return pagina.toLower().contains("- ok");
}

QString TransporteMailer::textoDePagina(const QByteArray &pagina)
{
    // Shown as plain text: markup is dropped, never interpreted.
    QString texto = QString::fromUtf8(pagina);
    // Script and style blocks go first, together with their content, so their code does not remain
    // as text once the other tags are stripped.
    texto.remove(QRegularExpression(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                    QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption));
    // Line-ending tags become newlines before the remaining tags are removed.
    texto.replace(QRegularExpression(QStringLiteral("<br\\s*/?>|</p>|</div>"), QRegularExpression::CaseInsensitiveOption),
                  QStringLiteral("\n"));
    texto.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    texto.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // &amp; is decoded last so that "&amp;lt;" becomes "&lt;" and not "<".
    texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return texto.trimmed();
}

ResultadoEnvio TransporteMailer::enviar(const MensajeEmail &mensaje)
{
    return publicar(kPaginaEstandar, cuerpoEstandar(mensaje), static_cast<int>(SepararDestinatarios(mensaje.destinatarios).size()));
}

ResultadoEnvio TransporteMailer::enviarMasivo(const EnvioMasivo &envio)
{
    return publicar(kPaginaMasiva, cuerpoMasivo(envio, m_opciones.doc), static_cast<int>(envio.destinatarios.size()));
}

ResultadoEnvio TransporteMailer::publicar(const QString &pagina, const QByteArray &cuerpo, int destinatarios) const
{
    ResultadoEnvio r;
    QString base = m_opciones.url;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const ClienteHttps cliente(ClienteHttps::Opciones{m_opciones.archivoCA, {}, m_opciones.esperaMs});
    const ClienteHttps::Respuesta respuesta = cliente.post(
        base + pagina, cuerpo, {{"Content-Type", "application/x-www-form-urlencoded"}});
    if (!respuesta.enviada) {
        r.error = QStringLiteral("No se pudo enviar el email: ") + respuesta.error;
        return r;
    }
    r.respuesta = textoDePagina(respuesta.cuerpo);
    // An HTTP error or an answer without the marker both count as unconfirmed, but the page's text
    // is still returned in respuesta.
    if (!respuesta.ok() || !respuestaExitosa(respuesta.cuerpo)) {
        r.error = QStringLiteral("El servicio de envío no confirmó el envío del email.");
        return r;
    }
    r.enviado = true;
    // The page confirms all or nothing, so every position is marked delivered: 3 recipients give
    // {0, 1, 2}.
    for (int i = 0; i < destinatarios; ++i)
        r.entregados.push_back(i);
    return r;
}

}  // namespace tenvora
