#include "support/red/servidoresprueba.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace tenvora::prueba {

namespace {

// Runs a tool in the given folder and waits up to 60 s. It throws with the tool's stderr on a
// timeout or a non-zero exit. A program that cannot start also throws, because waitForFinished
// then returns false.
void correr(const QString &programa, const QStringList &argumentos, const QString &carpeta)
{
    QProcess p;
    p.setWorkingDirectory(carpeta);
    p.start(programa, argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error(("falló " + programa + " " + argumentos.join(' ') + ": " +
                                  QString::fromLocal8Bit(p.readAllStandardError()))
                                     .toStdString());
}

// Replaces the file's contents. It returns false if the file cannot be opened or fewer bytes are
// written than given.
bool escribir(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(contenido) == contenido.size();
}

// Makes one TCP connect attempt to the loopback port and closes the socket either way. It is used
// as a readiness probe by the polling loops.
bool aceptaConexiones(int puerto)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_port = htons(static_cast<uint16_t>(puerto));
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = ::connect(s, reinterpret_cast<sockaddr *>(&dir), sizeof dir) == 0;
    ::close(s);
    return ok;
}

// Sends terminate, waits 3 s, then kills and waits 3 s more. It does nothing for a process that
// was never started or has already exited.
void detener(QProcess &proceso)
{
    if (proceso.state() == QProcess::NotRunning)
        return;
    proceso.terminate();
    if (!proceso.waitForFinished(3000)) {
        proceso.kill();
        proceso.waitForFinished(3000);
    }
}

// Prefers the system python3 when it is executable, otherwise searches PATH. findExecutable
// returns an empty string when nothing is found.
QString python()
{
    const QString sistema = QStringLiteral("/usr/bin/python3");
    return QFileInfo(sistema).isExecutable() ? sistema : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The first half of the HTTPS recorder; it is run together with kPythonServirTls. Each GET path,
// query included, is appended as a line to the registro file before the 200 "ok" reply.
// log_message is silenced so the server writes nothing to the test's stderr. Binding to port 0
// lets the system choose the port.
const char *const kServidorHttps = R"PY(
import http.server, os, ssl, sys
cert, key, registro, archivo_puerto = sys.argv[1:5]
class Grabador(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        with open(registro, 'a') as f:
            f.write(self.path + '\n')
        self.send_response(200)
        self.send_header('Content-Length', '2')
        self.end_headers()
        self.wfile.write(b'ok')
    def log_message(self, *args):
        pass
servidor = http.server.HTTPServer(('127.0.0.1', 0), Grabador)
)PY";

}  // namespace

// This part is outside the unnamed namespace so other test servers can append it to their own
// scripts. The port is written to a .tmp file and then renamed, so a reader that sees
// archivo_puerto finds the whole number in it.
const char *const kPythonServirTls = R"PY(
contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexto.load_cert_chain(cert, key)
servidor.socket = contexto.wrap_socket(servidor.socket, server_side=True)
with open(archivo_puerto + '.tmp', 'w') as f:
    f.write(str(servidor.server_address[1]))
os.rename(archivo_puerto + '.tmp', archivo_puerto)
servidor.serve_forever()
)PY";

// Binding to port 0 makes the system assign a free port, and getsockname reads it back. The socket
// is closed before returning, so another process may take the port before the caller uses it.
int PuertoLibre()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_port = 0;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t largo = sizeof dir;
    ::bind(s, reinterpret_cast<sockaddr *>(&dir), sizeof dir);
    ::getsockname(s, reinterpret_cast<sockaddr *>(&dir), &largo);
    ::close(s);
    return ntohs(dir.sin_port);
}

const CertificadosPrueba &CertificadosPrueba::comunes()
{
    // A function-local static, so the certificates are built once, on the first call. Its
    // temporary folder lives until the program exits.
    static const CertificadosPrueba certificados;
    return certificados;
}

