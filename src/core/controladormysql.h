#pragma once

#include <QSqlDriver>
#include <QString>

struct st_mysql;

namespace tenvora {

// How the connection to a MySQL/MariaDB server is secured. With TLS the
// server's certificate must chain to archivoCA (the system's CAs when empty)
// and name the host connected to; a server that cannot speak TLS is refused.
// Without TLS nothing is encrypted: only when a setting asks for it.
struct SeguridadMySQL {
    bool tls = true;
    QString archivoCA;
};

// A Qt SQL driver over MariaDB Connector/C, so BaseDatos talks to the portal's
// server as it talks to SQLite. It exists because Qt's own driver cannot ask
// the client library to check the server certificate's name. Every statement
// is a server-side prepared statement with its values bound (positional
// placeholders; Qt turns ":nombre" into them); rows are read whole.
class ControladorMySQL : public QSqlDriver {
public:
    explicit ControladorMySQL(SeguridadMySQL seguridad);
    ~ControladorMySQL() override;

    bool hasFeature(DriverFeature f) const override;
    bool open(const QString &db, const QString &user, const QString &password, const QString &host, int port,
              const QString &connOpts) override;
    void close() override;
    QSqlResult *createResult() const override;
    QString escapeIdentifier(const QString &identifier, IdentifierType type) const override;

    st_mysql *conexion() const { return m_mysql; }

private:
    SeguridadMySQL m_seguridad;
    st_mysql *m_mysql = nullptr;
};

}  // namespace tenvora
