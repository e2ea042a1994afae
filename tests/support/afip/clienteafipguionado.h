#pragma once

#include "invoicing/clienteafip.h"

#include <QDateTime>
#include <QMap>

#include <functional>
#include <optional>

namespace tenvora::prueba {

// A ClienteAFIP that answers from a small ledger, as the tests script it:
// tickets that live `vidaTicket` from the test's clock, the last number per
// point of sale and type, a rejection or a dropped connection for the next
// voucher. Counts every call.
class ClienteAFIPGuionado : public ClienteAFIP {
public:
    explicit ClienteAFIPGuionado(std::function<QDateTime()> reloj) : m_reloj(std::move(reloj)) {}

    qint64 vidaTicketSegundos = 12 * 3600;
    double cotizacionDolar = 1050.5;
    QStringList puntos{QStringLiteral("1 - CAE - bloqueado: N"), QStringLiteral("2 - CAE - bloqueado: N")};
    QMap<QString, qint64> ultimos;  // "pv/tipo"
    QMap<QString, ComprobanteAFIP> autorizados;  // "pv/tipo/nro"
    std::optional<RespuestaCAE> proximoRechazo;
    bool cortarTrasAutorizar = false;  // authorise, then "lose" the answer
    bool sinConexion = false;          // every call fails before reaching AFIP
    QMap<QString, int> llamadas;
    QList<DatosComprobanteAFIP> pedidos;  // every voucher sent

    QString loginCms(const QByteArray &cms) override;
    EstadoServidores dummy() override;
    double cotizacion(const Credencial &credencial, const QString &moneda) override;
    QStringList puntosVenta(const Credencial &credencial) override;
    qint64 ultimoAutorizado(const Credencial &credencial, int tipo, int puntoVenta) override;
    RespuestaCAE solicitarCAE(const Credencial &credencial, const DatosComprobanteAFIP &comprobante) override;
    std::optional<ComprobanteAFIP> consultarComprobante(const Credencial &credencial, int tipo, int puntoVenta,
                                                        qint64 numero) override;
    TPersonaAFIP consultarPadron(const Credencial &credencial, const QString &cuit) override;

    static QString clave(int tipo, int puntoVenta) { return QStringLiteral("%1/%2").arg(puntoVenta).arg(tipo); }

private:
    void llamada(const QString &operacion, const QString &pedido = {});
    std::function<QDateTime()> m_reloj;
    int m_tickets = 0;
};

}  // namespace tenvora::prueba
