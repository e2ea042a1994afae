/*
 * Holds the state of one main-window session: the office paths, the local configuration and the
 * settings copied from it and from the database. iniciar must run first: it fixes today's date,
 * works out whether the office folder sits on a file system DiscoOficina treats as a server, runs
 * the start-up maintenance there, loads the settings and creates the working folders. After that,
 * registrarApertura and registrarCierre write the history, cerrar clears the session's bar-code
 * pictures, and the maintenance texts and e-mail templates are read on demand through TDModule1.
 */
#include "shell/sesionprincipal.h"

#include "core/avisador.h"
#include "core/dmodule1.h"
#include "core/reloj.h"
#include "shell/discooficina.h"
#include "shell/mantenimientooculto.h"

#include <QRandomGenerator>

#ifndef TENVORA_VERSION
// Used when the build does not define TENVORA_VERSION.
#define TENVORA_VERSION "0.0.0.0"
#endif

namespace tenvora {

// config is opened on rutas.path_ini, so rutas must be declared before config for that value to be
// already built.
SesionPrincipal::SesionPrincipal(TDModule1 &modulo, const QString &carpetaOficina, Avisador &avisador,
                                 Opciones opciones)
    : rutas(carpetaOficina),
      config(rutas.path_ini),
      m_modulo(modulo),
      m_avisador(avisador),
      m_opciones(std::move(opciones))
{
    // A caller may inject the random source; otherwise it draws uniformly from 0 to 19 inclusive.
    if (!m_opciones.aleatorio0a19)
        m_opciones.aleatorio0a19 = [] { return static_cast<int>(QRandomGenerator::global()->bounded(20)); };
}

QString SesionPrincipal::GetAppVersion()
{
    return QStringLiteral(TENVORA_VERSION);
}

QString SesionPrincipal::textoApertura(const QString &version, bool servidor, qint64 tamanoBase)
{
    return QStringLiteral("Apertura sistema: %1 - Serv: %2 - DB: %3")
        .arg(version, servidor ? QStringLiteral("-1") : QStringLiteral("0"), QString::number(tamanoBase));
}

QString SesionPrincipal::textoCierre(qint64 tamanoBase)
{
    return QStringLiteral("Cierre sistema - DB: ") + QString::number(tamanoBase);
}

void SesionPrincipal::iniciar()
{
    // Resets abortado at each start; nothing in this method sets it.
    abortado = false;
    const QDate hoy = Reloj::hoy();
    FechaHoy_Anio = hoy.year();
    FechaHoy_Mes = hoy.month();
    FechaHoy_Dia = hoy.day();

    // A type given in Opciones replaces probing the disk, and the server flag is derived from
    // whichever type ends up being used.
    m_tipoSistemaArchivos = m_opciones.tipoSistemaArchivos.value_or(DiscoOficina::tipoSistemaArchivos(rutas.path_tenvora));
    m_servidor = DiscoOficina::esServidor(m_tipoSistemaArchivos);
    if (m_servidor) {
        // This runs only on a server disk, and an SQL error is reported while start-up goes on.
        try {
            m_modulo.mantenimientoInicio(m_opciones.aleatorio0a19);
        } catch (const ErrorSql &e) {
            // The program can still work; the office should know the file needs care.
            m_avisador.error(e.mensaje());
        }
    }

    // Settings are loaded before the folders are created and before the system options, which read
    // config and the database.
    recargarAjustes();

    // The year folder uses the date fixed above, and its false result is not checked.
    rutas.crearCarpetasTrabajo(FechaHoy_Anio);
    refrescarOpcionesSistema();
}

void SesionPrincipal::recargarAjustes()
{
    nombreInmobiliaria = config.texto(claveini::NombreEmpresa);
    recargarMoneda();

    membreteEspecialInquilino = config.interruptor(Interruptor::UsarMembreteInquilino);
    membreteEspecialInquilinoRecuadro = config.interruptor(Interruptor::UsarMembreteInquilinoRecuadro);
    membreteEspecialPropietario = config.interruptor(Interruptor::UsarMembretePropietario);
    membreteEspecialPropietarioRecuadro = config.interruptor(Interruptor::UsarMembretePropietarioRecuadro);
    mostrar_saldos = config.interruptor(Interruptor::MostrarSaldos);
    ir_ultima_liquidacion = config.interruptor(Interruptor::IrUltimaLiquidacion);
    ampliar_montos = config.interruptor(Interruptor::AmpliarMontos);
    mostrar_fechas = config.interruptor(Interruptor::MostrarFechas);
    mostrar_lineaTemporal = config.interruptor(Interruptor::MostrarLineaTemporal);
    mostrar_ultimos_meses = config.texto(claveini::MostrarUltimosMeses);
    dias_lineaTemporal = config.texto(claveini::DiasLineaTemporal);
    alarmaDiasVencimientoContrato = config.alarmaDiasVencimientoContrato();

    // Fills colores by position, one entry per ColorIni value from 0 to kCantidadColoresIni - 1;
    // at() throws if colores is shorter than that.
    for (int i = 0; i < kCantidadColoresIni; ++i)
        colores.at(static_cast<std::size_t>(i)) = config.color(static_cast<ColorIni>(i));

    // Tax names and currency come from the database and the rest from the ini, so a reload picks
    // up changes in both.
    impuestos = CompletarNombresImpuestos(m_modulo.db());
    configuracionT1 = config.configuracionT1();
}

void SesionPrincipal::recargarMoneda()
{
    const TMoneda oficina = ObtenerMonedaOficina(m_modulo.db());
    moneda = oficina.nombre;
    moneda_simbolo = oficina.simbolo;
}

void SesionPrincipal::refrescarOpcionesSistema()
{
    opcionesSistema = ObtenerOpcionesSistema(m_modulo.db(), config);
}

void SesionPrincipal::registrarApertura()
{
    m_modulo.NuevaAccionHistorial(textoApertura(GetAppVersion(), m_servidor, rutas.tamanoBase()), 0, 0);
}

void SesionPrincipal::registrarCierre()
{
    m_modulo.NuevaAccionHistorial(textoCierre(rutas.tamanoBase()), 0, 0);
}

void SesionPrincipal::cerrar()
{
    rutas.borrarCodigosBarra();
}

bool SesionPrincipal::alternarSaldos()
{
    mostrar_saldos = !mostrar_saldos;
    // The new state is saved at once and returned so the caller can report it.
    config.fijarInterruptor(Interruptor::MostrarSaldos, mostrar_saldos);
    return mostrar_saldos;
}

QString SesionPrincipal::textoConexion()
{
    MantenimientoOculto::DatosConexion datos;
    datos.sistemaOperativo = TDModule1::GetWindowsVersion();
    // Uses the file-system type stored by iniciar, so this expects iniciar to have run.
    datos.tipoDisco = DiscoOficina::descripcion(DiscoOficina::clasificar(m_tipoSistemaArchivos));
    datos.path_tenvora = rutas.path_tenvora;
    datos.path_base = rutas.path_base;
    datos.path_logo = rutas.path_logo;
    datos.numeroRecibo = MantenimientoOculto::proximoNumeroRecibo(m_modulo);
    datos.versionSQLite = m_modulo.SQLiteServerVersion();
    return MantenimientoOculto::textoConexion(datos);
}

QStringList SesionPrincipal::titulosDeudoresImpuestos() const
{
    QStringList titulos;
    // Builds one title per tax slot from 1 to TImpuestos::kCantidad, each being "Deudores "
    // followed by that tax's name.
    for (int n = 1; n <= TImpuestos::kCantidad; ++n)
        titulos << QStringLiteral("Deudores ") + impuestos.impuesto(n);
    return titulos;
}

std::vector<SesionPrincipal::PlantillaEmail> SesionPrincipal::plantillasEmailGenerales()
{
    // Returns only templates whose ambito is general in any letter case, in id order.
    const Filas filas = m_modulo.db().consultar(
        QStringLiteral("SELECT id, asunto, texto FROM emails WHERE LOWER(ambito) = 'general' ORDER BY id"));
    std::vector<PlantillaEmail> plantillas;
    for (int i = 0; i < filas.cantidad(); ++i)
        plantillas.push_back({filas.valor(i, QStringLiteral("id")).toLongLong(),
                              filas.valor(i, QStringLiteral("asunto")).toString(),
                              filas.valor(i, QStringLiteral("texto")).toString()});
    return plantillas;
}

}  // namespace tenvora
