/*
 * Tests SesionPrincipal, which starts a session on an open data module. iniciar reads the ini file
 * and configuration, creates the working folders, normalizes the currency and runs startup
 * maintenance. Maintenance runs only when the filesystem type marks this machine as the server.
 * Opening and closing are recorded in historial_acciones. The filesystem type and the random draw
 * are injected through options, and the clock is fixed, so every outcome is predictable.
 */
#include "shell/sesionprincipal.h"

#include "core/reloj.h"
#include "shell/oficinashell.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaShell;

namespace {

class SesionPrincipalTest : public ::testing::Test {
protected:
    // Every session here starts on 2024-03-15. The destructor returns the clock to the real date.
    SesionPrincipalTest() { Reloj::fijarHoy(QDate(2024, 3, 15)); }
    ~SesionPrincipalTest() override { Reloj::fijarHoy(QDate()); }

    // The random draw is fixed to a constant, so the occasional analysis step can be forced on or
    // off.
    SesionPrincipal sesion(const QString &tipoSistemaArchivos, int aleatorio = 0)
    {
        return SesionPrincipal(
            o.modulo, o.carpeta(), o.avisador,
            {.tipoSistemaArchivos = tipoSistemaArchivos, .aleatorio0a19 = [=] { return aleatorio; }});
    }
    int cantidad(const QString &sql) { return o.db().valor(sql).toInt(); }

    OficinaShell o;
};

TEST(SesionPrincipalTextos, AperturaYCierreDelHistorial)
{
    // The server flag prints as -1 when true and 0 when false. The database size is passed through
    // unchanged, including -1.
    EXPECT_EQ(SesionPrincipal::textoApertura(QStringLiteral("1.0.0.0"), true, 98304),
              "Apertura sistema: 1.0.0.0 - Serv: -1 - DB: 98304");
    EXPECT_EQ(SesionPrincipal::textoApertura(QStringLiteral("1.0.0.0"), false, -1),
              "Apertura sistema: 1.0.0.0 - Serv: 0 - DB: -1");
    EXPECT_EQ(SesionPrincipal::textoCierre(4096), "Cierre sistema - DB: 4096");
    // The version must be four dot-separated numbers.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+\\.\\d+$"))
                    .match(SesionPrincipal::GetAppVersion())
                    .hasMatch());
}

TEST_F(SesionPrincipalTest, ElMantenimientoDeInicioSoloCorreEnElServidor)
{
    struct Caso {
        const char *tipo;
        int aleatorio;
        bool reparado;
        bool analizado;
    };
    // ext4 marks the server, so the broken settlement row is repaired in both ext4 cases. With the
    // draw at 1 the database is also analyzed, creating sqlite_stat1. With 7 it is not. nfs4 is
    // not the server, so nothing runs.
    const Caso casos[] = {
        {"ext4", 1, true, true},
        {"ext4", 7, true, false},
        {"nfs4", 1, false, false},
    };
    for (const Caso &c : casos) {
        // Each case starts from the same state: no statistics table and two settlement rows. One
        // of the rows has NULL cuota and date.
        o.db().ejecutar(QStringLiteral("DROP TABLE IF EXISTS sqlite_stat1"));
        o.db().ejecutar(QStringLiteral("DELETE FROM liquidaciones"));
        o.db().ejecutar(QStringLiteral("INSERT INTO liquidaciones (idcontrato, cuota, fecha_modificacion) "
                                       "VALUES (1, NULL, NULL), (1, 1, '20240301')"));
        SesionPrincipal s = sesion(QString::fromLatin1(c.tipo), c.aleatorio);
        s.iniciar();
        EXPECT_EQ(s.esServidor(), c.reparado) << c.tipo;
        // Repair removes the row with NULL cuota and date, leaving 1 of the 2 rows.
        EXPECT_EQ(cantidad(QStringLiteral("SELECT COUNT(*) FROM liquidaciones")), c.reparado ? 1 : 2) << c.tipo;
        EXPECT_EQ(o.db().existeTabla(QStringLiteral("sqlite_stat1")), c.analizado) << c.tipo << c.aleatorio;
    }
}

