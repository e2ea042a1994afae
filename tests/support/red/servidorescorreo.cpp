/*
 * Runs two throw-away mail servers as python3 child processes, each fed an inline script, and
 * reads back what they received from files in a temporary folder. Each script stores every request
 * or message as numbered files, which pedidos() and recibidos() list in name order. A test steers
 * the HTTPS mailer's replies by writing files that its script rereads on each POST. Constructors
 * block until the script leaves a marker file, and destructors stop the process before the folder
 * is removed.
 */
#include "support/red/servidorescorreo.h"

#include "support/red/servidoresprueba.h"

#include <QDir>
#include <QFile>
#include <QThread>


#include <stdexcept>

namespace tenvora::prueba {

namespace {

// The arguments are cert, key, request folder and port-file path, and the constructor appends
// kPythonServirTls to this text. Each POST is numbered from the count of .cuerpo files already
// present, so the first gives pedido-001.ruta and pedido-001.cuerpo. A respuesta file replaces the
// default page, and an espera file holds a pause in milliseconds before the reply.
const char *const kServidorMailer = R"PY(
import http.server, os, ssl, sys, time
cert, key, carpeta, archivo_puerto = sys.argv[1:5]
class Mailer(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        cuerpo = self.rfile.read(int(self.headers.get('Content-Length', 0)))
        n = len([a for a in os.listdir(carpeta) if a.endswith('.cuerpo')]) + 1
        base = os.path.join(carpeta, 'pedido-%03d' % n)
        with open(base + '.ruta', 'w') as f:
            f.write(self.path)
        with open(base + '.cuerpo', 'wb') as f:
            f.write(cuerpo)
        respuesta, espera = b'<html><body><p>Envio - OK</p></body></html>', 0
        if os.path.exists(os.path.join(carpeta, 'respuesta')):
            with open(os.path.join(carpeta, 'respuesta'), 'rb') as f:
                respuesta = f.read()
        if os.path.exists(os.path.join(carpeta, 'espera')):
            with open(os.path.join(carpeta, 'espera')) as f:
                espera = int(f.read())
        time.sleep(espera / 1000.0)
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(respuesta)))
        self.end_headers()
        self.wfile.write(respuesta)
    def log_message(self, *args):
        pass
servidor = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Mailer)
)PY";

// The arguments are cert, key, folder, port, mode, user and password. Each accepted message gives
// mensaje-NNN.sobre, holding the sender, then tls or claro, then one recipient per line, and
// mensaje-NNN.eml with the raw content. The listo file is written only after the controller has
// started, and the endless sleep keeps the process alive until detener ends it.
const char *const kServidorSmtp = R"PY(
import os, ssl, sys, time
from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword
cert, key, carpeta, puerto, modo, usuario, clave = sys.argv[1:8]
contexto = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
contexto.load_cert_chain(cert, key)
class Guardar:
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.startswith('rechazar'):
            return '550 5.1.1 Destinatario inexistente'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        n = len([a for a in os.listdir(carpeta) if a.endswith('.eml')]) + 1
        base = os.path.join(carpeta, 'mensaje-%03d' % n)
        with open(base + '.sobre', 'w') as f:
            cifrado = session.ssl is not None or server.transport.get_extra_info('ssl_object') is not None
            f.write('\n'.join([envelope.mail_from, 'tls' if cifrado else 'claro'] + envelope.rcpt_tos) + '\n')
        with open(base + '.eml', 'wb') as f:
            f.write(envelope.original_content)
        return '250 Message accepted'
def autenticar(server, session, envelope, mechanism, datos):
    ok = isinstance(datos, LoginPassword) and datos.login.decode() == usuario and datos.password.decode() == clave
    return AuthResult(success=ok, handled=False)
parametros = dict(hostname='127.0.0.1', port=int(puerto), authenticator=autenticar, auth_required=True)
if modo == 'smtps':
    # The whole session is under TLS: logins need no STARTTLS.
    controlador = Controller(Guardar(), ssl_context=contexto, auth_require_tls=False, **parametros)
else:
    controlador = Controller(Guardar(), tls_context=contexto, require_starttls=True, **parametros)
controlador.start()
with open(os.path.join(carpeta, 'listo'), 'w') as f:
    f.write('1')
while True:
    time.sleep(3600)
)PY";

// A missing or unreadable file reads as empty bytes, so a field whose file is gone comes back
// empty.
QByteArray leer(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    // A short write also throws, so a test never runs against a half-written reply file.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(contenido) != contenido.size())
        throw std::runtime_error(("No se pudo escribir " + ruta).toStdString());
}

void esperarArchivo(const QString &ruta)
{
    // The file is polled every 20 ms up to 500 times, about 10 s in all, before giving up.
    for (int i = 0; i < 500 && !QFile::exists(ruta); ++i)
        QThread::msleep(20);
    if (!QFile::exists(ruta))
        throw std::runtime_error("El servidor de prueba no arrancó: ejecute scripts/setup-deps.");
}

void detener(QProcess &proceso)
{
    if (proceso.state() == QProcess::NotRunning)
        return;
    // terminate only sends a request to stop. If the process has not finished after 3 s it is
    // killed and waited on for another 3 s.
    proceso.terminate();
    if (!proceso.waitForFinished(3000)) {
        proceso.kill();
        proceso.waitForFinished(3000);
    }
}

