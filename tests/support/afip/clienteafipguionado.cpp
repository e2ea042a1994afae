/*
 * Implements a scripted AFIP client whose answers come from its public fields instead of the
 * network. Every operation first passes through llamada, which counts it, can fail it as a lost
 * connection and stores a request and response pair in m_intercambio; the operation then answers
 * from the ledger. solicitarCAE keeps ultimos and autorizados in step, so each number must follow
 * the last one authorised. A voucher authorised before a dropped reply can still be found by
 * consultarComprobante.
 */
#include "support/afip/clienteafipguionado.h"

#include "invoicing/errorafip.h"

namespace tenvora::prueba {

void ClienteAFIPGuionado::llamada(const QString &operacion, const QString &pedido)
{
    // The count is taken before the sinConexion check, so refused calls are counted too.
    ++llamadas[operacion];
    if (sinConexion)
        throw ErrorAFIP(QStringLiteral("No se pudo comunicar con AFIP: Could not connect"), ErrorAFIP::Tipo::SinConexion);
    m_intercambio = {QStringLiteral("<%1>%2</%1>").arg(operacion, pedido),
                     QStringLiteral("<%1Response/>").arg(operacion)};
}

QString ClienteAFIPGuionado::loginCms(const QByteArray &cms)
{
    llamada(QStringLiteral("loginCms"), QStringLiteral("<in0>%1</in0>").arg(QString::fromLatin1(cms.toBase64())));
    // The counter rises only after llamada succeeds, and the final arg fills both %3 markers, so
    // the nth successful login gets TOKEN-n and SIGN-n.
    ++m_tickets;
    const QDateTime ahora = m_reloj();
    const QString ticket =
        QStringLiteral("<loginTicketResponse version=\"1.0\"><header><generationTime>%1</generationTime>"
                       "<expirationTime>%2</expirationTime></header><credentials><token>TOKEN-%3</token>"
                       "<sign>SIGN-%3</sign></credentials></loginTicketResponse>")
            .arg(ahora.toString(Qt::ISODateWithMs), ahora.addSecs(vidaTicketSegundos).toString(Qt::ISODateWithMs))
            .arg(m_tickets);
    // Replaces the placeholder response set by llamada with the escaped ticket.
    m_intercambio.xmlResponse = QStringLiteral("<loginCmsReturn>%1</loginCmsReturn>").arg(ticket.toHtmlEscaped());
    return ticket;
}

EstadoServidores ClienteAFIPGuionado::dummy()
{
    llamada(QStringLiteral("FEDummy"));
    return {QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK")};
}

double ClienteAFIPGuionado::cotizacion(const Credencial &c, const QString &)
{
    llamada(QStringLiteral("FEParamGetCotizacion"), QStringLiteral("<Token>%1</Token>").arg(c.token));
    return cotizacionDolar;
}

QStringList ClienteAFIPGuionado::puntosVenta(const Credencial &c)
{
    llamada(QStringLiteral("FEParamGetPtosVenta"), QStringLiteral("<Token>%1</Token>").arg(c.token));
    return puntos;
}

qint64 ClienteAFIPGuionado::ultimoAutorizado(const Credencial &c, int tipo, int puntoVenta)
{
    llamada(QStringLiteral("FECompUltimoAutorizado"), QStringLiteral("<Token>%1</Token>").arg(c.token));
    // An absent key gives 0, meaning nothing has been authorised yet for that type and point of
    // sale.
    return ultimos.value(clave(tipo, puntoVenta), 0);
}

RespuestaCAE ClienteAFIPGuionado::solicitarCAE(const Credencial &c, const DatosComprobanteAFIP &d)
{
    llamada(QStringLiteral("FECAESolicitar"),
            QStringLiteral("<Token>%1</Token><Sign>%2</Sign><CbteDesde>%3</CbteDesde>").arg(c.token, c.sign).arg(d.numero));
    // Recorded before any check, so rejected vouchers appear in pedidos; a call refused by
    // sinConexion has already thrown and is not recorded.
    pedidos.append(d);
    if (proximoRechazo) {
        RespuestaCAE r = *proximoRechazo;
        proximoRechazo.reset();
        return r;
    }
    const QString k = clave(d.tipo, d.puntoVenta);
    // Example: with 4 as the last number for the key, number 5 is authorised, while 7 is rejected
    // with code 10016 and leaves the ledger unchanged.
    if (d.numero != ultimos.value(k, 0) + 1)
        return {QStringLiteral("R"), {}, {}, {{10016, QStringLiteral("El numero o fecha del comprobante no se corresponde con el proximo a autorizar.")}}, {}, {}};
    ultimos[k] = d.numero;
    // The CAE is 7 followed by the number zero-padded to 13 digits, so number 5 gives
    // 70000000000005.
    ComprobanteAFIP a{d, QStringLiteral("A"), QStringLiteral("7%1").arg(d.numero, 13, 10, QLatin1Char('0')),
                      QStringLiteral("20991231"), {}};
    autorizados[k + QLatin1Char('/') + QString::number(d.numero)] = a;
    // The voucher is already in both maps when this throws, and the flag clears, so only the next
    // authorisation loses its reply.
    if (cortarTrasAutorizar) {
        cortarTrasAutorizar = false;
        throw ErrorAFIP(QStringLiteral("No se pudo comunicar con AFIP: Empty reply from server"),
                        ErrorAFIP::Tipo::Interrumpida);
    }
    return {a.resultado, a.cae, a.vencimientoCae, {}, {}, {}};
}

std::optional<ComprobanteAFIP> ClienteAFIPGuionado::consultarComprobante(const Credencial &, int tipo, int puntoVenta,
                                                                         qint64 numero)
{
    llamada(QStringLiteral("FECompConsultar"));
    const auto it = autorizados.constFind(clave(tipo, puntoVenta) + QLatin1Char('/') + QString::number(numero));
    if (it == autorizados.constEnd())
        return std::nullopt;
    return *it;
}

TPersonaAFIP ClienteAFIPGuionado::consultarPadron(const Credencial &, const QString &cuit)
{
    llamada(QStringLiteral("getPersona"));
    TPersonaAFIP p;
    p.CUIT = cuit;
    p.nombre = QStringLiteral("PEREZ JUAN");
    return p;
}

}  // namespace tenvora::prueba
