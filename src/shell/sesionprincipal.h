#pragma once

#include "core/configuracionlocal.h"
#include "core/impuestos.h"
#include "core/moneda.h"
#include "core/opcionessistema.h"
#include "shell/rutasoficina.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace tenvora {

class Avisador;
class TDModule1;

// What the main window keeps for the whole run and computes at start-up,
// without any window: paths, server test, office data, switches, colours,
// tax names, options, and the opening and closing audit rows. TFPrincipal
// owns one and hands it to the screens.
class SesionPrincipal {
public:
    struct Opciones {
        // The file-system type of the office folder; read from the system when unset.
        std::optional<QString> tipoSistemaArchivos;
        // Uniform 0..19 for the occasional ANALYZE of the start-up maintenance.
        std::function<int()> aleatorio0a19;
    };

    SesionPrincipal(TDModule1 &modulo, const QString &carpetaOficina, Avisador &avisador, Opciones opciones = {});

    // The creation steps that need no window, in order: today's date, server
    // test and maintenance, office name, currency, display switches, colours,
    // tax names, receipt layout 1, working folders, system options.
    void iniciar();

    static QString GetAppVersion();  // "1.0.0.0"
    static QString textoApertura(const QString &version, bool servidor, qint64 tamanoBase);
    static QString textoCierre(qint64 tamanoBase);
    void registrarApertura();
    void registrarCierre();

    // On close: the bar-code pictures of the session go.
    void cerrar();

    bool esServidor() const { return m_servidor; }
    const QString &tipoSistemaArchivos() const { return m_tipoSistemaArchivos; }

    // "Deshabilitar Saldos": switches the balances and stores the choice.
    bool alternarSaldos();
    // "Ver Path Conexion".
    QString textoConexion();

    void refrescarOpcionesSistema();
    bool emailsMasivosHabilitado() const { return opcionesSistema.email_masivo_recordatorio_pago == 1; }
    bool indicesHabilitados() const { return opcionesSistema.usa_icl_automatico == 1; }
    void recargarMoneda();
    // Office name, currency, switches, colours, tax names and receipt layout
    // 1 from the settings, as "Configuración" leaves them.
    void recargarAjustes();

    // The ten "Deudores " + name captions of the tax/service reports.
    QStringList titulosDeudoresImpuestos() const;

    // The e-mail templates of ambito "general", in id order.
    struct PlantillaEmail {
        qint64 id = 0;
        QString asunto;
        QString texto;
    };
    std::vector<PlantillaEmail> plantillasEmailGenerales();

    TDModule1 &modulo() { return m_modulo; }
    Avisador &avisador() { return m_avisador; }

    int FechaHoy_Anio = 0;
    int FechaHoy_Mes = 0;
    int FechaHoy_Dia = 0;
    RutasOficina rutas;
    ConfiguracionLocal config;

    QString nombreInmobiliaria;
    QString moneda;
    QString moneda_simbolo;
    bool membreteEspecialInquilino = false;
    bool membreteEspecialInquilinoRecuadro = false;
    bool membreteEspecialPropietario = false;
    bool membreteEspecialPropietarioRecuadro = false;
    bool mostrar_saldos = true;
    bool ir_ultima_liquidacion = false;
    bool ampliar_montos = false;
    bool mostrar_fechas = false;
    bool mostrar_lineaTemporal = false;
    QString mostrar_ultimos_meses;
    QString dias_lineaTemporal;
    int alarmaDiasVencimientoContrato = 0;
    std::array<quint32, kCantidadColoresIni> colores{};
    TConfiguracionT1 configuracionT1;
    TImpuestos impuestos;
    TOpcionesSistema opcionesSistema;

    // Set when start-up is abandoned: the first show and the deferred checks
    // then do nothing.
    bool abortado = false;

private:
    TDModule1 &m_modulo;
    Avisador &m_avisador;
    Opciones m_opciones;
    QString m_tipoSistemaArchivos;
    bool m_servidor = false;
};

}  // namespace tenvora