void iniciar(QProcess &proceso, const QString &guion, const QStringList &argumentos)
{
    // Only stdout stays with QProcess, so the script's errors, such as a missing module, reach the
    // test's own stderr.
    proceso.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian's interpreter, where the packages of scripts/setup-deps are.
    proceso.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), guion} + argumentos);
    // This only confirms that the interpreter launched. Whether the server is ready is checked
    // separately through its marker file.
    if (!proceso.waitForStarted(5000))
        throw std::runtime_error("No se pudo iniciar python3: ejecute scripts/setup-deps.");
}

}  // namespace

ServidorMailerPrueba::ServidorMailerPrueba()
{
    const CertificadosPrueba &c = CertificadosPrueba::comunes();
    // The folder must exist before the first POST, since the script lists it to number each
    // request.
    QDir().mkpath(m_carpeta.filePath(QStringLiteral("pedidos")));
    // The script is given this path, and the port is read from it once the file appears, so the
    // port is known only after esperarArchivo returns.
    const QString puerto = m_carpeta.filePath(QStringLiteral("puerto"));
    iniciar(m_proceso, QString::fromUtf8(kServidorMailer) + QString::fromUtf8(kPythonServirTls),
            {c.servidorCertificado(), c.servidorClave(), m_carpeta.filePath(QStringLiteral("pedidos")), puerto});
    esperarArchivo(puerto);
    m_puerto = leer(puerto).toInt();
}

ServidorMailerPrueba::~ServidorMailerPrueba()
{
    // The process is stopped in the body, so it ends before m_carpeta, destroyed afterwards,
    // deletes the folder it writes into.
    detener(m_proceso);
}

QString ServidorMailerPrueba::direccion() const
{
    return QStringLiteral("https://127.0.0.1:%1").arg(m_puerto);
}

QString ServidorMailerPrueba::ca() const
{
    return CertificadosPrueba::comunes().ca();
}

void ServidorMailerPrueba::responder(const QByteArray &pagina, int esperaMs)
{
    // Both files are reread on each POST, so the new page and pause apply from the next request
    // on; a pause of 0 replies at once.
    escribir(m_carpeta.filePath(QStringLiteral("pedidos/respuesta")), pagina);
    escribir(m_carpeta.filePath(QStringLiteral("pedidos/espera")), QByteArray::number(esperaMs));
}

std::vector<ServidorMailerPrueba::Pedido> ServidorMailerPrueba::pedidos() const
{
    std::vector<Pedido> lista;
    const QDir carpeta(m_carpeta.filePath(QStringLiteral("pedidos")));
    for (const QString &archivo : carpeta.entryList({QStringLiteral("*.cuerpo")}, QDir::Files, QDir::Name)) {
        // chopped(7) strips .cuerpo, so pedido-002.cuerpo gives pedido-002, whose .ruta is read
        // beside it. The script writes .ruta before .cuerpo, so every listed body already has its
        // path.
        const QString base = carpeta.filePath(archivo.chopped(7));
        lista.push_back({QString::fromUtf8(leer(base + QStringLiteral(".ruta"))), leer(base + QStringLiteral(".cuerpo"))});
    }
    return lista;
}

ServidorSmtpPrueba::ServidorSmtpPrueba(Modo modo) : m_modo(modo)
{
    const CertificadosPrueba &c = CertificadosPrueba::comunes();
    // Unlike the mailer, the SMTP port is chosen here and handed to the script, which listens on
    // it.
    m_puerto = PuertoLibre();
    iniciar(m_proceso, QString::fromUtf8(kServidorSmtp),
            {c.servidorCertificado(), c.servidorClave(), m_carpeta.path(), QString::number(m_puerto),
             modo == Modo::TlsImplicito ? QStringLiteral("smtps") : QStringLiteral("smtp"), kUsuario, kClave});
    esperarArchivo(m_carpeta.filePath(QStringLiteral("listo")));
}

ServidorSmtpPrueba::~ServidorSmtpPrueba()
{
    // The process is stopped here, before m_carpeta removes the folder that holds its received
    // messages.
    detener(m_proceso);
}

QString ServidorSmtpPrueba::url() const
{
    // The scheme follows the mode, just as the mode argument given to the script does.
    return QStringLiteral("%1://127.0.0.1:%2")
        .arg(m_modo == Modo::TlsImplicito ? QStringLiteral("smtps") : QStringLiteral("smtp"))
        .arg(m_puerto);
}

QString ServidorSmtpPrueba::ca() const
{
    return CertificadosPrueba::comunes().ca();
}

std::vector<ServidorSmtpPrueba::Recibido> ServidorSmtpPrueba::recibidos() const
{
    std::vector<Recibido> lista;
    const QDir carpeta(m_carpeta.path());
    for (const QString &archivo : carpeta.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        // chopped(4) strips .eml. The script writes .sobre before .eml, so a listed message
        // already has its envelope.
        const QString base = carpeta.filePath(archivo.chopped(4));
        // Empty lines are skipped. For lines a@x, tls, b@y and c@y, the result has sender a@x,
        // cifrado true and recipients b@y and c@y.
        const QStringList sobre = QString::fromUtf8(leer(base + QStringLiteral(".sobre"))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        Recibido r;
        r.remitente = sobre.value(0);
        r.cifrado = sobre.value(1) == QLatin1String("tls");
        r.destinatarios = sobre.mid(2);
        r.mensaje = leer(base + QStringLiteral(".eml"));
        lista.push_back(r);
    }
    return lista;
}

}  // namespace tenvora::prueba
