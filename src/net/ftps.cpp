#include "net/ftps.h"

#include "net/tlscurl.h"

#include <QFile>
#include <QRegularExpression>
#include <QUrl>

#include <curl/curl.h>

#include <cstdio>
#include <memory>

namespace tenvora {

namespace {

// Progress context for libcurl. total is the known size, or 0 to use libcurl's download total;
// subida chooses which counter is reported.
struct Avance {
    const ClienteFtps::Progreso *progreso;
    qint64 total;
    bool subida;
};

int informarAvance(void *datos, curl_off_t totalBajada, curl_off_t bajado, curl_off_t, curl_off_t subido)
{
    const auto *avance = static_cast<const Avance *>(datos);
    if (*avance->progreso) {
        // Uploads pass the local file size here. Downloads pass 0, so the size the server
        // announced is used, which is 0 while unknown.
        const qint64 total = avance->total > 0 ? avance->total : static_cast<qint64>(totalBajada);
        (*avance->progreso)(static_cast<qint64>(avance->subida ? subido : bajado), total);
    }
    // Returning 0 lets the transfer continue; a nonzero value would make libcurl abort it.
    return 0;
}

size_t agregarTexto(char *datos, size_t tamano, size_t cantidad, void *destino)
{
    static_cast<QByteArray *>(destino)->append(datos, static_cast<qsizetype>(tamano * cantidad));
    return tamano * cantidad;
}

size_t descartar(char *, size_t tamano, size_t cantidad, void *)
{
    return tamano * cantidad;
}

struct CerrarArchivo {
    void operator()(std::FILE *f) const { std::fclose(f); }
};
using Archivo = std::unique_ptr<std::FILE, CerrarArchivo>;

struct ListaOrdenes {
    curl_slist *lista = nullptr;
    ~ListaOrdenes() { curl_slist_free_all(lista); }
};

void iniciarCurl()
{
    // The static initializer runs curl_global_init once; if it failed, every later call throws
    // again rather than retrying.
    static const bool iniciado = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!iniciado)
        throw ErrorFtps(QStringLiteral("No se pudo iniciar la biblioteca de transferencias."));
}

}  // namespace

ClienteFtps::ClienteFtps(Ajustes ajustes) : m_ajustes(std::move(ajustes)), m_curl(nullptr), m_detalle{}
{
    iniciarCurl();
    m_curl = curl_easy_init();
    if (!m_curl)
        throw ErrorFtps(QStringLiteral("No se pudo iniciar la biblioteca de transferencias."));
}

ClienteFtps::~ClienteFtps()
{
    curl_easy_cleanup(m_curl);
}

bool ClienteFtps::esNombreSeguro(const QString &nombre)
{
    // Example: "copia_1" and "a-b" pass, while "", "..", "a/b" and "a b" fail, because one or more
    // allowed characters must fill the whole name.
    static const QRegularExpression permitido(QStringLiteral("^[A-Za-z0-9_-]+$"));
    return permitido.match(nombre).hasMatch();
}

int ClienteFtps::contarArchivos(const QStringList &lineasListado)
{
    int archivos = 0;
    for (const QString &linea : lineasListado) {
        const QString l = linea.trimmed();
        if (l.isEmpty() || l.startsWith(QLatin1String("total "), Qt::CaseInsensitive))
            continue;
        // Unix folder lines start with 'd' and DOS ones contain "<DIR>"; every other line counts
        // as a file. Example: "total 8", "drwxr-xr-x … copias" and "-rw-r--r-- … a.zip" give 1.
        if (l.startsWith(QLatin1Char('d')) || l.contains(QLatin1String("<DIR>"), Qt::CaseInsensitive))
            continue;
        ++archivos;
    }
    return archivos;
}