CertificadosPrueba::CertificadosPrueba()
{
    const QString d = m_carpeta.path();
    const QString openssl = QStringLiteral("openssl");
    // Makes a self-signed certificate with an unencrypted key (-nodes), valid 30 days. It writes
    // <nombre>.key and <nombre>.crt in the folder.
    const auto crearCA = [&](const QString &nombre, const QString &sujeto) {
        correr(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "30", "-subj", sujeto, "-keyout",
                         nombre + ".key", "-out", nombre + ".crt"}, d);
    };
    // Makes a key and request, then signs the request with ca.crt/ca.key, so crearCA("ca") must
    // run first. -CAcreateserial creates the serial file on the first signature; any extra
    // arguments are appended to the signing call.
    const auto firmar = [&](const QString &nombre, const QString &sujeto, const QStringList &extension) {
        correr(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", sujeto, "-keyout", nombre + ".key", "-out",
                         nombre + ".csr"}, d);
        correr(openssl, QStringList{"x509", "-req", "-in", nombre + ".csr", "-CA", "ca.crt", "-CAkey", "ca.key",
                                    "-CAcreateserial", "-days", "30", "-out", nombre + ".crt"} + extension, d);
    };
    crearCA(QStringLiteral("ca"), QStringLiteral("/CN=Tenvora Test CA"));
    // This second CA signs nothing; it only serves as a trust root that must reject the server.
    crearCA(QStringLiteral("otra-ca"), QStringLiteral("/CN=Tenvora Other CA"));
    escribir(d + "/san.ext", "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    firmar(QStringLiteral("srv"), QStringLiteral("/CN=127.0.0.1"), {QStringLiteral("-extfile"), QStringLiteral("san.ext")});
    firmar(QStringLiteral("emisor"), QStringLiteral("/CN=prueba/serialNumber=CUIT ") + cuitEmisor(), {});
}

ServidorFtpsPrueba::ServidorFtpsPrueba()
{
    // The constructor fails early if the account is missing; darAlUsuario relies on this check.
    const passwd *usuario = ::getpwnam(kUsuario.toLocal8Bit().constData());
    if (!usuario)
        throw std::runtime_error("Falta el usuario de prueba tenvora-ftp: ejecute scripts/setup-deps.");
    const CertificadosPrueba &c = CertificadosPrueba::comunes();
    m_raiz = m_carpeta.filePath(QStringLiteral("raiz"));
    QDir().mkpath(m_raiz);
    // The folder is opened for reading and traversal by group and others, so the test user can
    // reach raiz beneath it.
    QFile::setPermissions(m_carpeta.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                                QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    darAlUsuario(m_raiz);
    m_puerto = PuertoLibre();
    // The passive range is derived from the control port. For example, port 40000 gives 280000 %
    // 30000 = 10000, so data ports 30000–30050. The start is always between 20000 and 49999.
    const int pasivo = 20000 + (m_puerto * 7) % 30000;
    const QString conf = m_carpeta.filePath(QStringLiteral("vsftpd.conf"));
    // background=NO keeps vsftpd in the foreground, so m_proceso is the server itself and detener
    // stops it. Both the control and data channels must use TLS, and the user is chrooted into
    // raiz.
    escribir(conf, QStringLiteral("listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
                                  "local_enable=YES\nwrite_enable=YES\npam_service_name=vsftpd\nseccomp_sandbox=NO\n"
                                  "pasv_address=127.0.0.1\npasv_min_port=%2\npasv_max_port=%3\n"
                                  "ssl_enable=YES\nrsa_cert_file=%4\nrsa_private_key_file=%5\n"
                                  "force_local_logins_ssl=YES\nforce_local_data_ssl=YES\nssl_tlsv1=YES\n"
                                  "require_ssl_reuse=NO\nssl_ciphers=HIGH\nchroot_local_user=YES\n"
                                  "allow_writeable_chroot=YES\nlocal_root=%6\nlocal_umask=022\n")
                       .arg(m_puerto)
                       .arg(pasivo)
                       .arg(pasivo + 50)
                       .arg(c.servidorCertificado(), c.servidorClave(), m_raiz)
                       .toUtf8());
    // vsftpd 3.0.3 fails uploads over TLS 1.3: the server alone stops at 1.2.
    const QString openssl = m_carpeta.filePath(QStringLiteral("openssl.cnf"));
    escribir(openssl, "openssl_conf = conf\n[conf]\nssl_conf = ssl\n[ssl]\nsystem_default = tls12\n"
                      "[tls12]\nMaxProtocol = TLSv1.2\n");
    // OPENSSL_CONF is set only in vsftpd's own environment, so the TLS 1.2 cap leaves the test's
    // client untouched.
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("OPENSSL_CONF"), openssl);
    m_proceso.setProcessEnvironment(entorno);
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proceso.start(QStringLiteral("vsftpd"), {conf});
    if (!m_proceso.waitForStarted(5000))
        throw std::runtime_error("No se pudo iniciar vsftpd: ejecute scripts/setup-deps.");
    // Polls for up to about 2 s (100 × 20 ms) and returns either way.
    for (int i = 0; i < 100 && !aceptaConexiones(m_puerto); ++i)
        QThread::msleep(20);
}

