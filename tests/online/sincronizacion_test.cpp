/*
 * Runs the portal synchronization against the test MariaDB server and checks both sides
 * afterwards. It looks at the office database, the server's tables, the log lines the run reports
 * and, through the server's general log, the statements the run actually executed. The tests cover
 * the office-data upload, batched publishing of marked contracts with their settlements and fees,
 * and exact transfer of texts and nulls. They also cover the remote statement queue, certificate
 * rewriting, failure without partial marking, runs without publishing, rejected TLS, index
 * download and version comparison.
 */
#include "core/cifrador.h"
#include "online/descargaindices.h"
#include "online/portalprueba.h"

#include <QDate>
#include <QFile>

namespace tenvora {
namespace {

using prueba::ContratoPrueba;
using prueba::InmueblePrueba;

class SincronizacionTest : public prueba::PortalPrueba {
protected:
    // Creates a property and a contract on it, then one settled month per settlement starting
    // January 2000, with i + 1 as the third value. For example, contratoCon(3) gives months
    // 200001, 200002 and 200003 numbered 1 to 3.
    qint64 contratoCon(int liquidaciones, const InmueblePrueba &inmueble = {.calle = QStringLiteral("Mitre")})
    {
        const qint64 idinmueble = o.inmueble(inmueble);
        const qint64 id = o.contrato(ContratoPrueba{.inmueble = idinmueble}, 0);
        for (int i = 0; i < liquidaciones; ++i)
            o.mesLiquidado(id, QDate(2000, 1, 1).addMonths(i).toString(QStringLiteral("yyyyMM")), i + 1);
        return id;
    }

    qint64 contar(const QString &sql) { return o.contar(sql); }
    // The date of the last run, read through the office cipher. Tests compare it with today's
    // yyyyMMdd or with its value before a failed run.
    QString fa() { return Sincronizacion::GetFechaUltimaSincronizacion(o.db(), Cifrador::deLaOficina()); }

    // Rows per INSERT the server ran on that table.
    std::vector<int> filasPorInsert(const QString &tabla)
    {
        std::vector<int> filas;
        // The trailing space keeps a table from matching a longer name that starts the same way.
        // Rows are counted as the "), (" separators plus one, so VALUES (a), (b), (c) gives 3.
        for (const QString &s : ejecutadas(QStringLiteral("INSERT INTO ") + tabla + QLatin1Char(' ')))
            filas.push_back(static_cast<int>(s.count(QStringLiteral("), (")) + 1));
        return filas;
    }
};

TEST_F(SincronizacionTest, SinContratosMarcadosSoloReemplazaLosDatosDeLaOficina)
{
    o.db().ejecutar(QStringLiteral("UPDATE configuracion SET nombre_empresa = 'Inmobiliaria Sur', localidad = 'Rosario'"));
    contratoCon(2);
    // Every contract is already marked as published, so only the office data goes up.
    o.db().ejecutar(QStringLiteral("UPDATE contratos SET exportado = 1"));
    // Client 7's old row must be replaced, while client 8's is kept as it is.
    servidor().sql(QStringLiteral("INSERT INTO configuracion (idcliente, nombre) VALUES (7, 'vieja'), (8, 'otra oficina')"));
    // Only history lines after this one count as actions of this run.
    const qint64 historial = o.ultimaLineaHistorial();

    const Sincronizacion::Resultado r = sincronizar();

    EXPECT_EQ(r.contratos + r.inmuebles + r.liquidaciones + r.tasas, 0);
    for (const char *linea : {"Registros Contratos 0", "Registros Inmuebles 0", "Registros Liquidaciones 0", "Registros Tasas 0"})
        EXPECT_TRUE(registro.contains(QString::fromUtf8(linea))) << linea;
    EXPECT_EQ(registro.first(), "Iniciando el proceso.");
    EXPECT_EQ(registro.mid(registro.size() - 3),
              (QStringList{Sincronizacion::kSeparador, "Sincronización válida. ", "Proceso finalizado. "}));
    // Exactly one DELETE runs, and it is limited to this office's idcliente.
    EXPECT_EQ(ejecutadas(QStringLiteral("DELETE FROM")), QStringList{"DELETE FROM configuracion WHERE idcliente = 7"});
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT idcliente, nombre, localidad FROM configuracion ORDER BY idcliente")),
              (QStringList{"7\tInmobiliaria Sur\tRosario", "8\totra oficina\tNULL"}));
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT idcliente, version, tipo, fechahora_server LIKE CONCAT(CURDATE()+0, '%') "
                                            "FROM sincronizaciones")),
              QStringList{"7\t1.0.0.9\t1\t1"});
    EXPECT_EQ(fa(), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(o.acciones(historial), QStringList{"Sincronizacion tipo 1"});
    EXPECT_FALSE(r.nuevaVersion);
}

