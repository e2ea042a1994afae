/*
 * Tests how system options are read from a test office that holds a database and a local ini file.
 * It covers single switches read by name, the check for global contract tasks that are due, and
 * the combined TOpcionesSistema built from switches, ini values and tasks.
 */
#include "core/opcionessistema.h"

#include "core/reloj.h"

#include "core/configuracionprueba.h"

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::OficinaConfigurada;

namespace {

TEST(OpcionesSistema, SwitchesReadAsTextAndAsIntegers)
{
    OficinaConfigurada oficina;
    oficina.agregarInterruptor("usa_icl_automatico", "1");
    oficina.agregarInterruptor("usa_indexacion", "");
    EXPECT_EQ(ObtenerConfigSistema(oficina.db(), "usa_icl_automatico"), "1");
    EXPECT_EQ(ObtenerConfigSistema(oficina.db(), "no_existe"), "");
    // A name that contains quotes and an OR clause matches no switch and returns empty text.
    EXPECT_EQ(ObtenerConfigSistema(oficina.db(), "usa_icl_automatico' OR '1'='1"), "");
    // An empty or missing switch reads as 0.
    EXPECT_EQ(ObtenerConfigSistemaEntero(oficina.db(), "usa_indexacion"), 0);
    EXPECT_EQ(ObtenerConfigSistemaEntero(oficina.db(), "no_existe"), 0);
}

TEST(OpcionesSistema, GlobalTasksAreDueWhenOneOrADateNotAfterToday)
{
    struct Caso {
        QVariant recordar_global;
        bool esperado;
    };
    // recordar_global is due when it is 1, or a yyyymmdd date on or before the given day. Null, 0
    // or a later date is not due, and text values behave like the numbers they hold.
    const std::vector<Caso> casos = {
        {1, true},
        {0, false},
        {QVariant(), false},
        {20240315, true},  // today
        {20240314, true},
        {20240316, false},
        {"1", true},
        {"0", false},
    };
    OficinaConfigurada oficina;
    for (const Caso &caso : casos) {
        // The table is emptied on each pass, so only the current case's row is seen.
        oficina.db().ejecutar("DELETE FROM tareas_contrato");
        oficina.db().ejecutar("INSERT INTO tareas_contrato (idcontrato, recordar_global) VALUES (1, :r)",
                              {{":r", caso.recordar_global}});
        EXPECT_EQ(ExistenTareasGlobales(oficina.db(), QDate(2024, 3, 15)), caso.esperado)
            << caso.recordar_global.toString().toStdString();
    }
}

TEST(OpcionesSistema, BuiltFromSwitchesIniAndTasks)
{
    OficinaConfigurada oficina;
    // With nothing configured every option is 0 or false, except ReciboT2InquilinoFormato, which
    // defaults to 1.
    const TOpcionesSistema vacias = ObtenerOpcionesSistema(oficina.db(), oficina.ini());
    EXPECT_EQ(vacias.ReciboT2InquilinoFormato, 1);
    EXPECT_FALSE(vacias.existenTareasGlobales);
    EXPECT_EQ(vacias.usarLogoSistemaEnFE, 0);
    EXPECT_EQ(vacias.backup_online_forzado, 0);
    EXPECT_EQ(vacias.usa_icl_automatico, 0);

    const ConfiguracionLocal ini = oficina.ini();
    ini.fijarEntero(claveini::CFormatoInquilino, 2);
    ini.fijarEntero(claveini::UsarLogoSistemaEnFE, 1);
    ini.fijarEntero(claveini::PunitoriosDesdeInicio, 1);
    oficina.agregarInterruptor("backup_online_forzado", "1");
    oficina.agregarInterruptor("email_masivo_recordatorio_pago", "1");
    oficina.agregarInterruptor("usa_icl_automatico", "1");
    oficina.agregarInterruptor("usa_indexacion", "0");
    oficina.db().ejecutar("INSERT INTO tareas_contrato (idcontrato, recordar_global) VALUES (1, 20240301)");

    // The task check uses the clock's day, so it is fixed to the task's date and cleared right
    // after.
    Reloj::fijarHoy(QDate(2024, 3, 1));
    const TOpcionesSistema o = ObtenerOpcionesSistema(oficina.db(), ini);
    Reloj::fijarHoy(QDate());
    EXPECT_EQ(o.ReciboT2InquilinoFormato, 2);
    EXPECT_TRUE(o.existenTareasGlobales);
    EXPECT_EQ(o.usarLogoSistemaEnFE, 1);
    EXPECT_EQ(o.backup_online_forzado, 1);
    EXPECT_EQ(o.email_masivo_recordatorio_pago, 1);
    EXPECT_EQ(o.punitoriosDesdeInicio, 1);
    EXPECT_EQ(o.usa_icl_automatico, 1);
    EXPECT_EQ(o.usa_indexacion, 0);
}

}  // namespace
