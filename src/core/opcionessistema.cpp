/*
 * Reads the system switches from configuracion_sistema and the related ini keys from
 * ConfiguracionLocal, and gathers them in one TOpcionesSistema. The global-task test reuses
 * recordatorio::CondicionVencido, so it applies the same due rule that recordatorio::Vencido
 * applies to a single code.
 */
#include "core/opcionessistema.h"

#include "core/basedatos.h"
#include "core/configuracionlocal.h"
#include "core/recordatorio.h"
#include "core/reloj.h"

namespace tenvora {

QString ObtenerConfigSistema(BaseDatos &db, const QString &campo)
{
    return db.valor(QStringLiteral("SELECT valor FROM configuracion_sistema WHERE campo = :campo"),
                    {{QStringLiteral(":campo"), campo}})
        .toString();
}

int ObtenerConfigSistemaEntero(BaseDatos &db, const QString &campo)
{
    // toInt gives 0 for a text that is not a whole number; surrounding blanks are trimmed first.
    return ObtenerConfigSistema(db, campo).trimmed().toInt();
}

bool ExistenTareasGlobales(BaseDatos &db, const QDate &hoy)
{
    // The condition is built on recordar_global and :hoy is bound as yyyyMMdd text; the value is
    // checked with isValid, so any matching row makes the answer true.
    return db.valor(QStringLiteral("SELECT 1 FROM tareas_contrato WHERE ") +
                        recordatorio::CondicionVencido(QStringLiteral("recordar_global")) + QStringLiteral(" LIMIT 1"),
                    {{QStringLiteral(":hoy"), hoy.toString(QStringLiteral("yyyyMMdd"))}})
        .isValid();
}

TOpcionesSistema ObtenerOpcionesSistema(BaseDatos &db, const ConfiguracionLocal &configuracion)
{
    TOpcionesSistema o;
    o.ReciboT2InquilinoFormato = configuracion.formatoInquilinoReciboC();
    // Reloj::hoy is used so that a date fixed by TENVORA_HOY or --hoy also decides which tasks are
    // due.
    o.existenTareasGlobales = ExistenTareasGlobales(db, Reloj::hoy());
    o.usarLogoSistemaEnFE = configuracion.entero(claveini::UsarLogoSistemaEnFE);
    o.backup_online_forzado = ObtenerConfigSistemaEntero(db, QStringLiteral("backup_online_forzado"));
    o.email_masivo_recordatorio_pago = ObtenerConfigSistemaEntero(db, QStringLiteral("email_masivo_recordatorio_pago"));
    o.punitoriosDesdeInicio = configuracion.entero(claveini::PunitoriosDesdeInicio);
    o.usa_icl_automatico = ObtenerConfigSistemaEntero(db, QStringLiteral("usa_icl_automatico"));
    o.usa_indexacion = ObtenerConfigSistemaEntero(db, QStringLiteral("usa_indexacion"));
    return o;
}

}  // namespace tenvora