TEST_F(SincronizacionTest, PublicaLosContratosMarcadosEnInsertsDeHasta200FilasYLosMarca)
{
    // The 300 and 150 settlements are published, while the contract with 5 is already marked and
    // stays out. This gives the 450 total and the 200, 200, 50 batches below.
    const qint64 a = contratoCon(300);
    const qint64 b = contratoCon(150);
    const qint64 publicado = contratoCon(5);
    o.db().ejecutar(QStringLiteral("UPDATE contratos SET exportado = 1 WHERE id = :id"), {{":id", publicado}});
    const qint64 liquidacion = o.contar(QStringLiteral("SELECT MIN(id) FROM liquidaciones WHERE idcontrato = %1").arg(b));
    // Two fees go on b's first settlement.
    o.tasa(liquidacion, 1, 0, 1500.5, QStringLiteral("20000110"));
    o.tasa(liquidacion, 2, 1, 20, QStringLiteral("20000115"));
    // A settlement deleted here since the last run leaves the server too.
    servidor().sql(QStringLiteral("INSERT INTO liquidaciones (idcliente, idliquidacion, idcontrato) VALUES (7, 99999, %1), "
                                  "(8, 99999, %1)").arg(a));

    const Sincronizacion::Resultado r = sincronizar();

    EXPECT_EQ(r.contratos, 2);
    EXPECT_EQ(r.inmuebles, 2);
    EXPECT_EQ(r.liquidaciones, 450);
    EXPECT_EQ(r.tasas, 2);
    EXPECT_EQ(filasPorInsert(QStringLiteral("liquidaciones")), (std::vector<int>{200, 200, 50}));
    EXPECT_EQ(filasPorInsert(QStringLiteral("contratos")), std::vector<int>{2});
    EXPECT_TRUE(registro.contains("Registros Liquidaciones 450"));
    // The leftover 99999 row of client 7 is gone while client 8's stays, so client 7 has exactly
    // the 450 published rows.
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT idcliente, COUNT(*) FROM liquidaciones GROUP BY idcliente")),
              (QStringList{"7\t450", "8\t1"}));
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT idcontrato FROM contratos ORDER BY idcontrato")),
              (QStringList{QString::number(a), QString::number(b)}));
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT monto, fecha_vencimiento, estado FROM tasas ORDER BY idtasa")),
              (QStringList{"1500.5\t20000110\t0", "20\t20000115\t1"}));
    // After a successful run every contract is marked, a and b included.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE exportado = 0")), 0);

    // Once published, a contract opened again is replaced, not duplicated.
    o.db().ejecutar(QStringLiteral("UPDATE contratos SET exportado = 0 WHERE id = :id"), {{":id", b}});
    // contratoCon numbers the settlements 1 to 150, so dropping those above 100 leaves 100. These
    // must replace b's 150 rows on the server, while a's 300 stay.
    o.db().ejecutar(QStringLiteral("DELETE FROM liquidaciones WHERE idcontrato = :id AND cuota > 100"), {{":id", b}});
    const Sincronizacion::Resultado otra = sincronizar();
    EXPECT_EQ(otra.liquidaciones, 100);
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT idcontrato, COUNT(*) FROM liquidaciones WHERE idcliente = 7 "
                                            "GROUP BY idcontrato ORDER BY idcontrato")),
              (QStringList{QStringLiteral("%1\t300").arg(a), QStringLiteral("%1\t100").arg(b)}));
}

