#pragma once

#include "net/ftps.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>

namespace tenvora {

class SistemaArchivos;

// The restore of an online backup, as the RecuperaNube window and its
// headless mode run it: with the download code the office received, the two
// files the server holds in backups-auto-descarga/<code>/ are renamed there
// to tenvora-download.db / .ini, downloaded into the office folder, checked
// (sizes against the server's, the database with SQLite's integrity check),
// put in place of tenvora.db / tenvora.ini keeping the former files, removed
// from the server, and the updater is started with "-silent". Every step is
// written to the log in the program's own words.
class RestauracionNube {
public:
    enum class Resultado {
        SinCodigo,             // blank code: nothing was done, not even the log cleared
        Fallida,               // the live files are as they were, or as the log says
        Completa,
        CompletaSinActualizar  // restored, but the updater could not be started
    };

    struct Salida {
        std::function<void(const QString &)> registrar;
        std::function<void()> limpiarRegistro;
        std::function<void(qint64 valor, qint64 maximo)> progreso = {};
    };

    struct Opciones {
        QString carpeta;        // the office folder, where tenvora.db lives
        QString actualizador;   // the TenvoraDBUpdater program
        // Starts a program without waiting for it; the default starts it detached.
        std::function<bool(const QString &programa, const QStringList &argumentos, const QString &carpeta)> iniciar = {};
        SistemaArchivos *archivos = nullptr;  // the real file system when null
        std::function<QDateTime()> ahora = {};  // the clock when empty
    };

    RestauracionNube(ClienteFtps::Ajustes servidor, Opciones opciones, Salida salida);

    Resultado restaurar(const QString &codigo);

    // The backup server as the office's settings name it (the enciphered
    // values of archivoBase's configuracion when the ini and the environment
    // do not give them). The database is closed again before any restore.
    static ClienteFtps::Ajustes ajustesDeLaOficina(const QString &archivoIni, const QString &archivoBase);

    static inline const QString kCarpetaServidor = QStringLiteral("backups-auto-descarga");
    static inline const QString kSeparador = QStringLiteral("------------------------");

private:
    bool descargar(ClienteFtps &ftp, const QString &carpetaServidor);
    bool descargarArchivo(ClienteFtps &ftp, const QString &carpetaServidor, const QString &nombre);
    void borrarDescargas();
    QString ruta(const QString &nombre) const;
    void registrar(const QString &linea) const;

    ClienteFtps::Ajustes m_servidor;
    Opciones m_opciones;
    Salida m_salida;
};

}  // namespace tenvora