ServidorFtpsPrueba::~ServidorFtpsPrueba()
{
    detener(m_proceso);
}

QString ServidorFtpsPrueba::direccion() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_puerto);
}

// The account is looked up again at each call; the constructor has already thrown if it does not
// exist. Any chown failure throws.
void ServidorFtpsPrueba::darAlUsuario(const QString &ruta) const
{
    const passwd *usuario = ::getpwnam(kUsuario.toLocal8Bit().constData());
    if (::chown(QFile::encodeName(ruta).constData(), usuario->pw_uid, usuario->pw_gid) != 0)
        throw std::runtime_error(("No se pudo dar " + ruta + " al usuario de prueba.").toStdString());
}

// Walks the path one component at a time under raiz. For "a/b" it creates raiz/a and then
// raiz/a/b. Only folders it creates are given to the test user; existing ones keep their owner.
void ServidorFtpsPrueba::crearCarpeta(const QString &ruta)
{
    QString actual = m_raiz;
    for (const QString &parte : ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        actual += QLatin1Char('/') + parte;
        if (!QFileInfo(actual).isDir()) {
            QDir().mkdir(actual);
            darAlUsuario(actual);
        }
    }
}

// For a bare name such as "x.txt", the parent path is "." and crearCarpeta only finds raiz/.,
// which already exists.
void ServidorFtpsPrueba::crearArchivo(const QString &ruta, const QByteArray &contenido)
{
    crearCarpeta(QFileInfo(ruta).path());
    const QString archivo = m_raiz + QLatin1Char('/') + ruta;
    escribir(archivo, contenido);
    darAlUsuario(archivo);
}

QStringList ServidorFtpsPrueba::archivosEn(const QString &carpeta) const
{
    // Returns an empty list when the folder does not exist; "." and ".." are left out.
    return QDir(m_raiz + QLatin1Char('/') + carpeta).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

ServidorHttpsPrueba::ServidorHttpsPrueba()
{
    const CertificadosPrueba &c = CertificadosPrueba::comunes();
    const QString puerto = m_carpeta.filePath(QStringLiteral("puerto"));
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The script gets four arguments in order: certificate, key, request log and port file.
    m_proceso.start(python(), {QStringLiteral("-c"), QString::fromUtf8(kServidorHttps) + QString::fromUtf8(kPythonServirTls), c.servidorCertificado(), c.servidorClave(),
                               m_carpeta.filePath(QStringLiteral("pedidos")), puerto});
    if (!m_proceso.waitForStarted(5000))
        throw std::runtime_error("No se pudo iniciar python3: ejecute scripts/setup-deps.");
    // Waits up to about 5 s for the port file. If it never appears, m_puerto stays 0.
    for (int i = 0; i < 250 && !QFile::exists(puerto); ++i)
        QThread::msleep(20);
    QFile f(puerto);
    if (f.open(QIODevice::ReadOnly))
        m_puerto = f.readAll().toInt();
}

ServidorHttpsPrueba::~ServidorHttpsPrueba()
{
    detener(m_proceso);
}

QString ServidorHttpsPrueba::direccion() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_puerto);
}

