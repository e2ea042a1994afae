#pragma once

#include <QDate>
#include <QString>

#include <functional>

namespace tenvora {

class Avisador;
class ConfiguracionLocal;

// The start-up backup check of the workstation that holds the data: after
// each interval (Misc AlertaBackup / AlertaBackupOnline days, "0" never) it
// either makes the backup automatically or reminds the user, then restarts
// the interval from today.
class RecordatorioBackup {
public:
    // The backup machinery this check drives. A hook left empty is not
    // available: a due automatic local backup then falls back to the reminder,
    // and without portalResponde the online part is skipped.
    struct Ganchos {
        std::function<bool()> backupLocal = {};     // into PathAutoBackup; true when it worked
        std::function<bool()> portalResponde = {};  // the online services can be reached
        std::function<bool()> backupOnline = {};    // true when it worked
        std::function<void(const QString &)> leyenda = {};  // caption while a backup runs; empty restores it
    };

    struct Resultado {
        bool recordatorioLocal = false;
        bool backupLocal = false;
        bool recordatorioOnline = false;
        bool backupOnline = false;
        bool backupOnlineCorrecto = false;
    };

    RecordatorioBackup(const ConfiguracionLocal &config, Avisador &avisador) : m_config(config), m_avisador(avisador) {}

    // backupOnlineForzado: the switch backup_online_forzado is 1.
    Resultado revisar(const QDate &hoy, bool backupOnlineForzado, const Ganchos &ganchos);

    // Whether an interval of dias days counted from ultimaAlerta (yyyymmdd) is
    // over. The local check wants today minus the days strictly after the last
    // reminder, the online check on or after it.
    static bool vencido(const QDate &hoy, int dias, const QString &ultimaAlerta, bool inclusive);

    // ultimoBackup: yyyymmdd of the last backup, empty when none.
    static QString textoRecordatorioLocal(const QString &ultimoBackup);
    static QString textoRecordatorioOnline(const QString &ultimoBackup);
    static inline const QString kLeyendaLocal = QStringLiteral("Realizando Backup Local...");
    static inline const QString kLeyendaOnline = QStringLiteral("Realizando Backup Online...");
    static inline const QString kOnlineCorrecto = QStringLiteral("Proceso finalizado con éxito.");
    static inline const QString kOnlineConErrores = QStringLiteral("Proceso con errores !!");

private:
    const ConfiguracionLocal &m_config;
    Avisador &m_avisador;
};

}  // namespace tenvora
