#pragma once

#include <QDate>
#include <QString>

namespace tenvora {

class BaseDatos;
class ConfiguracionLocal;

// Feature switches and related options, rebuilt on demand.
struct TOpcionesSistema {
    int ReciboT2InquilinoFormato = 1;
    bool existenTareasGlobales = false;
    int usarLogoSistemaEnFE = 0;
    int backup_online_forzado = 0;
    int email_masivo_recordatorio_pago = 0;
    int punitoriosDesdeInicio = 0;
    int usa_icl_automatico = 0;
    int usa_indexacion = 0;
};

// Value of a switch of configuracion_sistema; empty text when missing.
QString ObtenerConfigSistema(BaseDatos &db, const QString &campo);
// The same as an integer; 0 when missing or not a whole number.
int ObtenerConfigSistemaEntero(BaseDatos &db, const QString &campo);

// Some contract task asks to be recalled globally: recordar_global is "1", or
// a date yyyymmdd not after hoy (compared as text).
bool ExistenTareasGlobales(BaseDatos &db, const QDate &hoy);

// Reads the switches, the related ini keys and the global-task test, as
// of today's date.
TOpcionesSistema ObtenerOpcionesSistema(BaseDatos &db, const ConfiguracionLocal &configuracion);

}  // namespace tenvora
