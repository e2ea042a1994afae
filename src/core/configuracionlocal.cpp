/*
 * Gives typed access to the workstation's ini settings, with every read and write going straight
 * to the ArchivoIni in m_ini. Switches and colours are looked up in two tables indexed by their
 * enums, and a compile-time check enforces the table order. A switch row holds its section, its
 * key and whether a missing key counts as on; a colour row holds its key and its default. Text
 * values are turned into numbers by numeroEntero, so a value that is not a whole number falls back
 * to a default. Receipt positions map six ini keys onto the fields of PosicionesRecibo through
 * member pointers.
 */
#include "core/configuracionlocal.h"

#include "core/oficina.h"
#include "core/reloj.h"

#include <optional>

namespace tenvora {

namespace {

// ClaveIni holds Latin-1 C strings, and these two helpers convert them to the QStrings that
// ArchivoIni takes.
QString seccionDe(ClaveIni c) { return QString::fromLatin1(c.seccion); }
QString nombreDe(ClaveIni c) { return QString::fromLatin1(c.clave); }

struct DefinicionInterruptor {
    Interruptor interruptor;
    ClaveIni clave;
    // When true, a missing or empty key reads as on; when false, only "1" reads as on.
    bool encendidoSalvoCero;
};

// Row i must describe the Interruptor whose value is i; the size 17 matches the enum's member
// count.
constexpr std::array<DefinicionInterruptor, 17> kInterruptores{{
    {Interruptor::MostrarSaldos, {"Misc", "MostrarSaldos"}, true},
    {Interruptor::SincronizarVelmora, {"Misc", "SincronizarVelmora"}, true},
    {Interruptor::IrUltimaLiquidacion, {"Misc", "IrUltimaLiquidacion"}, false},
    {Interruptor::AmpliarMontos, {"Misc", "AmpliarMontos"}, false},
    {Interruptor::MostrarFechas, {"Misc", "MostrarFechas"}, false},
    {Interruptor::MostrarLineaTemporal, {"Misc", "MostrarLineaTemporal"}, false},
    {Interruptor::UsarMembreteInquilino, {"Misc", "UsarMembreteInquilino"}, false},
    {Interruptor::UsarMembretePropietario, {"Misc", "UsarMembretePropietario"}, false},
    {Interruptor::UsarMembreteInquilinoRecuadro, {"Misc", "UsarMembreteInquilinoRecuadro"}, false},
    {Interruptor::UsarMembretePropietarioRecuadro, {"Misc", "UsarMembretePropietarioRecuadro"}, false},
    {Interruptor::AutoBackup, {"Misc", "AutoBackup"}, false},
    {Interruptor::AutoBackupOnline, {"Misc", "AutoBackupOnline"}, false},
    {Interruptor::BackupIncluirRecibosEmitidos, {"Misc", "Backup-IncluirRecibosEmitidos"}, false},
    {Interruptor::T1ImprimirSoloOriginal, {"Recibo-T1", "ImprimirSoloOriginal"}, false},
    {Interruptor::CImprimirPalabraFecha, {"Recibo-C", "ImprimirPalabraFecha"}, false},
    {Interruptor::CImprimirPalabraFechaPropietario, {"Recibo-C", "ImprimirPalabraFechaPropietario"}, false},
    {Interruptor::VacioImprimirPalabraFecha, {"ReciboVacio", "ImprimirPalabraFecha"}, false},
}};

struct DefinicionColor {
    ColorIni color;
    const char *clave;
    // The default colour in 0x00BBGGRR layout, used when the stored value is unusable.
    quint32 porDefecto;
};

using namespace colorbgr;
// Every colour key is in section Misc, so each row keeps only the key name and claveDe(ColorIni)
// adds the section.
constexpr std::array<DefinicionColor, kCantidadColoresIni> kColores{{
    {ColorIni::Resaltado, "ColorResaltado", Rojo},
    {ColorIni::Resaltado2, "ColorResaltado2", Amarillo},
    {ColorIni::Resaltado3, "ColorResaltado3", Verde},
    {ColorIni::Resaltado4, "ColorResaltado4", Azul},
    {ColorIni::Resaltado5, "ColorResaltado5", Granate},
    {ColorIni::ResaltadoLetra, "ColorResaltadoLetra", Blanco},
    {ColorIni::Resaltado2Letra, "ColorResaltado2Letra", Negro},
    {ColorIni::Resaltado3Letra, "ColorResaltado3Letra", Blanco},
    {ColorIni::Resaltado4Letra, "ColorResaltado4Letra", Blanco},
    {ColorIni::Resaltado5Letra, "ColorResaltado5Letra", Blanco},
    {ColorIni::RecibosDebe, "ColorRecibosDebe", RojoOscuro},
    {ColorIni::LetraRecibosDebe, "ColorLetraRecibosDebe", Blanco},
    {ColorIni::RecibosPresentado1, "ColorRecibosPresentado1", Naranja},
    {ColorIni::LetraRecibosPresentado1, "ColorLetraRecibosPresentado1", Blanco},
    {ColorIni::RecibosPresentado2, "ColorRecibosPresentado2", Amarillo},
    {ColorIni::LetraRecibosPresentado2, "ColorLetraRecibosPresentado2", Negro},
    {ColorIni::RecibosEntregado, "ColorRecibosEntregado", Verde},
    {ColorIni::LetraRecibosEntregado, "ColorLetraRecibosEntregado", Blanco},
}};

const DefinicionInterruptor &definicion(Interruptor i)
{
    // at() throws std::out_of_range for an enum value past the end of the table, rather than
    // reading outside it.
    return kInterruptores.at(static_cast<std::size_t>(i));
}

const DefinicionColor &definicion(ColorIni c)
{
    return kColores.at(static_cast<std::size_t>(c));
}

// The tables are indexed by the enums: keep them in the same order.
constexpr bool tablasEnOrden()
{
    for (std::size_t i = 0; i < kInterruptores.size(); ++i)
        if (static_cast<std::size_t>(kInterruptores[i].interruptor) != i)
            return false;
    for (std::size_t i = 0; i < kColores.size(); ++i)
        if (static_cast<std::size_t>(kColores[i].color) != i)
            return false;
    return true;
}
// Fails the build if a row is moved or inserted out of step with its enum, since definicion
// indexes the tables directly by enum value.
static_assert(tablasEnOrden());

std::optional<int> numeroEntero(const QString &texto)
{
    bool ok = false;
    // The text is trimmed first, so " 45 " gives 45, while "4.5", "abc" or an empty text give no
    // value.
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

int posicionValida(int tipo, int cantidad)
{
    // A 1-based position outside the list becomes 1; with three entries, 0 or 4 gives 1 and 3
    // stays 3.
    return (tipo >= 1 && tipo <= cantidad) ? tipo : 1;
}

}  // namespace

// Reads and writes the ini file at the path Oficina::archivoIni() returns.
ConfiguracionLocal::ConfiguracionLocal() : m_ini(Oficina::archivoIni()) {}

ConfiguracionLocal::ConfiguracionLocal(const QString &rutaIni) : m_ini(rutaIni) {}

QString ConfiguracionLocal::texto(ClaveIni clave) const
{
    return m_ini.leerTexto(seccionDe(clave), nombreDe(clave));
}

bool ConfiguracionLocal::fijarTexto(ClaveIni clave, const QString &valor) const
{
    return m_ini.escribirTexto(seccionDe(clave), nombreDe(clave), valor);
}

QString ConfiguracionLocal::multilinea(ClaveIni clave) const
{
    return m_ini.leerMultilinea(seccionDe(clave), nombreDe(clave));
}

bool ConfiguracionLocal::fijarMultilinea(ClaveIni clave, const QString &valor) const
{
    return m_ini.escribirMultilinea(seccionDe(clave), nombreDe(clave), valor);
}

int ConfiguracionLocal::entero(ClaveIni clave) const
{
    return m_ini.leerEntero(seccionDe(clave), nombreDe(clave));
}

bool ConfiguracionLocal::fijarEntero(ClaveIni clave, int valor) const
{
    return m_ini.escribirEntero(seccionDe(clave), nombreDe(clave), valor);
}

bool ConfiguracionLocal::existe(ClaveIni clave) const
{
    return m_ini.existe(seccionDe(clave), nombreDe(clave));
}

int ConfiguracionLocal::enteroTexto(ClaveIni clave, int porDefecto) const
{
    // The key is read as text rather than through entero, so a non-numeric value can be told apart
    // from a stored 0 and yields porDefecto.
    return numeroEntero(texto(clave)).value_or(porDefecto);
}

ClaveIni ConfiguracionLocal::claveDe(Interruptor i)
{
    return definicion(i).clave;
}

bool ConfiguracionLocal::interruptor(Interruptor i) const
{
    const DefinicionInterruptor &d = definicion(i);
    const QString valor = texto(d.clave);
    // The comparison is on exact text. For a default-off switch "1" is on, but " 1" or "true" is
    // off; for a default-on switch an empty or missing value stays on.
    return d.encendidoSalvoCero ? valor != QLatin1String("0") : valor == QLatin1String("1");
}

bool ConfiguracionLocal::fijarInterruptor(Interruptor i, bool valor) const
{
    // Writes "0" or "1", the two texts that interruptor compares against.
    return fijarTexto(definicion(i).clave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

ClaveIni ConfiguracionLocal::claveDe(ColorIni c)
{
    return {"Misc", definicion(c).clave};
}

quint32 ConfiguracionLocal::colorPorDefecto(ColorIni c)
{
    return definicion(c).porDefecto;
}

quint32 ConfiguracionLocal::color(ColorIni c) const
{
    // Wider values are the old system's named system colours, which have no
    // fixed RGB value; they read as the default like a missing key.
    const auto valor = numeroEntero(texto(claveDe(c)));
    // For example, "255" gives 0x0000FF, while "0", "-5", "16777216" or "abc" give the table
    // default.
    if (!valor || *valor <= 0 || *valor > 0xFFFFFF)
        return colorPorDefecto(c);
    return static_cast<quint32>(*valor);
}

bool ConfiguracionLocal::fijarColor(ColorIni c, quint32 bgr) const
{
    // Bits above the low 24 are dropped before storing, so 0x01FF0000 is written as 16711680 and
    // reads back as 0xFF0000.
    return fijarEntero(claveDe(c), static_cast<int>(bgr & 0xFFFFFF));
}

int ConfiguracionLocal::mostrarUltimosMeses() const
{
    return enteroTexto(claveini::MostrarUltimosMeses, kMostrarUltimosMesesPorDefecto);
}

int ConfiguracionLocal::diasLineaTemporal() const
{
    return enteroTexto(claveini::DiasLineaTemporal, kDiasLineaTemporalPorDefecto);
}

bool ConfiguracionLocal::fijarMostrarUltimosMeses(const QString &valor) const
{
    // A text that is not a whole number stores the default: "abc" writes 0 and "12" writes 12.
    return fijarEntero(claveini::MostrarUltimosMeses, numeroEntero(valor).value_or(kMostrarUltimosMesesPorDefecto));
}

bool ConfiguracionLocal::fijarDiasLineaTemporal(const QString &valor) const
{
    return fijarEntero(claveini::DiasLineaTemporal, numeroEntero(valor).value_or(kDiasLineaTemporalPorDefecto));
}

int ConfiguracionLocal::tipoReciboInquilino() const
{
    // The size of the caption list bounds the stored position, so the result always indexes an
    // existing caption.
    return posicionValida(entero(claveini::TipoReciboInquilino), static_cast<int>(tiposReciboInquilino().size()));
}

int ConfiguracionLocal::tipoReciboPropietario() const
{
    return posicionValida(entero(claveini::TipoReciboPropietario), static_cast<int>(tiposReciboPropietario().size()));
}

const QStringList &ConfiguracionLocal::tiposReciboInquilino()
{
    // The list is built once on the first call, and every call returns a reference to that same
    // list.
    static const QStringList lista = {
        QStringLiteral("1 Recibo:  * Alquiler - Provisorio [T1]"),
        QStringLiteral("1 Recibo:  * Alquiler - Oficial - Preimpreso [T2]"),
        QStringLiteral("1 Recibo:  * Alquiler - Oficial - Fact. Electrónica [T3]"),
    };
    return lista;
}

const QStringList &ConfiguracionLocal::tiposReciboPropietario()
{
    static const QStringList lista = {
        QStringLiteral("1 Recibo  :  * Alquiler menos Honorarios [T1]"),
        QStringLiteral("2 Recibos:  * Alquiler sólo [T1], * Honorarios [T1]"),
        QStringLiteral("2 Recibos:  * Alquiler sólo [T1], * Honorarios [T2]"),
        QStringLiteral("2 Recibos:  * Alquiler sólo [T1], * Honorarios [T3]"),
        QStringLiteral("2 Recibos:  * Alquiler menos Honorarios [T1], * Honorarios [T1]"),
        QStringLiteral("2 Recibos:  * Alquiler menos Honorarios [T1], * Honorarios [T2]"),
        QStringLiteral("2 Recibos:  * Alquiler menos Honorarios [T1], * Honorarios [T3]"),
    };
    return lista;
}

int ConfiguracionLocal::margenIzquierdo(int porDefecto) const
{
    return enteroTexto(claveini::MargenIzquierdoImpresion, porDefecto);
}

int ConfiguracionLocal::margenArriba(int porDefecto) const
{
    return enteroTexto(claveini::MargenArribaImpresion, porDefecto);
}

bool ConfiguracionLocal::fijarMargenes(const QString &izquierdo, const QString &arriba) const
{
    bool ok = true;
    // Values are stored as given, without checking that they are numbers; margenIzquierdo and
    // margenArriba fall back to the caller's default on read when they are not.
    if (!izquierdo.isEmpty())
        ok = fijarTexto(claveini::MargenIzquierdoImpresion, izquierdo) && ok;
    if (!arriba.isEmpty())
        ok = fijarTexto(claveini::MargenArribaImpresion, arriba) && ok;
    return ok;
}

void ConfiguracionLocal::completarClavesBackup() const
{
    // The date is stored as eight digits: year, then month, then day.
    const QString hoy = Reloj::hoy().toString(QStringLiteral("yyyyMMdd"));
    for (const ClaveIni clave : {claveini::UltimaAlertaBackup, claveini::UltimaAlertaBackupOnline})
        if (!existe(clave))
            fijarTexto(clave, hoy);
    for (const ClaveIni clave : {claveini::AlertaBackup, claveini::AlertaBackupOnline})
        if (!existe(clave))
            fijarEntero(clave, kIntervaloBackupPorDefecto);
}

TConfiguracionT1 ConfiguracionLocal::configuracionT1() const
{
    TConfiguracionT1 t1;
    // A zero, negative or missing size keeps the TConfiguracionT1 default of 11.
    if (const int tamano = entero(claveini::T1TamanoLetraEncabezado); tamano > 0)
        t1.tamanoLetraEncabezado = tamano;
    if (const int tamano = entero(claveini::T1TamanoLetraNotas); tamano > 0)
        t1.tamanoLetraNotas = tamano;
    // An empty word keeps the default "Honorarios:".
    if (const QString palabra = texto(claveini::T1PalabraHonorarios); !palabra.isEmpty())
        t1.palabraHonorarios = palabra;
    return t1;
}

FechaRecibo ConfiguracionLocal::fechaRecibo(ClaveIni clave) const
{
    const QString valor = texto(clave);
    if (valor.isEmpty() || valor == QLatin1String("FechaPC"))
        return FechaRecibo::FechaPC;
    if (valor == QLatin1String("FechaVacia"))
        return FechaRecibo::FechaVacia;
    // Any other text, including a misspelt one, selects the settlement date.
    return FechaRecibo::FechaLiquidacion;
}

namespace {
// These are key stems in the same order as miembrosPosicion; entry i of both arrays must name the
// same field.
const std::array<const char *, 6> kClavesPosicion{"Arriba", "Abajo", "Izquierda", "Derecha", "FechaArriba",
                                                   "FechaIzquierda"};

std::array<int PosicionesRecibo::*, 6> miembrosPosicion()
{
    return {&PosicionesRecibo::arriba,  &PosicionesRecibo::abajo,       &PosicionesRecibo::izquierda,
            &PosicionesRecibo::derecha, &PosicionesRecibo::fechaArriba, &PosicionesRecibo::fechaIzquierda};
}
}  // namespace

PosicionesRecibo ConfiguracionLocal::posiciones(const char *seccion, const QString &sufijo) const
{
    // Starts from the dialog defaults and overrides each field on its own, so one bad key affects
    // only its own field. For example, section Recibo-C with suffix Propietario reads
    // ArribaPropietario, AbajoPropietario and so on.
    PosicionesRecibo p = kPosicionesReciboPorDefecto;
    const auto miembros = miembrosPosicion();
    for (std::size_t i = 0; i < miembros.size(); ++i) {
        const QString valor = m_ini.leerTexto(QString::fromLatin1(seccion), QString::fromLatin1(kClavesPosicion[i]) + sufijo);
        if (const auto numero = numeroEntero(valor))
            p.*miembros[i] = *numero;
    }
    return p;
}

bool ConfiguracionLocal::fijarPosiciones(const char *seccion, const QString &sufijo, const PosicionesRecibo &p) const
{
    bool ok = true;
    const auto miembros = miembrosPosicion();
    for (std::size_t i = 0; i < miembros.size(); ++i)
        ok = m_ini.escribirEntero(QString::fromLatin1(seccion), QString::fromLatin1(kClavesPosicion[i]) + sufijo,
                                  p.*miembros[i]) && ok;
    return ok;
}

PosicionesRecibo ConfiguracionLocal::posicionesReciboC(bool propietario) const
{
    // The tenant's receipt uses the bare keys, and the owner's uses the same keys with
    // "Propietario" appended.
    return posiciones("Recibo-C", propietario ? QStringLiteral("Propietario") : QString());
}

bool ConfiguracionLocal::fijarPosicionesReciboC(bool propietario, const PosicionesRecibo &p) const
{
    return fijarPosiciones("Recibo-C", propietario ? QStringLiteral("Propietario") : QString(), p);
}

PosicionesRecibo ConfiguracionLocal::posicionesReciboVacio() const
{
    return posiciones("ReciboVacio", {});
}

bool ConfiguracionLocal::fijarPosicionesReciboVacio(const PosicionesRecibo &p) const
{
    return fijarPosiciones("ReciboVacio", {}, p);
}

int ConfiguracionLocal::formatoInquilinoReciboC() const
{
    // Any stored value other than 2, including 0 for a missing key, gives 1.
    return entero(claveini::CFormatoInquilino) == 2 ? 2 : 1;
}

const QStringList &ConfiguracionLocal::formatosInquilinoReciboC()
{
    static const QStringList lista = {QStringLiteral("Recibo Inq. Formato 1"), QStringLiteral("Recibo Inq. Formato 2")};
    return lista;
}

}  // namespace tenvora
