/*
 * Tests ModeloConfiguracion, the settings dialog model addressed by "Seccion/Clave" strings.
 * cargar reads each field from the ini, the configuration row, tipostasa or encrypted columns.
 * fijar sets a field's text, and aceptar validates every field before writing any of them back and
 * records one audit action. The static escribirUno validates and writes a single key. The fixture
 * opens one tenvora.ini twice: through ConfiguracionLocal, which the model uses, and through
 * ArchivoIni, which seeds and reads raw text. DatosEn exposes the recorded audit actions.
 */
#include "shell/configuraciongeneral.h"

#include "core/archivoini.h"
#include "core/cifrador.h"
#include "core/configuracionlocal.h"
#include "core/errorconversion.h"
#include "shell/oficinashell.h"
#include "support/datos/datosprueba.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::DatosEn;
using tenvora::prueba::OficinaShell;

namespace {

class ConfiguracionGeneralTest : public ::testing::Test {
protected:
    QString ini(const char *seccion, const char *clave)
    {
        // Reads the raw stored text, so conversions done by the model (such as "/n" for line
        // breaks) are visible.
        return archivo.leerTexto(QString::fromLatin1(seccion), QString::fromLatin1(clave));
    }
    // Returns the first value of a query as text; used to read single configuration columns or
    // concatenations of them.
    QString columna(const QString &sql) { return o.db().valor(sql).toString(); }