QByteArray ClienteFtps::direccion(const QString &ruta) const
{
    const QString servidor = m_ajustes.servidor.trimmed();
    // Accepts a host name or IPv4 address made of letters, digits, dots and hyphens, or a
    // bracketed IPv6 address, each with an optional port of up to five digits. Anything else, such
    // as a user part or a path, is refused.
    static const QRegularExpression anfitrion(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$|^\\[[0-9A-Fa-f:.]+\\](:[0-9]{1,5})?$"));
    if (servidor.isEmpty())
        throw ErrorFtps(QStringLiteral("No está configurado el servidor de backup."));
    if (!anfitrion.match(servidor).hasMatch())
        throw ErrorFtps(QStringLiteral("El servidor de backup configurado no es válido: \"%1\".").arg(servidor));
    // "%2F" starts the path at the server's root instead of the log-in folder.
    QByteArray camino = ruta.startsWith(QLatin1Char('/')) ? QByteArray("%2F") : QByteArray();
    const QStringList partes = ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (int i = 0; i < partes.size(); ++i) {
        if (i > 0)
            camino += '/';
        camino += QUrl::toPercentEncoding(partes.at(i));
    }
    if (ruta.endsWith(QLatin1Char('/')) && !partes.isEmpty())
        camino += '/';
    return "ftp://" + servidor.toUtf8() + '/' + camino;
}

void ClienteFtps::preparar(const QString &ruta)
{
    // Resetting clears options left by a previous operation, such as NOBODY, UPLOAD or POSTQUOTE.
    curl_easy_reset(m_curl);
    m_detalle[0] = '\0';
    curl_easy_setopt(m_curl, CURLOPT_URL, direccion(ruta).constData());
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, m_detalle);
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, m_ajustes.usuario.toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, m_ajustes.clave.toUtf8().constData());
    // AUTH TLS first, then PROT P for every data connection; never clear text.
    curl_easy_setopt(m_curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(m_curl, CURLOPT_FTPSSLAUTH, static_cast<long>(CURLFTPAUTH_TLS));
    PrepararTlsVerificado(m_curl, m_ajustes.archivoCA);
    const long espera = m_ajustes.esperaSegundos;
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT, espera);
    curl_easy_setopt(m_curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, espera);
    // A transfer may take long; one that stalls does not.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Example: with the default 15, a transfer below 1 byte per second for 15 seconds is aborted
    // as timed out.
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, espera);
    // CURLOPT_NOSIGNAL stays off: libcurl then keeps a server that drops the
    // connection from ending the program with SIGPIPE.
    // What an operation does not read (the size lines of SIZE) goes nowhere.
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, descartar);
}

void ClienteFtps::realizar()
{
    const CURLcode codigo = curl_easy_perform(m_curl);
    if (codigo != CURLE_OK)
        throw ErrorFtps(TextoErrorCurl(codigo, m_detalle, m_ajustes.servidor.trimmed()));
}

void ClienteFtps::conectar()
{
    preparar(QStringLiteral(""));
    // NOBODY on the log-in folder makes libcurl connect and log in without transferring anything.
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    realizar();
}

QStringList ClienteFtps::listar(const QString &carpeta)
{
    // The trailing slash makes libcurl list the folder instead of fetching a file with that name.
    preparar(carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/'));
    QByteArray texto;
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, agregarTexto);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, &texto);
    realizar();
    return QString::fromUtf8(texto).split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts);
}

void ClienteFtps::ordenes(const QString &carpeta, const QStringList &ordenes)
{
    preparar(carpeta.endsWith(QLatin1Char('/')) ? carpeta : carpeta + QLatin1Char('/'));
    // The list must outlive realizar because libcurl reads it during the operation.
    ListaOrdenes lista;
    for (const QString &orden : ordenes)
        lista.lista = curl_slist_append(lista.lista, orden.toUtf8().constData());
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(m_curl, CURLOPT_POSTQUOTE, lista.lista);
    realizar();
}

qint64 ClienteFtps::tamanio(const QString &archivo)
{
    preparar(archivo);
    // With NOBODY on a file, libcurl asks the server for its size instead of downloading it; the
    // value stays -1 when none is given.
    curl_easy_setopt(m_curl, CURLOPT_NOBODY, 1L);
    realizar();
    curl_off_t tamano = -1;
    curl_easy_getinfo(m_curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &tamano);
    if (tamano < 0)
        throw ErrorFtps(QStringLiteral("El servidor %1 no informó el tamaño de %2.").arg(m_ajustes.servidor.trimmed(), archivo));
    return static_cast<qint64>(tamano);
}

void ClienteFtps::subir(const QString &archivoLocal, const QString &remoto, const Progreso &progreso)
{
    // The local file is opened before any network work, so an unreadable file fails without
    // contacting the server.
    Archivo archivo(std::fopen(QFile::encodeName(archivoLocal).constData(), "rb"));
    if (!archivo)
        throw ErrorFtps(QStringLiteral("No se pudo leer el archivo %1.").arg(archivoLocal));
    const qint64 total = QFile(archivoLocal).size();
    preparar(remoto);
    Avance avance{&progreso, total, true};
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, archivo.get());
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(total));
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD_BUFFERSIZE, 512L * 1024L);
    // Progress must be switched on for informarAvance to be called. avance lives on this frame
    // until realizar returns.
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, informarAvance);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &avance);
    realizar();
}

void ClienteFtps::bajar(const QString &remoto, const QString &archivoLocal, const Progreso &progreso)
{
    Archivo archivo(std::fopen(QFile::encodeName(archivoLocal).constData(), "wb"));
    if (!archivo)
        throw ErrorFtps(QStringLiteral("No se pudo escribir el archivo %1.").arg(archivoLocal));
    preparar(remoto);
    Avance avance{&progreso, 0, false};
    // A null write function makes libcurl fwrite the received data straight into archivo.
    curl_easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_WRITEDATA, archivo.get());
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, informarAvance);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, &avance);
    realizar();
    // fflush pushes the buffered bytes out, so a write failure is reported here; archivo is closed
    // on return or on a throw.
    if (std::fflush(archivo.get()) != 0)
        throw ErrorFtps(QStringLiteral("No se pudo escribir el archivo %1.").arg(archivoLocal));
}

}  // namespace tenvora
