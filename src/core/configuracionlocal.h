#pragma once

#include "core/archivoini.h"

#include <QString>
#include <QStringList>

#include <array>

namespace tenvora {

// One key of tenvora.ini.
struct ClaveIni {
    const char *seccion;
    const char *clave;
};

// The keys of tenvora.ini. Keys with a rule of their own (colours, switches,
// receipt positions) are read through the typed accessors of
// ConfiguracionLocal; the rest are plain texts or integers.
namespace claveini {
inline constexpr ClaveIni Path{"DB", "Path"};

inline constexpr ClaveIni NombreEmpresa{"Misc", "NombreEmpresa"};
inline constexpr ClaveIni TelefonoEmpresa{"Misc", "TelefonoEmpresa"};
inline constexpr ClaveIni EmailEmpresa{"Misc", "EmailEmpresa"};
inline constexpr ClaveIni Localidad{"Misc", "Localidad"};
inline constexpr ClaveIni Provincia{"Misc", "Provincia"};
inline constexpr ClaveIni Pais{"Misc", "Pais"};
inline constexpr ClaveIni EmailsDeNombre{"Misc", "EmailsDeNombre"};
inline constexpr ClaveIni EmailsDeEmail{"Misc", "EmailsDeEmail"};
inline constexpr ClaveIni AlarmaDiasVencimientoContrato{"Misc", "AlarmaDiasVencimientoContrato"};
inline constexpr ClaveIni MostrarUltimosMeses{"Misc", "MostrarUltimosMeses"};
inline constexpr ClaveIni DiasLineaTemporal{"Misc", "DiasLineaTemporal"};
inline constexpr ClaveIni UsarLogoSistemaEnFE{"Misc", "UsarLogoSistemaEnFE"};
inline constexpr ClaveIni PunitoriosDesdeInicio{"Misc", "PunitoriosDesdeInicio"};
inline constexpr ClaveIni TipoReciboInquilino{"Misc", "TipoReciboInquilino"};
inline constexpr ClaveIni TipoReciboPropietario{"Misc", "TipoReciboPropietario"};
inline constexpr ClaveIni TipoReciboMasivoInquilino{"Misc", "TipoReciboMasivoInquilino"};
inline constexpr ClaveIni TipoReciboMasivoPropietario{"Misc", "TipoReciboMasivoPropietario"};
inline constexpr ClaveIni MargenIzquierdoImpresion{"Misc", "MargenIzquierdoImpresion"};
inline constexpr ClaveIni MargenArribaImpresion{"Misc", "MargenArribaImpresion"};
inline constexpr ClaveIni AdvertenciaSelector{"Misc", "AdvertenciaSelector"};
inline constexpr ClaveIni MostrarMensajeLey27551{"Misc", "MostrarMensajeLey27551"};
inline constexpr ClaveIni MostrarMensajeIndexacion{"Misc", "MostrarMensajeIndexacion"};

inline constexpr ClaveIni AlertaBackup{"Misc", "AlertaBackup"};
inline constexpr ClaveIni AlertaBackupOnline{"Misc", "AlertaBackupOnline"};
inline constexpr ClaveIni PathAutoBackup{"Misc", "PathAutoBackup"};
inline constexpr ClaveIni UltimoBackup{"Misc", "UltimoBackup"};
inline constexpr ClaveIni UltimoBackupOnline{"Misc", "UltimoBackupOnline"};
inline constexpr ClaveIni UltimaAlertaBackup{"Misc", "UltimaAlertaBackup"};
inline constexpr ClaveIni UltimaAlertaBackupOnline{"Misc", "UltimaAlertaBackupOnline"};

inline constexpr ClaveIni T1TamanoLetraEncabezado{"Recibo-T1", "TamanoLetraEncabezado"};
inline constexpr ClaveIni T1TamanoLetraNotas{"Recibo-T1", "TamanoLetraNotas"};
inline constexpr ClaveIni T1PalabraHonorarios{"Recibo-T1", "PalabraHonorarios"};
inline constexpr ClaveIni T1TextoRecibo{"Recibo-T1", "TextoRecibo"};
inline constexpr ClaveIni T1TextoReciboPropietarioAlquiler{"Recibo-T1", "TextoReciboPropietarioAlquiler"};
inline constexpr ClaveIni T1TextoReciboPropietarioHonorarios{"Recibo-T1", "TextoReciboPropietarioHonorarios"};
inline constexpr ClaveIni T1FechaRecibo{"Recibo-T1", "FechaRecibo"};
inline constexpr ClaveIni T1DuplicadoOffsetVertical{"Recibo-T1", "Duplicado-Offset-Vertical"};

inline constexpr ClaveIni CTamanoLetraEncabezado{"Recibo-C", "TamanoLetraEncabezado"};
inline constexpr ClaveIni CTexto{"Recibo-C", "Texto"};
inline constexpr ClaveIni CTextoPropietario{"Recibo-C", "TextoPropietario"};
inline constexpr ClaveIni CFechaRecibo{"Recibo-C", "FechaRecibo"};
inline constexpr ClaveIni CFormatoInquilino{"Recibo-C", "FormatoInquilino"};

inline constexpr ClaveIni T3TextoInquilino{"Recibo-T3", "TextoInquilino"};
inline constexpr ClaveIni T3TextoInquilinoEspecial{"Recibo-T3", "TextoInquilinoEspecial"};
inline constexpr ClaveIni T3TextoPropietarioHonorarios{"Recibo-T3", "TextoPropietarioHonorarios"};

inline constexpr ClaveIni ClaveCifrado{"Seguridad", "ClaveCifrado"};
}  // namespace claveini

// "0"/"1" switches. Most are off unless "1"; the two marked encendido are on
// unless exactly "0", so a missing key counts as on.
enum class Interruptor {
    MostrarSaldos,
    SincronizarVelmora,
    IrUltimaLiquidacion,
    AmpliarMontos,
    MostrarFechas,
    MostrarLineaTemporal,
    UsarMembreteInquilino,
    UsarMembretePropietario,
    UsarMembreteInquilinoRecuadro,
    UsarMembretePropietarioRecuadro,
    AutoBackup,
    AutoBackupOnline,
    BackupIncluirRecibosEmitidos,
    T1ImprimirSoloOriginal,
    CImprimirPalabraFecha,
    CImprimirPalabraFechaPropietario,
    VacioImprimirPalabraFecha,
};

// Colour keys: row and text colours of highlighted contracts and of the
// states of tax/service bills.
enum class ColorIni {
    Resaltado, Resaltado2, Resaltado3, Resaltado4, Resaltado5,
    ResaltadoLetra, Resaltado2Letra, Resaltado3Letra, Resaltado4Letra, Resaltado5Letra,
    RecibosDebe, LetraRecibosDebe,
    RecibosPresentado1, LetraRecibosPresentado1,
    RecibosPresentado2, LetraRecibosPresentado2,
    RecibosEntregado, LetraRecibosEntregado,
};
inline constexpr int kCantidadColoresIni = 18;

// Colours are stored as decimal integers laid out 0x00BBGGRR: red is the low byte.
namespace colorbgr {
inline constexpr quint32 Rojo = 0x0000FF;
inline constexpr quint32 Amarillo = 0x00FFFF;
inline constexpr quint32 Verde = 0x008000;
inline constexpr quint32 Azul = 0xFF0000;
inline constexpr quint32 Granate = 0x000080;
inline constexpr quint32 Blanco = 0xFFFFFF;
inline constexpr quint32 Negro = 0;
inline constexpr quint32 RojoOscuro = 0x0000CE;
inline constexpr quint32 Naranja = 0x0080FF;

inline constexpr int rojo(quint32 bgr) { return static_cast<int>(bgr & 0xFF); }
inline constexpr int verde(quint32 bgr) { return static_cast<int>((bgr >> 8) & 0xFF); }
inline constexpr int azul(quint32 bgr) { return static_cast<int>((bgr >> 16) & 0xFF); }
inline constexpr quint32 desdeRGB(int r, int g, int b)
{
    return (static_cast<quint32>(b & 0xFF) << 16) | (static_cast<quint32>(g & 0xFF) << 8) | static_cast<quint32>(r & 0xFF);
}
}  // namespace colorbgr

// Which date a receipt prints.
enum class FechaRecibo { FechaPC, FechaVacia, FechaLiquidacion };

// Positions in mm of the fields of a pre-printed or blank receipt.
struct PosicionesRecibo {
    int arriba;
    int abajo;
    int izquierda;
    int derecha;
    int fechaArriba;
    int fechaIzquierda;
    bool operator==(const PosicionesRecibo &) const = default;
};
// What the settings dialog proposes for an empty position field.
inline constexpr PosicionesRecibo kPosicionesReciboPorDefecto{50, 500, 36, 500, 20, 360};

// Receipt layout 1 as the printout uses it.
struct TConfiguracionT1 {
    int tamanoLetraEncabezado = 11;
    int tamanoLetraNotas = 11;
    QString palabraHonorarios = QStringLiteral("Honorarios:");
};

// The per-workstation settings of tenvora.ini, typed, with their defaults.
// Every read goes to the file, so a write is visible to the next read at
// once; a missing or read-only file reads as defaults and its writes fail
// silently.
class ConfiguracionLocal {
public:
    ConfiguracionLocal();  // the office's tenvora.ini
    explicit ConfiguracionLocal(const QString &rutaIni);