    OficinaShell o;
    DatosEn datos{o.db()};
    ConfiguracionLocal config{o.ruta(QStringLiteral("tenvora.ini"))};
    ArchivoIni archivo{o.ruta(QStringLiteral("tenvora.ini"))};
    // Declared after o and config because members are built in declaration order and the model
    // needs both.
    ModeloConfiguracion modelo{o.modulo, config};
};

TEST_F(ConfiguracionGeneralTest, CargaConSusValoresPorDefecto)
{
    // Stored values where the dialog's own defaults once differed from the main window's.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET impuesto3 = '', impuesto6 = 'Consorcio'"));
    o.db().ejecutar(QStringLiteral("UPDATE tipostasa SET visible = 0 WHERE id = 2"));
    // Per the expected values, impuesto3's empty stored name loads as the default "Luz", while
    // impuesto6 keeps its stored "Consorcio", and the hidden type 2 loads visible2 as "0".
    modelo.cargar();
    // A nullptr value marks a key that is not a dialog field, for which ajuste must return
    // nullptr.
    const std::pair<const char *, const char *> esperados[] = {
        {"Misc/AlarmaDiasVencimientoContrato", "40"},
        {"Misc/MostrarUltimosMeses", "0"},
        {"Misc/DiasLineaTemporal", "45"},
        {"Misc/SincronizarVelmora", "1"},
        {"Misc/MostrarSaldos", nullptr},  // not a field of the dialog
        {"Misc/ColorResaltado", "255"},
        {"Misc/ColorResaltado2Letra", "0"},
        {"Misc/ColorRecibosPresentado1", "33023"},
        {"configuracion/impuesto1", "ABL"},
        {"configuracion/impuesto3", "Luz"},
        {"configuracion/impuesto6", "Consorcio"},
        {"configuracion/impuesto10", "Tasa 10"},
        {"tipostasa/visible2", "0"},
        {"tipostasa/visible3", "1"},
        {"configuracion/moneda", "Pesos"},
        {"Misc/TipoReciboPropietario", "1"},
        {"Recibo-T1/FechaRecibo", "FechaPC"},
        {"Recibo-T1/TamanoLetraEncabezado", "11"},
        {"Recibo-T1/PalabraHonorarios", "Honorarios:"},
        {"Recibo-C/FormatoInquilino", "1"},
        {"Recibo-C/Arriba", "50"},
        {"Recibo-C/DerechaPropietario", "500"},
        {"Recibo-C/FechaIzquierdaPropietario", "360"},
        {"Misc/AlertaBackup", "7"},
        {"Misc/AutoBackup", "0"},
    };
    for (const auto &[clave, valor] : esperados) {
        EXPECT_EQ(ModeloConfiguracion::ajuste(QString::fromLatin1(clave)) != nullptr, valor != nullptr) << clave;
        if (valor)
            EXPECT_EQ(modelo.valor(QString::fromLatin1(clave)), QString::fromUtf8(valor)) << clave;
    }
}

TEST_F(ConfiguracionGeneralTest, DatosDeOficinaDelIniYLaBase)
{
    // The ini holds a name and a phone, and the database holds a name and an empty phone. The
    // database name wins, and the empty database phone falls back to the ini's "4444".
    archivo.escribirTexto("Misc", "NombreEmpresa", "Del ini");
    archivo.escribirTexto("Misc", "TelefonoEmpresa", "4444");
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'De la base', telefono_empresa = ''"));
    modelo.cargar();
    EXPECT_EQ(modelo.valor("Misc/NombreEmpresa"), "De la base");
    EXPECT_EQ(modelo.valor("Misc/TelefonoEmpresa"), "4444");

    modelo.fijar("Misc/NombreEmpresa", "Inmobiliaria \"Sur\"");
    modelo.fijar("Misc/Localidad", "Rosario");
    modelo.fijar("Misc/EmailEmpresa", "sur@ejemplo.com");
    modelo.fijar("configuracion/moneda", "Euros");
    // Name and locality go to both the ini and the database, while e-mail and phone go to the
    // database only; choosing "Euros" also stores the symbol "€".
    ASSERT_TRUE(modelo.aceptar(o.avisador));
    EXPECT_EQ(ini("Misc", "NombreEmpresa"), "Inmobiliaria \"Sur\"");
    EXPECT_EQ(ini("Misc", "Localidad"), "Rosario");
    EXPECT_EQ(ini("Misc", "EmailEmpresa"), QString());  // e-mail and telephone go to the database only
    EXPECT_EQ(columna("SELECT nombre_empresa || '|' || telefono_empresa || '|' || email_empresa || '|' || localidad "
                      "|| '|' || moneda || '|' || moneda_simbolo FROM configuracion"),
              "Inmobiliaria \"Sur\"|4444|sur@ejemplo.com|Rosario|Euros|€");
    // One accept records a single audit action, whatever the number of changed fields.
    EXPECT_EQ(datos.acciones(), QStringList{"Cambios en Configuración"});
}

// Every field goes back where it was read from, converted as the dialog does.
TEST_F(ConfiguracionGeneralTest, AceptarEscribeCadaClave)
{
    modelo.cargar();
    struct Caso {
        const char *clave;
        const char *valor;
        const char *seccion;
        const char *claveIni;
        const char *guardado;
    };
    // Where guardado differs from valor, the model converts: "seis" stores 0 and "3.5" keeps 45
    // for these two keys, and TextoRecibo's line break is stored as "/n". FechaRecibo is read from
    // Recibo-C but, per the check after aceptar, is also written under Recibo-T1.
    const Caso casos[] = {
        {"Misc/AlarmaDiasVencimientoContrato", "15", "Misc", "AlarmaDiasVencimientoContrato", "15"},
        {"Misc/MostrarUltimosMeses", "seis", "Misc", "MostrarUltimosMeses", "0"},
        {"Misc/DiasLineaTemporal", "3.5", "Misc", "DiasLineaTemporal", "45"},
        {"Misc/IrUltimaLiquidacion", "1", "Misc", "IrUltimaLiquidacion", "1"},
        {"Misc/SincronizarVelmora", "0", "Misc", "SincronizarVelmora", "0"},
        {"Misc/PunitoriosDesdeInicio", "1", "Misc", "PunitoriosDesdeInicio", "1"},
        {"Misc/ColorResaltado3", "16711680", "Misc", "ColorResaltado3", "16711680"},
        {"Misc/MargenIzquierdoImpresion", "12", "Misc", "MargenIzquierdoImpresion", "12"},
        {"Misc/MargenArribaImpresion", "", "Misc", "MargenArribaImpresion", ""},
        {"Misc/TipoReciboPropietario", "4", "Misc", "TipoReciboPropietario", "4"},
        {"Recibo-T1/FechaRecibo", "FechaVacia", "Recibo-C", "FechaRecibo", "FechaVacia"},
        {"Misc/UsarLogoSistemaEnFE", "1", "Misc", "UsarLogoSistemaEnFE", "1"},
        {"Misc/UsarMembreteInquilinoRecuadro", "1", "Misc", "UsarMembreteInquilinoRecuadro", "1"},
        {"Recibo-T1/TamanoLetraNotas", "9", "Recibo-T1", "TamanoLetraNotas", "9"},
        {"Recibo-T1/ImprimirSoloOriginal", "1", "Recibo-T1", "ImprimirSoloOriginal", "1"},
        {"Recibo-T1/TextoRecibo", "Recibí de %locatario%\nla suma", "Recibo-T1", "TextoRecibo",
         "Recibí de %locatario%/nla suma"},
        {"Recibo-T3/TextoInquilinoEspecial", "Especial", "Recibo-T3", "TextoInquilinoEspecial", "Especial"},
        {"Recibo-C/FormatoInquilino", "2", "Recibo-C", "FormatoInquilino", "2"},
        {"Recibo-C/FechaArribaPropietario", "25", "Recibo-C", "FechaArribaPropietario", "25"},
        {"Recibo-C/ImprimirPalabraFecha", "0", "Recibo-C", "ImprimirPalabraFecha", "0"},
        {"Misc/AlertaBackup", "15", "Misc", "AlertaBackup", "15"},
        {"Misc/PathAutoBackup", "/tmp/copias", "Misc", "PathAutoBackup", "/tmp/copias"},
        {"Misc/Backup-IncluirRecibosEmitidos", "1", "Misc", "Backup-IncluirRecibosEmitidos", "1"},
        {"Misc/EmailsDeNombre", "Sur", "Misc", "EmailsDeNombre", "Sur"},
    };
    // All fields are set first and written by a single aceptar.
    for (const Caso &c : casos)
        modelo.fijar(QString::fromLatin1(c.clave), QString::fromUtf8(c.valor));
    ASSERT_TRUE(modelo.aceptar(o.avisador));
    for (const Caso &c : casos)
        EXPECT_EQ(ini(c.seccion, c.claveIni), QString::fromUtf8(c.guardado)) << c.clave;
    EXPECT_EQ(ini("Recibo-T1", "FechaRecibo"), "FechaVacia");
    // Changing the owner receipt type raises one kTiposReciboCambiados notice.
    EXPECT_EQ(o.avisador.textos(), QStringList{ModeloConfiguracion::kTiposReciboCambiados});

    // Read back, the fields show what was stored.
    ModeloConfiguracion otra(o.modulo, config);
    otra.cargar();
    // On load the stored "/n" turns back into a line break.
    EXPECT_EQ(otra.valor("Recibo-T1/TextoRecibo"), "Recibí de %locatario%\nla suma");
    EXPECT_EQ(otra.valor("Misc/DiasLineaTemporal"), "45");
    // A freshly loaded model has no pending receipt-type change.
    EXPECT_FALSE(otra.cambianTiposRecibo());
}

TEST_F(ConfiguracionGeneralTest, ImpuestosSoloDesbloqueados)
{
    modelo.cargar();
    modelo.fijar("configuracion/impuesto3", "Electricidad");
    modelo.fijar("tipostasa/visible3", "0");
    // The first answer refuses the unlock, so desbloquearImpuestos returns false and aceptar drops
    // the tax name and visibility edits.
    o.avisador.respuestas = {false};
    EXPECT_FALSE(modelo.desbloquearImpuestos(o.avisador));
    ASSERT_TRUE(modelo.aceptar(o.avisador));
    // Untouched, with empty stored names: "Luz" stays "Luz" everywhere.
    EXPECT_EQ(columna("SELECT impuesto3 FROM configuracion"), QString());
    EXPECT_EQ(columna("SELECT visible FROM tipostasa WHERE id = 3"), "1");

    o.avisador.respuestas = {true};
    EXPECT_TRUE(modelo.desbloquearImpuestos(o.avisador));
    // One question is asked per desbloquearImpuestos call.
    EXPECT_EQ(o.avisador.textos(), (QStringList{ModeloConfiguracion::kPreguntaImpuestos,
                                                ModeloConfiguracion::kPreguntaImpuestos}));
    ASSERT_TRUE(modelo.aceptar(o.avisador));
    // Once unlocked, the untouched impuesto4 is also written, with its displayed default "Gas".
    EXPECT_EQ(columna("SELECT impuesto3 || '|' || impuesto4 FROM configuracion"), "Electricidad|Gas");
    EXPECT_EQ(columna("SELECT tasa || '|' || visible FROM tipostasa WHERE id = 3"), "Electricidad|0");
}

TEST_F(ConfiguracionGeneralTest, IntervaloFueraDeLaListaYBackupForzado)
{
    // A value outside the dialog's list survives both loading and accepting unchanged.
    archivo.escribirTexto("Misc", "AlertaBackup", "8");
    modelo.cargar();
    EXPECT_EQ(modelo.valor("Misc/AlertaBackup"), "8");
    ASSERT_TRUE(modelo.aceptar(o.avisador));
    EXPECT_EQ(ini("Misc", "AlertaBackup"), "8");

    archivo.escribirTexto("Misc", "AlertaBackupOnline", "30");
    // With backup_online_forzado at '0', the ini's interval of 30 is shown; at '1', cargar forces
    // the interval and the two online-backup flags to 1.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion_sistema SET valor = '0' WHERE campo = 'backup_online_forzado'"));
    modelo.cargar();
    EXPECT_FALSE(modelo.backupOnlineForzado());
    EXPECT_EQ(modelo.valor("Misc/AlertaBackupOnline"), "30");
    o.db().ejecutar(QStringLiteral("UPDATE configuracion_sistema SET valor = '1' WHERE campo = 'backup_online_forzado'"));
    modelo.cargar();
    EXPECT_TRUE(modelo.backupOnlineForzado());
    EXPECT_EQ(modelo.valor("Misc/AlertaBackupOnline"), "1");
    EXPECT_EQ(modelo.valor("Misc/AutoBackupOnline"), "1");
    EXPECT_EQ(modelo.valor("Misc/Backup-IncluirRecibosEmitidos"), "1");
}

TEST_F(ConfiguracionGeneralTest, ValorInvalidoNoEscribeNada)
{
    modelo.cargar();
    modelo.fijar("Misc/NombreEmpresa", "No se guarda");
    // Rejected inputs: a comma decimal, letters, a negative day count, font size 0, tenant receipt
    // type 4 (the owner type accepts 4 above), a colour name, and an unknown date mode.
    const std::pair<const char *, const char *> invalidos[] = {
        {"Recibo-C/Izquierda", "12,5"}, {"Recibo-C/ArribaPropietario", "abc"},
        {"Misc/AlarmaDiasVencimientoContrato", "-1"}, {"Recibo-T1/TamanoLetraEncabezado", "0"},
        {"Misc/TipoReciboInquilino", "4"}, {"Misc/ColorResaltado", "rojo"}, {"Recibo-T1/FechaRecibo", "Hoy"},
    };
    for (const auto &[clave, valor] : invalidos) {
        // A fresh model per case, so one rejected value cannot affect the next case.
        ModeloConfiguracion m(o.modulo, config);
        m.cargar();
        m.fijar(QString::fromLatin1(clave), QString::fromLatin1(valor));
        // Clears earlier messages so exactly one message is counted for this case.
        o.avisador.avisos.clear();
        EXPECT_FALSE(m.aceptar(o.avisador)) << clave;
        ASSERT_EQ(o.avisador.textos().size(), 1);
        // The error message quotes the rejected text.
        EXPECT_TRUE(o.avisador.textos().first().contains(QString::fromLatin1(valor))) << o.avisador.textos().first().toStdString();
        EXPECT_THROW(ModeloConfiguracion::escribirUno(o.modulo, config, QString::fromLatin1(clave), QString::fromLatin1(valor)),
                     ErrorConversion);
    }
    // None of the rejected accepts wrote anything, not even valid fields such as the name, and no
    // audit action was recorded.
    EXPECT_EQ(ini("Misc", "NombreEmpresa"), QString());
    EXPECT_TRUE(datos.acciones().isEmpty());
    // An unknown key throws from both fijar and escribirUno.
    EXPECT_THROW(modelo.fijar("Misc/NoExiste", "1"), ErrorConversion);
    EXPECT_THROW(ModeloConfiguracion::escribirUno(o.modulo, config, "Misc/NoExiste", "1"), ErrorConversion);

    // Keys are found regardless of case, and the section is written with its canonical spelling
    // "Recibo-C".
    ModeloConfiguracion::escribirUno(o.modulo, config, "recibo-c/izquierda", "40");
    EXPECT_EQ(ini("Recibo-C", "Izquierda"), "40");
    // escribirUno writes only its key, so the earlier "No se guarda" on modelo is still not
    // stored.
    EXPECT_EQ(ini("Misc", "NombreEmpresa"), QString());  // one key only
    EXPECT_EQ(datos.acciones(), QStringList{"Cambios en Configuración"});
}

TEST_F(ConfiguracionGeneralTest, ServiciosOnlineConClavesCifradas)
{
    // The cipher is derived from the office ini, so the database values encrypted here are
    // readable by the model.
    const Cifrador cifrador = Cifrador::deLaOficina(archivo);
    archivo.escribirTexto("ServiciosOnline", "PortalClave", "enclaro");
    archivo.escribirTexto("ServiciosOnline", "PortalServidor", "portal.ejemplo.com");
    // Per the assertions below, test_titulo5 holds the backup server and test_titulo7 the backup
    // password, both encrypted.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET test_titulo5 = :s, test_titulo7 = :c"),
                    {{":s", cifrador.cifrar("ftp.ejemplo.com:2121")}, {":c", cifrador.cifrar("vieja")}});
    // The environment variable overrides the backup user on load. It is unset before the first
    // ASSERT so that it cannot leak into other tests when that assertion fails.
    qputenv("TENVORA_BACKUP_USUARIO", "desde-entorno");
    modelo.cargar();
    EXPECT_EQ(modelo.valor("ServiciosOnline/PortalServidor"), "portal.ejemplo.com");
    EXPECT_EQ(modelo.valor("ServiciosOnline/BackupServidor"), "ftp.ejemplo.com:2121");
    EXPECT_EQ(modelo.valor("ServiciosOnline/BackupUsuario"), "desde-entorno");
    // Passwords are never loaded into the fields; an empty password field on accept keeps the
    // stored value, as the "vieja" check shows.
    EXPECT_EQ(modelo.valor("ServiciosOnline/PortalClave"), QString());  // never shown
    EXPECT_EQ(modelo.valor("ServiciosOnline/BackupClave"), QString());

