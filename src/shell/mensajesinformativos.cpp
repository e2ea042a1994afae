/*
 * Reads the unread start-up messages, hands each to a caller-supplied display function and then
 * stamps them read. mostrarPendientes ties the steps together: pendientes runs the query,
 * normalizarCuerpo prepares each body, and marcarLeidos updates rows only up to the last id shown.
 */
#include "shell/mensajesinformativos.h"

#include "core/basedatos.h"

namespace tenvora {

QString MensajesInformativos::normalizarCuerpo(const QString &cuerpo)
{
    QString texto = cuerpo;
    // The order matters: CRLF is first collapsed to LF, then lone CR and literal backslash-n, so
    // the final LF-to-CRLF pass never doubles a break; "a\r\nb\\nc" becomes "a\r\nb\r\nc".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return texto;
}

std::vector<MensajeInformativo> MensajesInformativos::pendientes()
{
    const Filas filas = m_db.consultar(QStringLiteral(
        "SELECT id, ventana, titulo1, cuerpo, titulo2 FROM mensajes_informativos WHERE fecha_leido IS NULL ORDER BY id"));
    std::vector<MensajeInformativo> mensajes;
    for (int i = 0; i < filas.cantidad(); ++i) {
        mensajes.push_back({filas.valor(i, QStringLiteral("id")).toLongLong(),
                            filas.valor(i, QStringLiteral("ventana")).toString(),
                            filas.valor(i, QStringLiteral("titulo1")).toString(),
                            normalizarCuerpo(filas.valor(i, QStringLiteral("cuerpo")).toString()),
                            filas.valor(i, QStringLiteral("titulo2")).toString()});
    }
    return mensajes;
}

void MensajesInformativos::marcarLeidos(qint64 hastaId)
{
    // The id bound keeps any message inserted after the query unread for the next start.
    m_db.ejecutar(QStringLiteral("UPDATE mensajes_informativos SET fecha_leido = datetime('now') "
                                 "WHERE fecha_leido IS NULL AND id <= :hasta"),
                  {{QStringLiteral(":hasta"), hastaId}});
}

int MensajesInformativos::mostrarPendientes(const std::function<void(const MensajeInformativo &)> &mostrar)
{
    const std::vector<MensajeInformativo> mensajes = pendientes();
    for (const MensajeInformativo &m : mensajes)
        mostrar(m);
    // When nothing was pending, no update is run.
    if (!mensajes.empty())
        marcarLeidos(mensajes.back().id);
    return static_cast<int>(mensajes.size());
}

}  // namespace tenvora