TEST_F(SesionPrincipalTest, LaMonedaDeLaOficinaSeNormalizaAlIniciar)
{
    struct Caso {
        const char *guardada;
        const char *nombre;
        const char *simbolo;
    };
    // Names are trimmed and capitalized, and an empty name becomes Pesos. Each known name gets its
    // symbol. An unknown name such as Yenes keeps its spelling and gets no symbol.
    const Caso casos[] = {
        {"PESOS ", "Pesos", "$"}, {"", "Pesos", "$"},        {"euros", "Euros", "€"},
        {"Dolares", "Dolares", "U$D"}, {"guaraníes", "Guaraníes", "Gs"}, {"Yenes", "Yenes", ""},
    };
    for (const Caso &c : casos) {
        // Clearing the stored symbol forces iniciar to derive the symbol from the name.
        o.db().ejecutar(QStringLiteral("UPDATE configuracion SET moneda = :m, moneda_simbolo = ''"),
                        {{QStringLiteral(":m"), QString::fromUtf8(c.guardada)}});
        SesionPrincipal s = sesion(QStringLiteral("ext4"));
        s.iniciar();
        EXPECT_EQ(s.moneda, QString::fromUtf8(c.nombre)) << c.guardada;
        EXPECT_EQ(s.moneda_simbolo, QString::fromUtf8(c.simbolo)) << c.guardada;
    }
}

TEST_F(SesionPrincipalTest, IniciarLeeLaOficinaYCreaLasCarpetas)
{
    // The ini file lives in the office folder, and these keys go in its Misc section.
    ArchivoIni ini(o.ruta(QStringLiteral("tenvora.ini")));
    ini.escribirTexto(QStringLiteral("Misc"), QStringLiteral("NombreEmpresa"), QStringLiteral("Inmobiliaria Sur"));
    ini.escribirTexto(QStringLiteral("Misc"), QStringLiteral("AlarmaDiasVencimientoContrato"), QStringLiteral("40"));
    // A custom first tax name replaces that tax's default. The empty third tax falls back to its
    // default, Luz.
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET impuesto1 = 'ABL CABA', impuesto3 = ''"));

    SesionPrincipal s = sesion(QStringLiteral("ext4"));
    s.iniciar();
    EXPECT_EQ(s.FechaHoy_Anio, 2024);
    EXPECT_EQ(s.FechaHoy_Mes, 3);
    EXPECT_EQ(s.FechaHoy_Dia, 15);
    EXPECT_EQ(s.nombreInmobiliaria, "Inmobiliaria Sur");
    EXPECT_EQ(s.alarmaDiasVencimientoContrato, 40);
    // With no MostrarSaldos key, balances start visible.
    EXPECT_TRUE(s.mostrar_saldos);
    EXPECT_FALSE(s.abortado);
    // There are always ten debtor titles, one per tax slot. Slots without a custom name use their
    // default.
    const QStringList titulos = s.titulosDeudoresImpuestos();
    ASSERT_EQ(titulos.size(), 10);
    EXPECT_EQ(titulos.at(0), "Deudores ABL CABA");
    EXPECT_EQ(titulos.at(2), "Deudores Luz");
    EXPECT_EQ(titulos.at(9), "Deudores Tasa 10");
    EXPECT_TRUE(QDir(o.ruta(QStringLiteral("recibos/2024"))).exists());
    EXPECT_TRUE(QDir(o.ruta(QStringLiteral("internal/barcode"))).exists());
}

