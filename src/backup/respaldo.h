#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class TDModule1;

// Local and online backups of the office, as the backup screen, the
// start-up check and tenvora-cli make them.
//
// A local backup writes a consistent copy of the open database (SQLite's
// online backup, never a byte copy of a file in use) and a copy of
// tenvora.ini into a folder, as tenvora_<yyyymmdd>.db / .ini.
//
// An online backup builds tenvora_<yyyymmdd>.db.zip in the office folder
// (the database copy, tenvora.ini, the workbooks under planillas/ and,
// optionally, up to 500 recent receipt PDFs), uploads it over FTP with
// explicit TLS to /backups/<code>_<yyyymmdd>_<hhmmss>.db.zip, tells the web
// portal, and deletes the archive whatever the outcome.
class Respaldo {
public:
    struct Ganchos {
        // "Seleccione carpeta" for a local backup without a folder; nothing when cancelled.
        std::function<std::optional<QString>()> elegirCarpeta = {};
        std::function<void(bool)> habilitarCerrar = {};   // off while a local backup runs
        std::function<void(const QString &)> estadoOnline = {};
        // FTPCount / FTPFileSize: bytes sent and the archive's size.
        std::function<void(qint64 enviados, qint64 total)> progreso = {};
    };

    struct ResultadoLocal {
        bool hecho = false;
        QString base;  // the files written
        QString ini;
    };
    struct ResultadoOnline {
        bool subido = false;
        QString archivo;  // the name on the server
        int entradas = 0;
    };

    Respaldo(TDModule1 &modulo, const ConfiguracionLocal &config, const QString &carpetaOficina, Avisador &avisador,
             Ganchos ganchos);

    // destino empty: the folder is asked for (elegirCarpeta); a completed
    // backup then says so. With a folder nothing is said on success.
    ResultadoLocal HacerBackup(const QString &destino);
    // incluirRecibos: the Backup-IncluirRecibosEmitidos setting when not given.
    ResultadoOnline HacerBackupOnline(std::optional<bool> incluirRecibos = std::nullopt);
    // Whether the backup server takes our log-in now (the start-up check asks
    // before an automatic online backup).
    bool servidorResponde();
    // Builds the archive; the number of entries, 0 after an error (already shown).
    int AgregarArchivosAlZIP(const QString &archivoZip, bool incluirRecibos);

    // The receipt PDFs an archive takes: files of the receipts folder and its
    // sub-folders modified strictly after desde, in path order, at most 500.
    static QStringList recibosRecientes(const QString &carpetaRecibos, const QDateTime &desde);
    // Start of that window: the last online backup (yyyymmdd), else today
    // minus 30 days, at 01:01:01.
    static QDateTime inicioVentanaRecibos(const QString &ultimoBackupOnline, const QDate &hoy);
    // round(enviados * 100 / total); nothing while either is 0.
    static std::optional<int> porcentaje(qint64 enviados, qint64 total);
    static QString textoProgreso(qint64 enviados, qint64 total);  // "Progreso: n%", or empty

    static constexpr int kMaximoRecibos = 500;
    static inline const QString kEstadoIniciando = QStringLiteral("Iniciando Backup Online / Espere...");
    static inline const QString kEstadoRealizando = QStringLiteral("Realizando Backup Online / Espere...");
    static inline const QString kEstadoError = QStringLiteral("Error durante el backup.");
    static inline const QString kCompleto = QStringLiteral("Backup Online / Completo");
    static inline const QString kFallido = QStringLiteral("Backup Online / Fallido");

private:
    bool copiarArchivos(const QString &base, const QString &ini);
    void estado(const QString &texto) const;
    QString rutaOficina(const QString &nombre) const;

    TDModule1 &m_modulo;
    const ConfiguracionLocal &m_config;
    QString m_carpeta;
    Avisador &m_avisador;
    Ganchos m_ganchos;
};

}  // namespace tenvora
