/*
 * Decides at start-up whether the local and the online backup intervals are over, and for each one
 * either runs the backup through a caller hook or shows a reminder through Avisador. Dates are
 * compared as yyyyMMdd texts, which sort in the same order as the dates they hold. revisar handles
 * the local part before the online one, and whenever a part acts, it stores today as that part's
 * last alert in ConfiguracionLocal.
 */
#include "shell/recordatoriobackup.h"

#include "core/avisador.h"
#include "core/configuracionlocal.h"
#include "core/fechas.h"

namespace tenvora {

namespace {
QString comoTexto(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}
}  // namespace

bool RecordatorioBackup::vencido(const QDate &hoy, int dias, const QString &ultimaAlerta, bool inclusive)
{
    // Zero or negative days switch the check off completely.
    if (dias <= 0)
        return false;
    // With 7 days the limit is the day one week back: a last alert on that same day counts as due
    // only when inclusive, while any earlier one is always due.
    const QString limite = comoTexto(hoy.addDays(-dias));
    const QString ultima = ultimaAlerta.trimmed();
    // An empty or blank last alert sorts below any date, so the check is due.
    return inclusive ? limite >= ultima : limite > ultima;
}

QString RecordatorioBackup::textoRecordatorioLocal(const QString &ultimoBackup)
{
    QString texto = QStringLiteral("--- Recordatorio de Backup Local ---\r\n"
                                   "Recuerde hacer el resguardo de sus datos para proteger la información\r");
    // The date line is added only when a last backup is known, and FechaDDMMAAAA receives the
    // trimmed yyyymmdd.
    if (!ultimoBackup.trimmed().isEmpty())
        texto += QStringLiteral("\r\rSu último backup local es de la fecha: ") + FechaDDMMAAAA(ultimoBackup.trimmed());
    return texto;
}

QString RecordatorioBackup::textoRecordatorioOnline(const QString &ultimoBackup)
{
    QString texto = QStringLiteral("--- Recordatorio de Backup Online ---\r\n"
                                   "Recuerde hacer el resguardo de sus datos para proteger la información\r\n");
    if (!ultimoBackup.trimmed().isEmpty())
        texto += QStringLiteral("\r\n\r\nSu último backup online es de la fecha: ") +
                 FechaDDMMAAAA(ultimoBackup.trimmed());
    return texto;
}

RecordatorioBackup::Resultado RecordatorioBackup::revisar(const QDate &hoy, bool backupOnlineForzado,
                                                          const Ganchos &ganchos)
{
    Resultado resultado;
    // This is called before any backup key is read below.
    m_config.completarClavesBackup();
    const QString hoyTexto = comoTexto(hoy);
    // Lets each step show or clear the caption without checking for an empty hook.
    const auto leyenda = [&](const QString &texto) {
        if (ganchos.leyenda)
            ganchos.leyenda(texto);
    };

    if (vencido(hoy, m_config.alertaBackup(), m_config.texto(claveini::UltimaAlertaBackup), false)) {
        // Without the AutoBackup switch or a backupLocal hook, the user only gets the reminder;
        // the result of backupLocal is not kept.
        if (m_config.interruptor(Interruptor::AutoBackup) && ganchos.backupLocal) {
            leyenda(kLeyendaLocal);
            ganchos.backupLocal();
            leyenda({});
            resultado.backupLocal = true;
        } else {
            m_avisador.advertir(textoRecordatorioLocal(m_config.texto(claveini::UltimoBackup)));
            resultado.recordatorioLocal = true;
        }
        // Today becomes the last alert whether the backup ran or the reminder was shown.
        m_config.fijarTexto(claveini::UltimaAlertaBackup, hoyTexto);
    }

    // portalResponde is called last, so the services are contacted only when the online interval
    // is over; without that hook the online part, including its last alert, is left untouched.
    if (ganchos.portalResponde &&
        vencido(hoy, m_config.alertaBackupOnline(), m_config.texto(claveini::UltimaAlertaBackupOnline), true) &&
        ganchos.portalResponde()) {
        // backupOnlineForzado makes the backup automatic even when the switch is off.
        const bool automatico = m_config.interruptor(Interruptor::AutoBackupOnline) || backupOnlineForzado;
        if (automatico && ganchos.backupOnline) {
            leyenda(kLeyendaOnline);
            resultado.backupOnlineCorrecto = ganchos.backupOnline();
            leyenda({});
            resultado.backupOnline = true;
        } else {
            m_avisador.advertir(textoRecordatorioOnline(m_config.texto(claveini::UltimoBackupOnline)));
            resultado.recordatorioOnline = true;
        }
        m_config.fijarTexto(claveini::UltimaAlertaBackupOnline, hoyTexto);
    }
    return resultado;
}

}  // namespace tenvora