TEST_F(SesionPrincipalTest, AperturaYCierreQuedanEnElHistorial)
{
    SesionPrincipal s = sesion(QStringLiteral("ext4"));
    s.iniciar();
    s.registrarApertura();
    s.registrarCierre();
    const Filas filas = o.db().consultar(
        QStringLiteral("SELECT accion, fecha, idcontrato, idliquidacion FROM historial_acciones ORDER BY id"));
    ASSERT_EQ(filas.cantidad(), 2);
    // The size written to the log is the database file's size on disk. Serv shows -1 because ext4
    // makes this session the server.
    const QString tamano = QString::number(QFileInfo(o.archivoBase()).size());
    EXPECT_EQ(filas.valor(0, QStringLiteral("accion")).toString(),
              QStringLiteral("Apertura sistema: %1 - Serv: -1 - DB: ").arg(SesionPrincipal::GetAppVersion()) + tamano);
    EXPECT_TRUE(filas.valor(1, QStringLiteral("accion")).toString().startsWith(QStringLiteral("Cierre sistema - DB: ")));
    // The log date comes from the fixed clock in yyyyMMdd form, with no contract or settlement
    // attached.
    EXPECT_EQ(filas.valor(0, QStringLiteral("fecha")).toString(), "20240315");
    EXPECT_EQ(filas.valor(0, QStringLiteral("idcontrato")).toInt(), 0);
    EXPECT_EQ(filas.valor(0, QStringLiteral("idliquidacion")).toInt(), 0);
}

TEST_F(SesionPrincipalTest, DeshabilitarSaldosAlternaYGuardaLaClave)
{
    SesionPrincipal s = sesion(QStringLiteral("ext4"));
    s.iniciar();
    const ArchivoIni ini(o.ruta(QStringLiteral("tenvora.ini")));
    // Each call flips the balance flag, returns the new value and writes it to the ini file as "0"
    // or "1".
    EXPECT_FALSE(s.alternarSaldos());
    EXPECT_EQ(ini.leerTexto(QStringLiteral("Misc"), QStringLiteral("MostrarSaldos")), "0");
    EXPECT_TRUE(s.alternarSaldos());
    EXPECT_EQ(ini.leerTexto(QStringLiteral("Misc"), QStringLiteral("MostrarSaldos")), "1");
}

TEST_F(SesionPrincipalTest, PlantillasGeneralesDeEmailEnOrden)
{
    // Only templates whose ambito is general are kept, matched regardless of case. Contract
    // templates are left out, and insertion order is kept.
    o.db().ejecutar(QStringLiteral("INSERT INTO emails (asunto, texto, ambito, para) VALUES "
                                   "('Feliz año', 'Saludos', 'general', ''), ('Aviso', 'x', 'contrato', 'Inquilino'), "
                                   "('Cierre por vacaciones', 'y', 'General', '')"));
    SesionPrincipal s = sesion(QStringLiteral("ext4"));
    QStringList asuntos;
    for (const auto &p : s.plantillasEmailGenerales())
        asuntos << p.asunto;
    EXPECT_EQ(asuntos, (QStringList{QStringLiteral("Feliz año"), QStringLiteral("Cierre por vacaciones")}));
}

TEST_F(SesionPrincipalTest, InformacionDeConexion)
{
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET recibo_numero = 1234"));
    // cifs is reported as a network drive.
    SesionPrincipal s = sesion(QStringLiteral("cifs"));
    s.iniciar();
    const QString texto = s.textoConexion();
    EXPECT_TRUE(texto.startsWith(QStringLiteral("****  Conexion LOCAL\r\n\r\n* OS: ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("* Tipo de disco: unidad de red\r\n\r\n")));
    // The database path is preceded by a lone "\r", as in the pure text builder.
    EXPECT_TRUE(texto.contains(QStringLiteral("* Path base: \r") + s.rutas.path_base + QStringLiteral("\r\n\r\n")));
    EXPECT_TRUE(texto.contains(QStringLiteral("* Nro. Recibo: 1234\r\n\r\n")));
    EXPECT_TRUE(texto.endsWith(QStringLiteral("SQLite Server Ver: ") + o.modulo.SQLiteServerVersion() +
                               QStringLiteral("\r\n")));
}

}  // namespace
