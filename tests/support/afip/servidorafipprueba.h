#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tenvora::prueba {

// Certificates made for one test program: a test CA, the server's
// certificate for 127.0.0.1 signed by it, an issuer's AFIP certificate and
// key for CUIT 20123456786, and a second CA that signed nothing (a client
// trusting only that one must refuse the server).
class CertificadosPrueba {
public:
    static const CertificadosPrueba &comunes();  // made once per process

    QString ca() const { return ruta("ca.crt"); }
    QString otraCA() const { return ruta("otra-ca.crt"); }
    QString servidorCertificado() const { return ruta("srv.crt"); }
    QString servidorClave() const { return ruta("srv.key"); }
    QString emisorCertificado() const { return ruta("emisor.crt"); }
    QString emisorClave() const { return ruta("emisor.key"); }
    static QString cuitEmisor() { return QStringLiteral("20123456786"); }

private:
    CertificadosPrueba();
    QString ruta(const char *nombre) const { return m_carpeta.filePath(QString::fromLatin1(nombre)); }
    QTemporaryDir m_carpeta;
};

// The fake AFIP services (servidorafip.py) on 127.0.0.1 and a free port,
// started by the test and stopped, by its own process, when it ends.
class ServidorAFIPPrueba {
public:
    ServidorAFIPPrueba();
    ~ServidorAFIPPrueba();

    QString base() const;  // https://127.0.0.1:<port>
    QString urlWSAA() const { return base() + QStringLiteral("/ws/services/LoginCms"); }
    QString urlWSFEv1() const { return base() + QStringLiteral("/wsfev1/service.asmx"); }
    QString urlPadron() const { return base() + QStringLiteral("/sr-padron/webservices/personaServiceA4"); }

    // Switches of the server (see servidorafip.py) and what it counted.
    void control(const QJsonObject &cambios) const;
    QJsonObject estado() const;
    int llamadas(const QString &operacion) const;

private:
    QProcess m_proceso;
    int m_puerto = 0;
};

}  // namespace tenvora::prueba

namespace tenvora {
class BaseDatos;
}

namespace tenvora::prueba {

// The issuer row of CUIT 20123456786 (Responsable Inscripto, points of sale
// 1 "Recibo" and 2 "Factura") with the test certificate and key; its id.
qint64 insertarEmisorPrueba(BaseDatos &db, const QString &condicionIVA = QStringLiteral("Responsable Inscripto"));

}  // namespace tenvora::prueba