    const ArchivoIni &ini() const { return m_ini; }

    // Plain keys.
    QString texto(ClaveIni clave) const;
    bool fijarTexto(ClaveIni clave, const QString &valor) const;
    QString multilinea(ClaveIni clave) const;  // "/n" read back as line breaks
    bool fijarMultilinea(ClaveIni clave, const QString &valor) const;
    int entero(ClaveIni clave) const;  // 0 when missing or not a whole number
    bool fijarEntero(ClaveIni clave, int valor) const;
    bool existe(ClaveIni clave) const;

    bool interruptor(Interruptor i) const;
    bool fijarInterruptor(Interruptor i, bool valor) const;  // "1" / "0"
    static ClaveIni claveDe(Interruptor i);

    // A stored 0, a value that is not a number or one that is not a plain
    // 0x00BBGGRR colour counts as missing and reads as the default.
    quint32 color(ColorIni c) const;
    bool fijarColor(ColorIni c, quint32 bgr) const;
    static quint32 colorPorDefecto(ColorIni c);
    static ClaveIni claveDe(ColorIni c);

    QString rutaBase() const { return texto(claveini::Path); }

    int alarmaDiasVencimientoContrato() const { return entero(claveini::AlarmaDiasVencimientoContrato); }
    static constexpr int kAlarmaDiasPropuesta = 40;  // what the settings dialog proposes

