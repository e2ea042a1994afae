#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

typedef void CURL;

namespace tenvora {

// A transfer that failed: the Spanish text to show (never the password).
class ErrorFtps : public std::runtime_error {
public:
    explicit ErrorFtps(const QString &mensaje) : std::runtime_error(mensaje.toStdString()), m_mensaje(mensaje) {}
    QString mensaje() const { return m_mensaje; }

private:
    QString m_mensaje;
};

// One session with an FTP server over explicit TLS: the client asks for TLS
// on the standard port, the server's certificate and host name are verified,
// and the data connections are protected too (PROT P). Passive mode, binary
// transfers. The connection is kept between operations. Remote paths are
// relative to the log-in folder unless they start with "/". Every operation
// raises ErrorFtps with a Spanish text when it fails.
class ClienteFtps {
public:
    struct Ajustes {
        QString servidor;   // host, optionally ":port"
        QString usuario;
        QString clave;
        QString archivoCA;  // extra trusted CA file; empty: the system's only
        int esperaSegundos = 15;
    };
    // Bytes moved so far and the size of the whole file.
    using Progreso = std::function<void(qint64 hechos, qint64 total)>;

    explicit ClienteFtps(Ajustes ajustes);
    ~ClienteFtps();
    ClienteFtps(const ClienteFtps &) = delete;
    ClienteFtps &operator=(const ClienteFtps &) = delete;

    void conectar();  // connects and logs in
    QStringList listar(const QString &carpeta);  // the lines of LIST
    // Raw commands (RNFR, DELE, RMD...) sent in that folder, in order; the
    // first one refused stops the rest.
    void ordenes(const QString &carpeta, const QStringList &ordenes);
    qint64 tamanio(const QString &archivo);
    void subir(const QString &archivoLocal, const QString &remoto, const Progreso &progreso = {});
    // Writes archivoLocal, replacing it.
    void bajar(const QString &remoto, const QString &archivoLocal, const Progreso &progreso = {});

    // How many entries of a listing are not folders (Unix or DOS listings).
    static int contarArchivos(const QStringList &lineasListado);
    // One path component of letters, digits, "-" and "_": what may come from
    // outside and still name a server folder or file.
    static bool esNombreSeguro(const QString &nombre);

private:
    QByteArray direccion(const QString &ruta) const;
    void preparar(const QString &ruta);
    void realizar();

    Ajustes m_ajustes;
    CURL *m_curl;
    char m_detalle[256];  // CURL_ERROR_SIZE
};

}  // namespace tenvora