TEST_F(SincronizacionTest, TextosYNulosLleganComoEstanGuardados)
{
    // Holds quotes, backslashes, a trailing backslash and non-ASCII letters. It is compared as
    // hex, so the server's bytes must equal the UTF-8 bytes.
    const QString calle = QStringLiteral("Calle \"Doble\" 'simple' \\ ñandú\\");
    // Holds a quote, a closing parenthesis, a new value list, a semicolon and a comment marker. It
    // must still arrive byte for byte as text.
    const QString inyeccion = QStringLiteral("x\"), (8, 1, 1); DROP TABLE contratos; -- \\'");
    // An empty piso stays an empty string on the server, shown as nothing between two tabs, while
    // the NULL localidad stays NULL.
    const qint64 id = contratoCon(1, {.calle = calle, .numero = QStringLiteral("12 bis"), .piso = QString(""),
                                      .depto = inyeccion});
    o.db().ejecutar(QStringLiteral("UPDATE inmuebles SET localidad = NULL"));
    o.db().ejecutar(QStringLiteral("UPDATE contratos SET fecha_resicion = NULL, monto_admin = 7.25"));
    o.db().ejecutar(QStringLiteral("UPDATE liquidaciones SET monto_alquiler = 1234.56, punitorios = NULL, "
                                   "monto_pagado = '', fecha_liquidacion = NULL"));

    sincronizar();

    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT HEX(calle), numero, piso, HEX(depto), localidad FROM inmuebles")),
              QStringList{QString::fromLatin1(calle.toUtf8().toHex().toUpper()) + "\t12 bis\t\t" +
                          QString::fromLatin1(inyeccion.toUtf8().toHex().toUpper()) + "\tNULL"});
    // The 7.25 comes back as 7.2500, the way the server's column shows it.
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT idcontrato, fecha_rescision, monto_admin FROM contratos")),
              QStringList{QStringLiteral("%1\tNULL\t7.2500").arg(id)});
    // An empty monto_pagado arrives as NULL, like the real NULLs. The mes_pago of 200001 is the
    // first month made by contratoCon.
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT monto_alquiler, punitorios, monto_pagado, fecha_liquidacion, mes_pago "
                                            "FROM liquidaciones")),
              QStringList{"1234.5600\tNULL\tNULL\tNULL\t200001"});
}

TEST_F(SincronizacionTest, LaColaSeAplicaYSeMarcaCadaSentenciaPorSuId)
{
    // Nothing is left to publish, so the run deals only with the queue and the office data.
    o.db().ejecutar(QStringLiteral("UPDATE contratos SET exportado = 1"));
    // Ids 1 and 3 belong to this office and 2 to client 8, so only two of the three may run.
    servidor().sql(QStringLiteral(
        "INSERT INTO runsql (id, idcliente, `sql`) VALUES "
        "(1, 7, 'UPDATE configuracion SET nombre_empresa = ''Remota'''), "
        "(2, 8, 'UPDATE configuracion SET nombre_empresa = ''De otra oficina'''), "
        "(3, 7, 'UPDATE configuracion SET localidad = ''Junín''')"));
    // The flag makes the extra insert happen only once, even if the line were reported again.
    bool encolada = false;
    registro.clear();
    Sincronizacion sincronizacion(modulo, parametros(), [&](const QString &linea) {
        registro << linea;
        // Queued on the server while the run goes on: it waits for the next run.
        if (linea == QLatin1String("Aplicar consulta: 1") && !encolada) {
            servidor().sql(QStringLiteral("INSERT INTO runsql (id, idcliente, `sql`) VALUES "
                                          "(4, 7, 'UPDATE configuracion SET pais = ''Chile''')"));
            encolada = true;
        }
    });

    EXPECT_EQ(sincronizacion.EjecutarSincronizacion().aplicadas, 2);

    EXPECT_TRUE(registro.contains("Aplicar consulta: 3"));
    // Statements 1 and 3 changed the local configuration and 4 did not, so pais is still empty.
    EXPECT_EQ(o.db().valor(QStringLiteral("SELECT nombre_empresa || '|' || localidad || '|' || pais FROM configuracion")).toString(),
              QStringLiteral("Remota|Junín|"));
    // Only applied statements get fecha_ejecucion. Statement 2 belongs to another office, and 4
    // arrived after the queue was read.
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT id, fecha_ejecucion IS NULL FROM runsql ORDER BY id")),
              (QStringList{"1\t0", "2\t1", "3\t0", "4\t1"}));
    // The server's row already shows 'Remota', so the queue is applied before the office data is
    // uploaded.
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT nombre FROM configuracion WHERE idcliente = 7")), QStringList{"Remota"});
}