    // Contract detail: how many last months to show (0 all) and the days the
    // timeline covers. A value that is not a whole number reads as the default.
    int mostrarUltimosMeses() const;
    int diasLineaTemporal() const;
    // Stored as given when a whole number, else as the default.
    bool fijarMostrarUltimosMeses(const QString &valor) const;
    bool fijarDiasLineaTemporal(const QString &valor) const;
    static constexpr int kMostrarUltimosMesesPorDefecto = 0;
    static constexpr int kDiasLineaTemporalPorDefecto = 45;

    bool advertenciaSelector() const { return entero(claveini::AdvertenciaSelector) == 1; }
    bool fijarAdvertenciaSelector(bool mostrar) const { return fijarEntero(claveini::AdvertenciaSelector, mostrar ? 1 : 0); }

    // Default receipt kinds for new contracts, 1-based positions in the caption
    // lists; 0 (never chosen) or a position outside the list reads as 1.
    int tipoReciboInquilino() const;
    int tipoReciboPropietario() const;
    static const QStringList &tiposReciboInquilino();
    static const QStringList &tiposReciboPropietario();

    // Print offsets in mm; the caller's value when the key is not a whole number.
    int margenIzquierdo(int porDefecto) const;
    int margenArriba(int porDefecto) const;
    // An empty value leaves the stored margin as it is.
    bool fijarMargenes(const QString &izquierdo, const QString &arriba) const;

    // Backup intervals in days ("0": never) and the first-check defaults.
    int alertaBackup() const { return entero(claveini::AlertaBackup); }
    int alertaBackupOnline() const { return entero(claveini::AlertaBackupOnline); }
    static constexpr std::array<int, 12> kIntervalosBackup{0, 1, 2, 3, 4, 5, 7, 10, 15, 20, 30, 60};
    static constexpr int kIntervaloBackupPorDefecto = 7;
    // Writes what the first backup check needs when missing: both intervals
    // "7" and both last-reminder dates today.
    void completarClavesBackup() const;

    TConfiguracionT1 configuracionT1() const;
    FechaRecibo fechaReciboT1() const { return fechaRecibo(claveini::T1FechaRecibo); }
    FechaRecibo fechaReciboC() const { return fechaRecibo(claveini::CFechaRecibo); }

    // Recibo-C positions for the tenant's or the owner's receipt; a position
    // that is not a whole number reads as the dialog's default.
    PosicionesRecibo posicionesReciboC(bool propietario) const;
    bool fijarPosicionesReciboC(bool propietario, const PosicionesRecibo &p) const;
    PosicionesRecibo posicionesReciboVacio() const;
    bool fijarPosicionesReciboVacio(const PosicionesRecibo &p) const;

    // Tenant layout of the pre-printed receipt: 2 when stored as 2, else 1.
    int formatoInquilinoReciboC() const;
    static const QStringList &formatosInquilinoReciboC();

private:
    FechaRecibo fechaRecibo(ClaveIni clave) const;
    int enteroTexto(ClaveIni clave, int porDefecto) const;
    PosicionesRecibo posiciones(const char *seccion, const QString &sufijo) const;
    bool fijarPosiciones(const char *seccion, const QString &sufijo, const PosicionesRecibo &p) const;

    ArchivoIni m_ini;
};

}  // namespace tenvora