    modelo.fijar("ServiciosOnline/PortalClave", "Nueva");
    modelo.fijar("ServiciosOnline/BackupCA", "/etc/tenvora/ca.pem");
    const bool aceptado = modelo.aceptar(o.avisador);
    qunsetenv("TENVORA_BACKUP_USUARIO");
    ASSERT_TRUE(aceptado);
    // Accepting removes the clear-text portal password from the ini and stores the new one
    // encrypted in test_titulo3.
    EXPECT_EQ(ini("ServiciosOnline", "PortalClave"), QString());  // no password left in clear
    EXPECT_EQ(cifrador.descifrarOVacio(columna("SELECT test_titulo3 FROM configuracion")), "Nueva");
    EXPECT_EQ(cifrador.descifrarOVacio(columna("SELECT test_titulo7 FROM configuracion")), "vieja");  // kept
    EXPECT_EQ(cifrador.descifrarOVacio(columna("SELECT test_titulo1 FROM configuracion")), "portal.ejemplo.com");
    EXPECT_EQ(ini("ServiciosOnline", "BackupCA"), "/etc/tenvora/ca.pem");
    EXPECT_EQ(ini("ServiciosOnline", "BackupUsuario"), QString());  // the variable's value is not stored
    // The backup password cannot be written through escribirUno.
    EXPECT_THROW(ModeloConfiguracion::escribirUno(o.modulo, config, "ServiciosOnline/BackupClave", "x"), ErrorConversion);
}

}  // namespace