TEST_F(SincronizacionTest, UnCertificadoEnLaColaReescribeLasCredencialesDeLosEmisores)
{
    const QString cuit = prueba::CertificadosPrueba::cuitEmisor();
    o.db().ejecutar(QStringLiteral("INSERT INTO emisor_comprobante_fe (cuit, clave, certificado) VALUES (:c, 'CLAVE VIEJA', 'VIEJO')"),
                    {{":c", cuit}});
    const CredencialesAFIP credenciales(o.ruta(QStringLiteral("internal")));
    // Installs files from the old row, so there is a certificate file to compare against.
    credenciales.instalarCredencialesEmisores(o.db(), true);
    // Returns the installed file's text, or an empty string if it can't be opened.
    const auto certificadoInstalado = [&] {
        QFile f(credenciales.archivoCertificado(cuit));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    };
    struct Caso {
        const char *certificado;
        const char *instalado;
    };
    // Only the word in capitals, as certificates are written, rewrites the files.
    for (const Caso &caso : {Caso{"nuevo certificate", "VIEJO"}, Caso{"-----BEGIN CERTIFICATE-----", "-----BEGIN CERTIFICATE-----"}}) {
        // Each case queues a new statement. The cases run in order, so the second starts from the
        // files the first left behind.
        servidor().sql(QStringLiteral("INSERT INTO runsql (idcliente, `sql`) VALUES "
                                      "(7, 'UPDATE emisor_comprobante_fe SET certificado = ''%1''')")
                           .arg(QString::fromUtf8(caso.certificado)));
        // Even without publishing, the queue is applied.
        sincronizar(false);
        EXPECT_EQ(certificadoInstalado(), QString::fromUtf8(caso.instalado)) << caso.certificado;
    }
}

TEST_F(SincronizacionTest, UnaTablaFaltanteEnElServidorDetieneLaCorridaSinMarcarNada)
{
    const qint64 id = contratoCon(3);
    // A fee on the first settlement gives the run something to send to the tasas table.
    o.tasa(o.contar(QStringLiteral("SELECT MIN(id) FROM liquidaciones")), 1, 0, 10);
    // Without the server's tasas table, the run fails after the settlements are counted.
    servidor().sql(QStringLiteral("DROP TABLE tasas"));
    const QString faAntes = fa();

    EXPECT_THROW(sincronizar(), ErrorSql);

    // After the failure the contract stays unmarked, the last-run date is unchanged and no run is
    // recorded on the server.
    EXPECT_EQ(contar(QStringLiteral("SELECT exportado FROM contratos WHERE id = %1").arg(id)), 0);
    EXPECT_EQ(fa(), faAntes);
    EXPECT_TRUE(servidor().sql(QStringLiteral("SELECT * FROM sincronizaciones")).isEmpty());
    // The settlement count was already logged, so the failure came later, at the fees.
    EXPECT_TRUE(registro.contains("Registros Liquidaciones 3"));
}

TEST_F(SincronizacionTest, SinPublicarSoloAplicaLaColaYRegistraLaCorrida)
{
    contratoCon(1);
    servidor().sql(QStringLiteral("INSERT INTO indice_casa_propia (fecha, valor) VALUES ('20240101', 1.5)"));
    // A newer enabled version on the server is reported even when nothing is published.
    servidor().sql(QStringLiteral("INSERT INTO versiones (version, habilitado) VALUES ('1.0.0.10', 1)"));

    const Sincronizacion::Resultado r = sincronizar(false);

    EXPECT_TRUE(registro.contains("No se sincronizaron los datos."));
    EXPECT_FALSE(registro.contains("Comienzo sincronización de datos..."));
    // No index is downloaded and no office data is uploaded, yet the run is still recorded both
    // locally and on the server.
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM indice_casa_propia")), 0);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE exportado = 0")), 1);
    EXPECT_TRUE(servidor().sql(QStringLiteral("SELECT * FROM configuracion")).isEmpty());
    EXPECT_EQ(servidor().sql(QStringLiteral("SELECT COUNT(*) FROM sincronizaciones")), QStringList{"1"});
    EXPECT_FALSE(fa().isEmpty());
    EXPECT_EQ(r.nuevaVersion, QStringLiteral("1.0.0.10"));  // 1.0.0.9 is older, though it sorts after as text
}

TEST_F(SincronizacionTest, UnServidorConCertificadoNoConfiableSeRechaza)
{
    contratoCon(1);
    Sincronizacion::Parametros p = parametros();
    // This CA did not sign the server's certificate. probarConexion reports the error code, and a
    // full run throws before marking anything.
    p.ajustes.archivoCA = prueba::CertificadosPrueba::comunes().otraCA();
    Sincronizacion sincronizacion(modulo, p, [](const QString &) {});
    EXPECT_EQ(sincronizacion.probarConexion(), Sincronizacion::kErrorConexion);
    EXPECT_THROW(sincronizacion.EjecutarSincronizacion(), ErrorSql);
    EXPECT_EQ(contar(QStringLiteral("SELECT COUNT(*) FROM contratos WHERE exportado = 0")), 1);
    // The user must use TLS: a connection in clear is refused by the server, and never tried unless asked for.
    p = parametros();
    p.ajustes.sinTLS = true;
    EXPECT_EQ(Sincronizacion(modulo, p, [](const QString &) {}).probarConexion(), Sincronizacion::kErrorConexion);
    // The same settings with TLS and the right CA connect, so probarConexion returns no error.
    EXPECT_EQ(Sincronizacion(modulo, parametros(), [](const QString &) {}).probarConexion(), std::nullopt);
}

