#pragma once

#include "support/red/servidoresprueba.h"

#include <QByteArray>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tenvora::prueba {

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
