/*
 * Describes each general-configuration setting as a key plus three functions: one reads its
 * current value as text from the ini or the office database, one returns an error message for a
 * text (empty when it is acceptable), and one writes a text back. ModeloConfiguracion loads every
 * value into a map by key and lets the dialog change them. On accept it validates them in list
 * order and writes them all in one transaction with a history entry. escribirUno validates and
 * writes a single key for the command line. Settings flagged as taxes are checked and written only
 * after the user unlocks them.
 */
#include "shell/configuraciongeneral.h"

#include "core/avisador.h"
#include "core/basedatos.h"
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "core/configuracionoficina.h"
#include "core/dmodule1.h"
#include "core/errorconversion.h"
#include "core/impuestos.h"
#include "core/moneda.h"
#include "core/opcionessistema.h"

namespace tenvora {

namespace {

using Fuentes = AjusteConfiguracion::Fuentes;

// Yes/no settings travel as these two texts, the only forms unoDe accepts for them.
const QString kUno = QStringLiteral("1");
const QString kCero = QStringLiteral("0");

QString siNo(bool valor)
{
    return valor ? kUno : kCero;
}

// Surrounding spaces are ignored. Empty text or anything toInt cannot read gives nullopt.
std::optional<int> entero(const QString &texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(valor) : std::nullopt;
}

// Returns the text after the first slash, so "Misc/AlertaBackup" shows as "AlertaBackup"; a key
// without a slash gives an empty name.
QString nombreVisible(const QString &clave)
{
    return clave.section(QLatin1Char('/'), 1);
}

// Validations, each naming the field in its message.
std::function<QString(const QString &)> enteroDesde(const QString &clave, int minimo, bool vacioPermitido = false)
{
    // A blank value passes only when vacioPermitido is set. The message says "no negativo" for
    // minimo 0 and "mayor que cero" otherwise, so with minimo 1 both "0" and "abc" are refused
    // with the same wording.
    return [clave, minimo, vacioPermitido](const QString &v) {
        if (vacioPermitido && v.trimmed().isEmpty())
            return QString();
        const std::optional<int> n = entero(v);
        if (!n || *n < minimo)
            return QStringLiteral("El valor de \"%1\" debe ser un número entero%2: \"%3\".")
                .arg(nombreVisible(clave), minimo > 0 ? QStringLiteral(" mayor que cero") : QStringLiteral(" no negativo"), v);
        return QString();
    };
}

std::function<QString(const QString &)> unoDe(const QString &clave, const QStringList &opciones)
{
    // Exact match, with case and spaces counted, so " 1" fails a yes/no check.
    return [clave, opciones](const QString &v) {
        return opciones.contains(v) ? QString()
                                    : QStringLiteral("El valor de \"%1\" debe ser %2: \"%3\".")
                                          .arg(nombreVisible(clave), opciones.join(QStringLiteral(", ")), v);
    };
}

QString sinValidar(const QString &)
{
    return {};
}

// A plain ini text, porDefecto when the key is missing.
AjusteConfiguracion textoIni(ClaveIni c, const QString &porDefecto = {})
{
    // The key has the form section/name. ajuste finds a setting by this key, ignoring case.
    const QString clave = QString::fromLatin1(c.seccion) + QLatin1Char('/') + QString::fromLatin1(c.clave);
    // A missing key reads as porDefecto, while a key stored empty reads as empty. The value is
    // validated by nothing and written unchanged.
    return {clave,
            [c, porDefecto](const Fuentes &f) { return f.ini.existe(c) ? f.ini.texto(c) : porDefecto; },
            sinValidar,
            [c](const Fuentes &f, const QString &v) { f.ini.fijarTexto(c, v); }};
}

// A whole number kept as text, checked before it is stored.
AjusteConfiguracion numeroIni(ClaveIni c, const QString &porDefecto, int minimo, bool vacioPermitido = false)
{
    AjusteConfiguracion a = textoIni(c, porDefecto);
    // Unlike textoIni, a key stored blank also reads as the default.
    a.leer = [c, porDefecto](const Fuentes &f) {
        const QString v = f.ini.texto(c);
        return v.trimmed().isEmpty() ? porDefecto : v;
    };
    a.validar = enteroDesde(a.clave, minimo, vacioPermitido);
    // entero trims before parsing, so " 5 " passes validation and is stored as "5".
    a.escribir = [c](const Fuentes &f, const QString &v) { f.ini.fijarTexto(c, v.trimmed()); };
    return a;
}

AjusteConfiguracion multilineaIni(ClaveIni c)
{
    AjusteConfiguracion a = textoIni(c);
    // Multi-line texts go through the ini's multiline accessors instead of plain text, with no
    // validation.
    a.leer = [c](const Fuentes &f) { return f.ini.multilinea(c); };
    a.escribir = [c](const Fuentes &f, const QString &v) { f.ini.fijarMultilinea(c, v); };
    return a;
}

AjusteConfiguracion interruptor(Interruptor i)
{
    // The switch is read and written through its enum. The key text is used only for lookup and
    // for the error message.
    const ClaveIni c = ConfiguracionLocal::claveDe(i);
    const QString clave = QString::fromLatin1(c.seccion) + QLatin1Char('/') + QString::fromLatin1(c.clave);
    // The boolean is shown as "1" or "0", and only "1" turns the switch on when written.
    return {clave, [i](const Fuentes &f) { return siNo(f.ini.interruptor(i)); }, unoDe(clave, {kUno, kCero}),
            [i](const Fuentes &f, const QString &v) { f.ini.fijarInterruptor(i, v == kUno); }};
}

// An integer key used as a yes/no option ("1" or "0").
AjusteConfiguracion opcionEntera(ClaveIni c)
{
    AjusteConfiguracion a = textoIni(c);
    // Any stored number other than 1 reads as "0". Accepting without changes therefore writes 0
    // over it.
    a.leer = [c](const Fuentes &f) { return siNo(f.ini.entero(c) == 1); };
    a.validar = unoDe(a.clave, {kUno, kCero});
    a.escribir = [c](const Fuentes &f, const QString &v) { f.ini.fijarEntero(c, v == kUno ? 1 : 0); };
    return a;
}

AjusteConfiguracion color(ColorIni c)
{
    const ClaveIni k = ConfiguracionLocal::claveDe(c);
    const QString clave = QString::fromLatin1(k.seccion) + QLatin1Char('/') + QString::fromLatin1(k.clave);
    return {clave, [c](const Fuentes &f) { return QString::number(f.ini.color(c)); },
            [clave](const QString &v) {
                // The value is parsed as 64 bits and bounded to 0..0xFFFFFF, so "-1" and
                // "16777216" are refused and "255" passes. The write trims before toUInt.
                bool ok = false;
                const qint64 n = v.trimmed().toLongLong(&ok);
                return ok && n >= 0 && n <= 0xFFFFFF
                           ? QString()
                           : QStringLiteral("El color de \"%1\" debe ser un número de 0 a 16777215: \"%2\".")
                                 .arg(nombreVisible(clave), v);
            },
            [c](const Fuentes &f, const QString &v) { f.ini.fijarColor(c, v.trimmed().toUInt()); }};
}

// Office data: the configuracion column wins over the ini when not empty;
// written to both as the office data are.
AjusteConfiguracion datoOficina(ClaveIni c, QString DatosOficina::*campo)
{
    AjusteConfiguracion a = textoIni(c);
    // Reads the merged office data, with the column winning over the ini, and picks one field
    // through the member pointer.
    a.leer = [campo](const Fuentes &f) { return ConfiguracionOficina(f.db).datosOficina(f.ini).*campo; };
    a.escribir = [campo](const Fuentes &f, const QString &v) {
        // Each write reads the whole office record again, changes one field and saves it all.
        // Settings written one after another therefore see the earlier writes.
        const ConfiguracionOficina oficina(f.db);
        DatosOficina datos = oficina.datosOficina(f.ini);
        datos.*campo = v;
        oficina.guardarDatosOficina(datos, f.ini);
    };
    return a;
}

AjusteConfiguracion tipoRecibo(ClaveIni c, int (ConfiguracionLocal::*leer)() const, const QStringList &tipos)
{
    AjusteConfiguracion a = textoIni(c);
    a.leer = [leer](const Fuentes &f) { return QString::number((f.ini.*leer)()); };
    // Valid values are the 1-based positions in tipos; with three types, "1" to "3". The getter
    // supplies the value shown.
    QStringList posiciones;
    for (int i = 1; i <= tipos.size(); ++i)
        posiciones << QString::number(i);
    a.validar = unoDe(a.clave, posiciones);
    a.escribir = [c](const Fuentes &f, const QString &v) { f.ini.fijarEntero(c, v.toInt()); };
    return a;
}

// Positions of the pre-printed receipt, the dialog's default when empty.
void agregarPosicionesReciboC(std::vector<AjusteConfiguracion> &lista)
{
    // Twelve keys: six for the tenant's receipt, then the same six for the owner's, in the order
    // of porDefecto.
    static constexpr ClaveIni kPosiciones[] = {
        {"Recibo-C", "Arriba"},           {"Recibo-C", "Abajo"},
        {"Recibo-C", "Izquierda"},        {"Recibo-C", "Derecha"},
        {"Recibo-C", "FechaArriba"},      {"Recibo-C", "FechaIzquierda"},
        {"Recibo-C", "ArribaPropietario"}, {"Recibo-C", "AbajoPropietario"},
        {"Recibo-C", "IzquierdaPropietario"}, {"Recibo-C", "DerechaPropietario"},
        {"Recibo-C", "FechaArribaPropietario"}, {"Recibo-C", "FechaIzquierdaPropietario"},
    };
    const PosicionesRecibo &d = kPosicionesReciboPorDefecto;
    const int porDefecto[] = {d.arriba, d.abajo, d.izquierda, d.derecha, d.fechaArriba, d.fechaIzquierda};
    // i % 6 maps both halves onto the same six defaults: key 6 (ArribaPropietario) gets d.arriba,
    // like key 0. The minimum is 0.
    for (std::size_t i = 0; i < std::size(kPosiciones); ++i)
        lista.push_back(numeroIni(kPosiciones[i], QString::number(porDefecto[i % 6]), 0));
}

// A print margin: an empty one leaves the stored value.
AjusteConfiguracion margen(ClaveIni c)
{
    // No default and blank allowed, so a blank margin reads blank and passes validation.
    AjusteConfiguracion a = numeroIni(c, {}, 0, true);
    a.escribir = [c](const Fuentes &f, const QString &v) {
        // Blank input is skipped instead of stored, so clearing the field leaves the ini as it
        // was.
        if (!v.trimmed().isEmpty())
            f.ini.fijarTexto(c, v.trimmed());
    };
    return a;
}

void agregarImpuestos(std::vector<AjusteConfiguracion> &lista)
{
    // Kinds are numbered from 1 here. Each kind adds a name setting and a visibility setting, in
    // that order.
    for (int n = 1; n <= TImpuestos::kCantidad; ++n) {
        // The main window's defaults, so an empty stored name keeps its meaning.
        AjusteConfiguracion nombre{QStringLiteral("configuracion/impuesto%1").arg(n),
                                   [n](const Fuentes &f) { return CompletarNombresImpuestos(f.db).impuesto(n); },
                                   sinValidar,
                                   [n](const Fuentes &f, const QString &v) {
                                       // The name is stored both in the office configuration and
                                       // in the tipostasa row with the same id.
                                       ConfiguracionOficina(f.db).escribir(QStringLiteral("impuesto%1").arg(n), v);
                                       f.db.ejecutar(QStringLiteral("UPDATE tipostasa SET tasa = :tasa WHERE id = :id"),
                                                     {{QStringLiteral(":tasa"), v}, {QStringLiteral(":id"), n}});
                                   },
                                   true};
        AjusteConfiguracion visible{
            QStringLiteral("tipostasa/visible%1").arg(n),
            [n](const Fuentes &f) { return siNo(CompletarNombresImpuestos(f.db).impuestoVisible(n)); },
            unoDe(QStringLiteral("tipostasa/visible%1").arg(n), {kUno, kCero}),
            [n](const Fuentes &f, const QString &v) {
                // Visibility lives only in tipostasa, as 1 or 0.
                f.db.ejecutar(QStringLiteral("UPDATE tipostasa SET visible = :visible WHERE id = :id"),
                              {{QStringLiteral(":visible"), v == kUno ? 1 : 0}, {QStringLiteral(":id"), n}});
            },
            true};
        lista.push_back(std::move(nombre));
        lista.push_back(std::move(visible));
    }
}

// Where the portal database and the backup server are: each setting's
// environment variable wins; else the ini's [ServiciosOnline] key; else the
// enciphered configuracion column the updater filled. Passwords are stored
// enciphered in their column only, and their clear ini key is emptied.
void agregarServiciosOnline(std::vector<AjusteConfiguracion> &lista)
{
    struct Servicio {
        const char *clave;
        const char *variable;
        int columna;  // test_tituloN; 0: ini only
        bool secreto;
    };
    // Passwords are marked secreto. Entries with column 0 have no database copy.
    static constexpr Servicio kServicios[] = {
        {"PortalServidor", "TENVORA_PORTAL_SERVIDOR", 1, false}, {"PortalUsuario", "TENVORA_PORTAL_USUARIO", 2, false},
        {"PortalClave", "TENVORA_PORTAL_CLAVE", 3, true},        {"PortalBase", "TENVORA_PORTAL_BASE", 4, false},
        {"PortalWeb", "TENVORA_PORTAL_WEB", 0, false},           {"PortalCA", "TENVORA_PORTAL_CA", 0, false},
        {"BackupServidor", "TENVORA_BACKUP_SERVIDOR", 5, false}, {"BackupUsuario", "TENVORA_BACKUP_USUARIO", 6, false},
        {"BackupClave", "TENVORA_BACKUP_CLAVE", 7, true},        {"BackupCA", "TENVORA_BACKUP_CA", 0, false},
    };
    for (const Servicio &s : kServicios) {
        const ClaveIni c{"ServiciosOnline", s.clave};
        // Column 0 leaves columna empty, so reads never fall back to the database and writes touch
        // only the ini.
        const QString columna = s.columna > 0 ? QStringLiteral("test_titulo%1").arg(s.columna) : QString();
        AjusteConfiguracion a = textoIni(c);
        a.secreto = s.secreto;
        a.variableEntorno = QString::fromLatin1(s.variable);
        a.leer = [c, s, columna](const Fuentes &f) {
            // Secrets always read as empty, so the dialog never shows a stored password.
            if (s.secreto)
                return QString();
            if (const QString entorno = qEnvironmentVariable(s.variable); !entorno.isEmpty())
                return entorno;
            // A non-empty ini value wins. An empty one is still returned when there is no column
            // to fall back on.
            if (const QString delIni = f.ini.texto(c); !delIni.isEmpty() || columna.isEmpty())
                return delIni;
            // Last resort: the column's text, deciphered with the office's cipher.
            return Cifrador::deLaOficina(f.ini.ini()).descifrarOVacio(ConfiguracionOficina(f.db).leer(columna));
        };
        a.escribir = [c, s, columna](const Fuentes &f, const QString &v) {
            // Nothing is stored when the environment variable is set, because leer would return it
            // anyway. Nothing is stored either when a secret is left blank, so an untouched
            // password field keeps the stored one.
            if (!qEnvironmentVariable(s.variable).isEmpty() || (s.secreto && v.isEmpty()))
                return;
            // A setting with a column is stored trimmed and enciphered in the office database. The
            // ini then gets the trimmed clear text, or empty text for a secret.
            if (!columna.isEmpty())
                ConfiguracionOficina(f.db).escribir(columna, Cifrador::deLaOficina(f.ini.ini()).cifrar(v.trimmed()));
            f.ini.fijarTexto(c, s.secreto ? QString() : v.trimmed());
        };
        lista.push_back(std::move(a));
    }
}

// primerError checks settings in this order, so the error reported is the earliest invalid setting
// here.
std::vector<AjusteConfiguracion> construirAjustes()
{
    using namespace claveini;
    std::vector<AjusteConfiguracion> l;
    l.push_back(datoOficina(NombreEmpresa, &DatosOficina::nombre_empresa));
    l.push_back(datoOficina(TelefonoEmpresa, &DatosOficina::telefono_empresa));
    l.push_back(datoOficina(EmailEmpresa, &DatosOficina::email_empresa));
    l.push_back(datoOficina(Localidad, &DatosOficina::localidad));
    l.push_back(datoOficina(Provincia, &DatosOficina::provincia));
    l.push_back(datoOficina(Pais, &DatosOficina::pais));
    // The currency must only be non-blank. Its text is normalized into a TMoneda when written.
    l.push_back({QStringLiteral("configuracion/moneda"),
                 [](const Fuentes &f) { return ObtenerMonedaOficina(f.db).nombre; },
                 [](const QString &v) {
                     return v.trimmed().isEmpty() ? QStringLiteral("Debe elegir la moneda de la oficina.") : QString();
                 },
                 [](const Fuentes &f, const QString &v) { GuardarMonedaOficina(f.db, TMoneda::normalizar(v)); }});
    l.push_back(interruptor(Interruptor::SincronizarVelmora));

    // 0 days is allowed, unlike the font sizes below, which must be at least 1.
    l.push_back(numeroIni(AlarmaDiasVencimientoContrato, QString::number(ConfiguracionLocal::kAlarmaDiasPropuesta), 0));

    l.push_back(interruptor(Interruptor::IrUltimaLiquidacion));
    // Stored through its own setter with the trimmed text and no validation here. Reads "0" when
    // the key is missing.
    AjusteConfiguracion meses = textoIni(MostrarUltimosMeses, QStringLiteral("0"));
    meses.escribir = [](const Fuentes &f, const QString &v) { f.ini.fijarMostrarUltimosMeses(v.trimmed()); };
    l.push_back(meses);
    l.push_back(interruptor(Interruptor::AmpliarMontos));
    l.push_back(interruptor(Interruptor::MostrarFechas));
    l.push_back(interruptor(Interruptor::MostrarLineaTemporal));
    // Same pattern: reads "45" when the key is missing and is written through its own setter.
    AjusteConfiguracion dias = textoIni(DiasLineaTemporal, QStringLiteral("45"));
    dias.escribir = [](const Fuentes &f, const QString &v) { f.ini.fijarDiasLineaTemporal(v.trimmed()); };
    l.push_back(dias);
    l.push_back(opcionEntera(PunitoriosDesdeInicio));

    // One color setting for each ColorIni value from 0 to kCantidadColoresIni - 1.
    for (int c = 0; c < kCantidadColoresIni; ++c)
        l.push_back(color(static_cast<ColorIni>(c)));
    agregarImpuestos(l);

    l.push_back(margen(MargenIzquierdoImpresion));
    l.push_back(margen(MargenArribaImpresion));
    l.push_back(tipoRecibo(TipoReciboPropietario, &ConfiguracionLocal::tipoReciboPropietario,
                           ConfiguracionLocal::tiposReciboPropietario()));
    l.push_back(tipoRecibo(TipoReciboInquilino, &ConfiguracionLocal::tipoReciboInquilino,
                           ConfiguracionLocal::tiposReciboInquilino()));
    // Reads "FechaPC" when blank. A written value goes to both the T1 and the C receipt keys, so
    // the two receipt types share one choice.
    AjusteConfiguracion fecha = textoIni(T1FechaRecibo);
    fecha.leer = [](const Fuentes &f) {
        const QString v = f.ini.texto(T1FechaRecibo);
        return v.isEmpty() ? QStringLiteral("FechaPC") : v;
    };
    fecha.validar = unoDe(fecha.clave, {QStringLiteral("FechaPC"), QStringLiteral("FechaLiquidacion"),
                                        QStringLiteral("FechaVacia")});
    fecha.escribir = [](const Fuentes &f, const QString &v) {
        f.ini.fijarTexto(T1FechaRecibo, v);
        f.ini.fijarTexto(CFechaRecibo, v);
    };
    l.push_back(fecha);

    l.push_back(opcionEntera(UsarLogoSistemaEnFE));
    l.push_back(interruptor(Interruptor::UsarMembreteInquilino));
    l.push_back(interruptor(Interruptor::UsarMembreteInquilinoRecuadro));
    l.push_back(interruptor(Interruptor::UsarMembretePropietario));
    l.push_back(interruptor(Interruptor::UsarMembretePropietarioRecuadro));

    l.push_back(numeroIni(T1TamanoLetraEncabezado, QStringLiteral("11"), 1));
    l.push_back(numeroIni(T1TamanoLetraNotas, QStringLiteral("11"), 1));
    l.push_back(interruptor(Interruptor::T1ImprimirSoloOriginal));
    AjusteConfiguracion honorarios = textoIni(T1PalabraHonorarios);
    honorarios.leer = [](const Fuentes &f) {
        const QString v = f.ini.texto(T1PalabraHonorarios);
        // Blank reads as the T1 configuration's default word.
        return v.isEmpty() ? TConfiguracionT1().palabraHonorarios : v;
    };
    l.push_back(honorarios);
    // Each receipt text is a separate multi-line setting.
    for (const ClaveIni c : {T1TextoRecibo, T1TextoReciboPropietarioAlquiler, T1TextoReciboPropietarioHonorarios,
                             CTexto, CTextoPropietario, T3TextoInquilino, T3TextoInquilinoEspecial,
                             T3TextoPropietarioHonorarios})
        l.push_back(multilineaIni(c));

    // No default and blank allowed: an empty size passes, and a filled one must be at least 1.
    l.push_back(numeroIni(CTamanoLetraEncabezado, {}, 1, true));
    AjusteConfiguracion formato = textoIni(CFormatoInquilino);
    // The value shown comes from the getter's interpretation of the key. Only formats 1 and 2 can
    // be written.
    formato.leer = [](const Fuentes &f) { return QString::number(f.ini.formatoInquilinoReciboC()); };
    formato.validar = unoDe(formato.clave, {kUno, QStringLiteral("2")});
    formato.escribir = [](const Fuentes &f, const QString &v) { f.ini.fijarEntero(CFormatoInquilino, v.toInt()); };
    l.push_back(formato);
    agregarPosicionesReciboC(l);
    l.push_back(interruptor(Interruptor::CImprimirPalabraFecha));
    l.push_back(interruptor(Interruptor::CImprimirPalabraFechaPropietario));

    // A stored interval outside the dialog's list is kept as it is.
    l.push_back(numeroIni(AlertaBackup, QString::number(ConfiguracionLocal::kIntervaloBackupPorDefecto), 0));
    l.push_back(interruptor(Interruptor::AutoBackup));
    l.push_back(textoIni(PathAutoBackup));
    l.push_back(numeroIni(AlertaBackupOnline, QString::number(ConfiguracionLocal::kIntervaloBackupPorDefecto), 0));
    l.push_back(interruptor(Interruptor::AutoBackupOnline));
    l.push_back(interruptor(Interruptor::BackupIncluirRecibosEmitidos));

    agregarServiciosOnline(l);

    l.push_back(textoIni(EmailsDeNombre));
    l.push_back(textoIni(EmailsDeEmail));
    return l;
}

// Key of the online-backup alert value that cargar sets to "1" when the office forces online
// backup.
const QString kAlertaBackupOnline = QStringLiteral("Misc/AlertaBackupOnline");

}  // namespace

const std::vector<AjusteConfiguracion> &ModeloConfiguracion::ajustes()
{
    // Built once on first use and shared by every model and by escribirUno. Pointers returned by
    // ajuste stay valid for the rest of the run.
    static const std::vector<AjusteConfiguracion> lista = construirAjustes();
    return lista;
}

const AjusteConfiguracion *ModeloConfiguracion::ajuste(const QString &clave)
{
    // Linear search ignoring case, so a key typed in any case finds its setting; nullptr when none
    // matches.
    for (const AjusteConfiguracion &a : ajustes())
        if (a.clave.compare(clave, Qt::CaseInsensitive) == 0)
            return &a;
    return nullptr;
}

ModeloConfiguracion::ModeloConfiguracion(TDModule1 &modulo, const ConfiguracionLocal &ini)
    : m_modulo(modulo), m_ini(ini)
{
}

AjusteConfiguracion::Fuentes ModeloConfiguracion::fuentes() const
{
    return {m_modulo.db(), m_ini};
}

// Reads every setting again and records the two receipt types as loaded, for cambianTiposRecibo.
// Taxes are locked again on each load.
void ModeloConfiguracion::cargar()
{
    const Fuentes f = fuentes();
    m_valores.clear();
    for (const AjusteConfiguracion &a : ajustes())
        m_valores[a.clave] = a.leer(f);
    m_tipoPropietarioInicial = valor(QStringLiteral("Misc/TipoReciboPropietario"));
    m_tipoInquilinoInicial = valor(QStringLiteral("Misc/TipoReciboInquilino"));
    m_impuestosDesbloqueados = false;
    // When the office forces online backup, these three values are set to "1" in the map over what
    // was read. Storage is untouched until aceptar writes them.
    m_backupOnlineForzado = ObtenerConfigSistemaEntero(m_modulo.db(), QStringLiteral("backup_online_forzado")) == 1;
    if (m_backupOnlineForzado) {
        m_valores[kAlertaBackupOnline] = kUno;
        m_valores[QStringLiteral("Misc/AutoBackupOnline")] = kUno;
        m_valores[QStringLiteral("Misc/Backup-IncluirRecibosEmitidos")] = kUno;
    }
}

QString ModeloConfiguracion::valor(const QString &clave) const
{
    // Unknown keys read as empty text.
    const auto it = m_valores.find(clave);
    return it == m_valores.end() ? QString() : it->second;
}

void ModeloConfiguracion::fijar(const QString &clave, const QString &valor)
{
    // Only keys filled by cargar can be set, so every fijar before cargar throws.
    if (!m_valores.contains(clave))
        throw ErrorConversion(QStringLiteral("No existe el ajuste \"%1\".").arg(clave));
    m_valores[clave] = valor;
}

bool ModeloConfiguracion::desbloquearImpuestos(Avisador &avisador)
{
    // Asks only while still locked. Once the user agrees, later calls return true without asking
    // until the next cargar.
    if (!m_impuestosDesbloqueados && avisador.preguntar(kPreguntaImpuestos))
        m_impuestosDesbloqueados = true;
    return m_impuestosDesbloqueados;
}

bool ModeloConfiguracion::cambianTiposRecibo() const
{
    return valor(QStringLiteral("Misc/TipoReciboPropietario")) != m_tipoPropietarioInicial ||
           valor(QStringLiteral("Misc/TipoReciboInquilino")) != m_tipoInquilinoInicial;
}

std::optional<std::pair<QString, QString>> ModeloConfiguracion::primerError() const
{
    for (const AjusteConfiguracion &a : ajustes()) {
        // Locked tax settings are skipped here and in aceptar, so their stored values are neither
        // checked nor rewritten.
        if (a.impuesto && !m_impuestosDesbloqueados)
            continue;
        if (const QString error = a.validar(valor(a.clave)); !error.isEmpty())
            return std::pair{a.clave, error};
    }
    return std::nullopt;
}

bool ModeloConfiguracion::aceptar(Avisador &avisador)
{
    // Validation runs before the transaction opens, so one invalid value stops the whole save and
    // nothing is written.
    if (const auto error = primerError()) {
        avisador.error(error->second);
        return false;
    }
    const Fuentes f = fuentes();
    {
        // The history entry and every write happen inside one transaction scope.
        Transaccion transaccion(m_modulo.db());
        m_modulo.NuevaAccionHistorial(kAccion);
        for (const AjusteConfiguracion &a : ajustes())
            if (!a.impuesto || m_impuestosDesbloqueados)
                a.escribir(f, valor(a.clave));
    }
    // Compared with the values from cargar or the last aceptar. Both are then reset, so a second
    // accept without changes does not inform again.
    if (cambianTiposRecibo())
        avisador.informar(kTiposReciboCambiados);
    m_tipoPropietarioInicial = valor(QStringLiteral("Misc/TipoReciboPropietario"));
    m_tipoInquilinoInicial = valor(QStringLiteral("Misc/TipoReciboInquilino"));
    return true;
}

void ModeloConfiguracion::escribirUno(TDModule1 &modulo, const ConfiguracionLocal &ini, const QString &clave,
                                      const QString &valor)
{
    // Works on one setting straight from storage, without cargar or the map. Tax settings need no
    // unlocking on this path.
    const AjusteConfiguracion *a = ajuste(clave);
    if (!a)
        throw ErrorConversion(QStringLiteral("No existe el ajuste \"%1\".").arg(clave));
    // Secret settings are refused before validation, so a password is never taken from the command
    // line.
    if (a->secreto)
        throw ErrorConversion(QStringLiteral("Las claves no se escriben en la línea de comandos."));
    if (const QString error = a->validar(valor); !error.isEmpty())
        throw ErrorConversion(error);
    // The history entry and the single write share one transaction scope, as in aceptar.
    Transaccion transaccion(modulo.db());
    modulo.NuevaAccionHistorial(kAccion);
    a->escribir({modulo.db(), ini}, valor);
}

}  // namespace tenvora