TEST_F(SincronizacionTest, LaDescargaDeIndicesTraeSoloLoNuevoEnOrdenDeFecha)
{
    // The latest local ICL date is 20240103.
    o.db().ejecutar(QStringLiteral("INSERT INTO indice_contratos_locacion (fecha, valor) VALUES ('20240101', 1), ('20240103', 3)"));
    // Older, equal and newer dates, not in date order; the IPC has nothing new.
    servidor().sql(QStringLiteral("INSERT INTO indice_contratos_locacion (fecha, valor) VALUES ('20240105', 5.25), "
                                  "('20240102', 99), ('20240103', 98), ('20240104', 4.125)"));
    servidor().sql(QStringLiteral("INSERT INTO indice_casa_propia (fecha, valor) VALUES ('20240201', 1.01), ('20240101', 1.02)"));

    const Sincronizacion::Resultado r = sincronizar();

    // Only server rows after 20240103 are taken, which are 20240104 and 20240105, so ICL gets 2.
    // Casa propia had nothing locally and takes both of its rows, and IPC gets none.
    EXPECT_EQ(r.indices.at(TipoIndice::ICL), 2);
    EXPECT_EQ(r.indices.at(TipoIndice::CasaPropia), 2);
    EXPECT_EQ(r.indices.at(TipoIndice::IPC), 0);
    // Lists a local series in insertion order, as fecha=valor.
    const auto serie = [&](const char *tabla) {
        QStringList filas;
        o.db().recorrer(QStringLiteral("SELECT fecha, valor FROM %1 ORDER BY id").arg(QString::fromLatin1(tabla)), {},
                        [&](const QSqlQuery &q) { filas << q.value(0).toString() + "=" + q.value(1).toString(); });
        return filas;
    };
    // The new rows are appended in date order. The server's 98 for 20240103 does not replace the
    // local 3.
    EXPECT_EQ(serie("indice_contratos_locacion"),
              (QStringList{"20240101=1", "20240103=3", "20240104=4.125", "20240105=5.25"}));
    EXPECT_EQ(serie("indice_casa_propia"), (QStringList{"20240101=1.02", "20240201=1.01"}));
    // Only series that received new rows are announced in the log.
    EXPECT_EQ(registro.filter(QStringLiteral("Actualización Indices - ")),
              (QStringList{"Actualización Indices - indice_contratos_locacion", "Actualización Indices - indice_casa_propia"}));

    // A bad row refuses the whole series: no gap is left behind it.
    servidor().sql(QStringLiteral("INSERT INTO indice_contratos_locacion (fecha, valor) VALUES ('20240107', 7), ('20240199', 1)"));
    BaseDatos portal;
    // The portal is opened directly so that one series can be updated outside a full run.
    ajustes().abrir(portal);
    EXPECT_THROW(DescargaIndices::ActualizarIndice(o.db(), portal, TipoIndice::ICL, [](const QString &) {}),
                 ErrorSincronizacion);
    // Neither new row was kept, 20240107 included, so the latest date is still 20240105.
    EXPECT_EQ(DescargaIndices::UltimaFechaIndice(o.db(), QStringLiteral("indice_contratos_locacion")), "20240105");
}

TEST(VersionPrograma, SeComparaPorNumeros)
{
    struct Caso {
        const char *actual;
        const char *ofrecida;
        bool anterior;
    };
    // Parts compare as numbers, so 4.9 comes before 4.10 and 2 before 10. The cases treat missing
    // trailing parts as zero: 1.0.0 equals 1.0, and 1.0 comes before 1.0.0.1. Equal versions are
    // not anterior.
    for (const Caso &c : {Caso{"4.9", "4.10", true}, Caso{"4.10", "4.9", false}, Caso{"1.0.0.0", "1.0.0.0", false},
                          Caso{"1.0", "1.0.0.1", true}, Caso{"1.0.0", "1.0", false}, Caso{"2", "10", true},
                          Caso{"1.2.3.4", "1.2.3", false}})
        EXPECT_EQ(Sincronizacion::EsVersionAnterior(QString::fromLatin1(c.actual), QString::fromLatin1(c.ofrecida)),
                  c.anterior)
            << c.actual << " / " << c.ofrecida;
}

}  // namespace
}  // namespace tenvora
