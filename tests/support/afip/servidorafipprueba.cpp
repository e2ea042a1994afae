/*
 * Runs the fake AFIP server as a python3 child process for the lifetime of a ServidorAFIPPrueba
 * and talks to it over HTTPS that trusts the test CA. The constructor learns the port from the
 * first line the server prints, and base() builds every URL from that port. control, estado and
 * llamadas use the server's private endpoints to switch its behaviour and read what it counted.
 * insertarEmisorPrueba seeds the matching issuer row with the test certificate and key.
 */
#include "support/afip/servidorafipprueba.h"

#include "core/basedatos.h"
#include "net/clientehttps.h"

#include <QFile>
#include <QJsonDocument>

#include <stdexcept>

namespace tenvora::prueba {

namespace {

ClienteHttps clienteDePrueba()
{
    return ClienteHttps({CertificadosPrueba::comunes().ca(), {}, 10000});
}

}  // namespace

ServidorAFIPPrueba::ServidorAFIPPrueba()
{
    const CertificadosPrueba &c = CertificadosPrueba::comunes();
    // Only standard error is forwarded, so standard output stays readable for the port
    // announcement.
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proceso.start(QStringLiteral("python3"),
                    {QStringLiteral(TENVORA_SERVIDOR_AFIP), QStringLiteral("--cert"), c.servidorCertificado(),
                     QStringLiteral("--key"), c.servidorClave(), QStringLiteral("--ca"), c.ca()});
    if (!m_proceso.waitForStarted(10000))
        throw std::runtime_error("python3 no arrancó el servidor AFIP de prueba");
    // Waits until a whole line is buffered or a 10-second wait for more output fails; readLine
    // then returns whatever is there.
    while (!m_proceso.canReadLine() && m_proceso.waitForReadyRead(10000)) {
    }
    const QByteArray linea = m_proceso.readLine().trimmed();
    if (!linea.startsWith("PUERTO "))
        throw std::runtime_error("el servidor AFIP de prueba no informó su puerto");
    // Skips the seven characters of the prefix, so PUERTO 43210 gives port 43210.
    m_puerto = linea.mid(7).toInt();
}

ServidorAFIPPrueba::~ServidorAFIPPrueba()
{
    // The process is killed rather than asked to stop, then given up to 5 seconds to end.
    m_proceso.kill();
    m_proceso.waitForFinished(5000);
}

QString ServidorAFIPPrueba::base() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_puerto);
}

void ServidorAFIPPrueba::control(const QJsonObject &cambios) const
{
    const auto r = clienteDePrueba().post(base() + QStringLiteral("/_control"),
                                          QJsonDocument(cambios).toJson(QJsonDocument::Compact),
                                          {{"Content-Type", "application/json"}});
    if (!r.ok())
        throw std::runtime_error("control del servidor AFIP: " + r.error.toStdString());
}

QJsonObject ServidorAFIPPrueba::estado() const
{
    const auto r = clienteDePrueba().get(base() + QStringLiteral("/_estado"));
    if (!r.ok())
        throw std::runtime_error("estado del servidor AFIP: " + r.error.toStdString());
    return QJsonDocument::fromJson(r.cuerpo).object();
}

int ServidorAFIPPrueba::llamadas(const QString &operacion) const
{
    // An operation the server never saw gives 0, because toInt of a missing value is 0.
    return estado().value(QStringLiteral("llamadas")).toObject().value(operacion).toInt();
}

}  // namespace tenvora::prueba

namespace tenvora::prueba {

namespace {
QString leerTexto(const QString &ruta)
{
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}
}  // namespace

qint64 insertarEmisorPrueba(BaseDatos &db, const QString &condicionIVA)
{
    const CertificadosPrueba &c = CertificadosPrueba::comunes();
    // Key and certificate are stored as the text of the test certificate files, and the new row id
    // is returned.
    return db.insertar(
        QStringLiteral("INSERT INTO emisor_comprobante_fe (cuit, razon_social, domicilio, condicion_iva, ingresos_brutos, "
                       "fecha_inicio_actividades, punto_de_venta, punto_de_venta_2, texto_adicional, tipo_comprobante, "
                       "tipo_comprobante_2, clave, certificado) VALUES (:cuit, 'Inmobiliaria Prueba SRL', "
                       "'Av. Corrientes 1234, CABA', :cond, '901-123456-7', '01/03/2015', '1', '2', "
                       "'Matrícula CUCICBA 1234', 'Recibo', 'Factura', :clave, :cert)"),
        {{QStringLiteral(":cuit"), CertificadosPrueba::cuitEmisor()},
         {QStringLiteral(":cond"), condicionIVA},
         {QStringLiteral(":clave"), leerTexto(c.emisorClave())},
         {QStringLiteral(":cert"), leerTexto(c.emisorCertificado())}});
}

}  // namespace tenvora::prueba
