#pragma once

#include "backup/respaldo.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace tenvora {

class Avisador;
class ConfiguracionLocal;
class TDModule1;

// "Backup - Resguardo de datos": the dates of the last local and online
// backups and a button for each; the online upload shows "Progreso: n%"
// each second from the transfer's counters.
class TFBackup : public QDialog {
    Q_OBJECT
public:
    using ElegirCarpeta = std::function<std::optional<QString>()>;

    // elegirCarpeta: "Seleccione carpeta"; a folder dialog when not given.
    TFBackup(TDModule1 &modulo, const ConfiguracionLocal &config, const QString &carpetaOficina, Avisador &avisador,
             QWidget *padre = nullptr, ElegirCarpeta elegirCarpeta = {});

    static QString textoFecha(const QString &guardada);  // dd/mm/yyyy, or empty unless 8 characters

    QLabel *labelUltimoLocal;
    QLabel *labelUltimoOnline;
    QLabel *labelEstadoBackup;
    QLabel *LabelEstadoBackupOnline;
    QLabel *LabelProgreso;
    QProgressBar *barraProgreso;
    QPushButton *botonLocal;
    QPushButton *botonOnline;
    QPushButton *botonCerrar;
    QTimer *TimerBackup;

    void realizarLocal();
    void realizarOnline();
    void TimerBackupTimer();

private:
    Respaldo respaldo();

    TDModule1 &m_modulo;
    const ConfiguracionLocal &m_config;
    QString m_carpetaOficina;
    Avisador &m_avisador;
    ElegirCarpeta m_elegirCarpeta;
    bool mostrarProgreso = false;
    qint64 FTPCount = 0;
    qint64 FTPFileSize = 0;
};

}  // namespace tenvora