// The request log exists only after the first GET, so before that the list is empty.
QStringList ServidorHttpsPrueba::pedidos() const
{
    QFile f(m_carpeta.filePath(QStringLiteral("pedidos")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

ServidorMariaDBPrueba::ServidorMariaDBPrueba(const QString &esquema) : m_esquema(esquema)
{
    const CertificadosPrueba &c = CertificadosPrueba::comunes();
    const QString datos = m_carpeta.filePath(QStringLiteral("datos"));
    // Builds a fresh data folder whose root account authenticates through the socket. This is what
    // lets mariadb() log in as root without a password.
    correr(QStringLiteral("mariadb-install-db"),
           {"--no-defaults", "--user=root", "--datadir=" + datos, "--auth-root-authentication-method=socket",
            "--skip-test-db"},
           m_carpeta.path());
    m_puerto = PuertoLibre();
    m_proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_proceso.start(QStringLiteral("mariadbd"),
                    {"--no-defaults", "--user=root", "--datadir=" + datos, "--socket=" + m_carpeta.filePath("sock"),
                     QStringLiteral("--port=%1").arg(m_puerto), "--bind-address=127.0.0.1", "--skip-name-resolve",
                     "--pid-file=" + m_carpeta.filePath("pid"), "--log-error=" + m_carpeta.filePath("error.log"),
                     "--character-set-server=utf8mb4", "--ssl-ca=" + c.ca(), "--ssl-cert=" + c.servidorCertificado(),
                     "--ssl-key=" + c.servidorClave(), "--general-log=1",
                     "--general-log-file=" + m_carpeta.filePath("general.log"), "--innodb-flush-log-at-trx-commit=2",
                     "--skip-log-bin"});
    if (!m_proceso.waitForStarted(5000))
        throw std::runtime_error("No se pudo iniciar mariadbd: ejecute scripts/setup-deps.");
    // Ready in about half a second on an idle machine; much later on a busy one.
    for (int i = 0; i < 1200 && !aceptaConexiones(m_puerto); ++i)
        QThread::msleep(50);
    // The user is created once per server with host '%'. recrearBase only repeats the GRANT,
    // because DROP DATABASE keeps the user but loses its grants on the dropped database.
    mariadb({"-e", QStringLiteral("CREATE USER '%1'@'%' IDENTIFIED BY '%2' REQUIRE SSL").arg(kUsuario, kClave)});
    recrearBase();
}

ServidorMariaDBPrueba::~ServidorMariaDBPrueba()
{
    detener(m_proceso);
}

// Runs the client as root over the server's socket. -N drops column headers, -B gives
// tab-separated rows and --raw turns off escaping. Closing stdin lets the client see the end of
// the input. It throws on a timeout or a non-zero exit, and returns the non-empty output lines.
QStringList ServidorMariaDBPrueba::mariadb(const QStringList &argumentos, const QString &entrada) const
{
    QProcess p;
    p.start(QStringLiteral("mariadb"),
            QStringList{"--no-defaults", "--socket=" + m_carpeta.filePath("sock"), "-uroot", "-N", "-B", "--raw"} +
                argumentos);
    p.waitForStarted(5000);
    p.write(entrada.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        throw std::runtime_error(("falló mariadb: " + QString::fromLocal8Bit(p.readAllStandardError())).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The schema file is opened before anything is dropped, so a missing file throws with the old
// database intact.
void ServidorMariaDBPrueba::recrearBase()
{
    QFile esquema(m_esquema);
    if (!esquema.open(QIODevice::ReadOnly))
        throw std::runtime_error(("No se pudo leer " + m_esquema).toStdString());
    mariadb({"-e", QStringLiteral("DROP DATABASE IF EXISTS %1; CREATE DATABASE %1 CHARACTER SET utf8mb4; "
                                  "GRANT ALL ON %1.* TO '%2'@'%';").arg(kBase, kUsuario)});
    // The schema script is fed through stdin with kBase as the default database.
    mariadb({kBase}, QString::fromUtf8(esquema.readAll()));
    // Logging is switched off while the file is truncated and then on again. This way the log
    // holds only statements sent after this point, and the drop, grant and schema load are not in
    // it.
    mariadb({"-e", "SET GLOBAL general_log = 0"});
    QFile(m_carpeta.filePath("general.log")).resize(0);
    mariadb({"-e", "SET GLOBAL general_log = 1"});
}

QStringList ServidorMariaDBPrueba::sql(const QString &sentencias) const
{
    return mariadb({kBase, "-e", sentencias});
}

// Returns every non-empty line of the log file as the server wrote it, or an empty list if the
// file cannot be opened.
QStringList ServidorMariaDBPrueba::registroGeneral() const
{
    QFile f(m_carpeta.filePath("general.log"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace tenvora::prueba
