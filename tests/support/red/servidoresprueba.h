#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace tenvora::prueba {

// Certificates made once per test program with the openssl tool: a test CA,
// the server's certificate for 127.0.0.1 / localhost signed by it, an
// issuer's AFIP certificate and key for CUIT 20123456786, and a second CA
// that signed nothing (a client trusting only that one must refuse the server).
class CertificadosPrueba {
public:
    static const CertificadosPrueba &comunes();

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

// vsftpd on 127.0.0.1 with explicit TLS required on the control and the data
// connections, the local test user chrooted into a fresh server folder (so
// "/backups/" is raiz()/backups). Started by the constructor, stopped by its
// own process id in the destructor. The test user (kUsuario / kClave) is
// created by scripts/setup-deps.
class ServidorFtpsPrueba {
public:
    static inline const QString kUsuario = QStringLiteral("tenvora-ftp");
    static inline const QString kClave = QStringLiteral("prueba-ftp-local");

    ServidorFtpsPrueba();
    ~ServidorFtpsPrueba();

    QString direccion() const;  // "127.0.0.1:<port>"
    QString raiz() const { return m_raiz; }
    QString ca() const { return CertificadosPrueba::comunes().ca(); }
    // Writes a file (and its folders) under the server folder, owned by the test user.
    void crearArchivo(const QString &ruta, const QByteArray &contenido);
    void crearCarpeta(const QString &ruta);
    QStringList archivosEn(const QString &carpeta) const;  // names of the entries, sorted

private:
    void darAlUsuario(const QString &ruta) const;
    QTemporaryDir m_carpeta;
    QString m_raiz;
    int m_puerto = 0;
    QProcess m_proceso;
};

// An HTTPS server that records the path and query of every GET it receives
// and answers 200, with the test certificate.
class ServidorHttpsPrueba {
public:
    ServidorHttpsPrueba();
    ~ServidorHttpsPrueba();
    QString direccion() const;  // "https://127.0.0.1:<port>"
    QStringList pedidos() const;  // "/path?query", in order

private:
    QTemporaryDir m_carpeta;
    int m_puerto = 0;
    QProcess m_proceso;
};

// A MariaDB server on 127.0.0.1 in a temporary data folder, TLS with the
// test certificates, its general log on, and the database kBase loaded from
// a schema script. The client user (kUsuario / kClave) must use TLS. The
// tests read what the server stores with the mariadb tool as root, over the
// server's socket. Stopped by its own process id in the destructor.
class ServidorMariaDBPrueba {
public:
    static inline const QString kUsuario = QStringLiteral("tenvora");
    static inline const QString kClave = QStringLiteral("clave-portal");
    static inline const QString kBase = QStringLiteral("portal");

    explicit ServidorMariaDBPrueba(const QString &esquema);
    ~ServidorMariaDBPrueba();

    int puerto() const { return m_puerto; }
    // Drops kBase and loads the schema again; empties the general log.
    void recrearBase();
    // Runs statements in kBase as root; the rows as tab-separated lines, NULL as "NULL".
    QStringList sql(const QString &sentencias) const;
    // The statements the server received since the last recrearBase().
    QStringList registroGeneral() const;

private:
    QStringList mariadb(const QStringList &argumentos, const QString &entrada = {}) const;
    QTemporaryDir m_carpeta;
    QString m_esquema;
    int m_puerto = 0;
    QProcess m_proceso;
};

// A free TCP port on 127.0.0.1 at the time of asking.
int PuertoLibre();

// The end of a Python test server's script: serves its `servidor` over TLS
// with cert and key and writes the port it got to archivo_puerto.
extern const char *const kPythonServirTls;

}  // namespace tenvora::prueba
