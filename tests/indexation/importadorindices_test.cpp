/*
 * Checks ImportadorIndices, which parses CSV text of dated index values and imports a file of them
 * into the office database. leer returns the values with dates turned to yyyyMMdd, or throws
 * ErrorConversion with a message naming the bad line. importar reads the file and adds only dates
 * not yet stored. It reports, without overwriting them, stored values that differ from the file.
 * The local leer helper flattens the parsed values to (date, value) pairs so whole lists compare
 * with EXPECT_EQ.
 */
#include "indexation/importadorindices.h"

#include "core/errorconversion.h"
#include "indexation/oficinaindices.h"

#include <QFile>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

using prueba::OficinaIndices;
using Valores = std::vector<std::pair<QString, double>>;

Valores leer(const QString &texto, TipoIndice tipo)
{
    Valores valores;
    for (const ImportadorIndices::Valor &v : ImportadorIndices::leer(texto, tipo))
        valores.emplace_back(v.fecha, v.valor);
    return valores;
}

TEST(ImportadorIndices, FormatosAceptados)
{
    struct Caso {
        const char *nombre;
        const char *texto;
        TipoIndice tipo;
        Valores valores;
    };
    // Both separators are accepted. With a comma separator and a comma decimal, the first comma
    // splits date from value, so "01/03/2024,4,56" reads 4.56. Quotes, a leading UTF-8 BOM,
    // surrounding blanks, empty lines and a first-line header are skipped, and an IPC value may be
    // negative.
    const Caso casos[] = {
        {"punto y coma, coma decimal, encabezado", "fecha;valor\n01/03/2024;4,56\n02/03/2024;4,57\n", TipoIndice::ICL,
         {{"20240301", 4.56}, {"20240302", 4.57}}},
        {"coma y punto decimal, fechas ISO", "2024-03-01,4.56\r\n2024-03-02,4.5\r\n", TipoIndice::ICL,
         {{"20240301", 4.56}, {"20240302", 4.5}}},
        {"coma separadora y coma decimal", "01/03/2024,4,56", TipoIndice::ICL, {{"20240301", 4.56}}},
        {"comillas, BOM, blancos y líneas vacías", "\xEF\xBB\xBF\"Fecha\";\"IPC 2016=100\"\n\n \"01/03/2024\" ; \"-0,3\" \n\n",
         TipoIndice::IPC, {{"20240301", -0.3}}},
        {"mensual el día 1", "2023-05-01;1.0234\n2023-06-01;1\n", TipoIndice::CasaPropia,
         {{"20230501", 1.0234}, {"20230601", 1}}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(leer(QString::fromUtf8(c.texto), c.tipo), c.valores);
    }
}

TEST(ImportadorIndices, UnaLineaMalaRechazaElArchivoConSuNumero)
{
    struct Caso {
        const char *texto;
        TipoIndice tipo;
        const char *mensaje;
    };
    const Caso casos[] = {
        {"fecha;valor\n01/03/2024;4.5\n\n32/03/2024;4.6", TipoIndice::ICL,
         "Línea 4: la fecha \"32/03/2024\" no es válida (dd/mm/aaaa o aaaa-mm-dd)."},
        {"01/03/2024;4.5\n02/03/2024;4.6.1", TipoIndice::ICL, "Línea 2: el valor \"4.6.1\" no es un número."},
        {"01/03/2024;1.234,5", TipoIndice::ICL, "Línea 1: el valor \"1.234,5\" no es un número."},
        {"01/03/2024;", TipoIndice::ICL, "Línea 1: el valor \"\" no es un número."},
        {"01/03/2024 4.5", TipoIndice::ICL, "Línea 1: falta el separador (\";\" o \",\") entre la fecha y el valor."},
        {"fecha;valor\nfecha;valor", TipoIndice::ICL,
         "Línea 2: la fecha \"fecha\" no es válida (dd/mm/aaaa o aaaa-mm-dd)."},
        {"15/03/2024;3.5", TipoIndice::IPC, "Línea 1: los valores de IPC van con fecha del día 1 de cada mes (\"15/03/2024\")."},
        {"01/03/2024;0", TipoIndice::ICL, "Línea 1: el valor del índice ICL debe ser mayor que cero."},
        {"01/03/2024;-1", TipoIndice::CasaPropia, "Línea 1: el valor del índice Casa Propia debe ser mayor que cero."},
        {"01/03/2024;4.5\n2024-03-01;4.5", TipoIndice::ICL, "Línea 2: la fecha 01/03/2024 ya figura en la línea 1."},
        {"fecha;valor\n\n", TipoIndice::IPC, "El archivo no tiene valores del índice IPC."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        // Text that is accepted fails the case; a thrown ErrorConversion must carry the exact
        // message.
        try {
            ImportadorIndices::leer(QString::fromUtf8(c.texto), c.tipo);
            ADD_FAILURE() << "no se rechazó";
        } catch (const ErrorConversion &e) {
            EXPECT_EQ(e.mensaje(), QString::fromUtf8(c.mensaje));
        }
    }
}

TEST(ImportadorIndices, AgregaLoNuevoYAvisaLoDistintoSinPisarlo)
{
    OficinaIndices oficina;
    // Two stored values: 01/03 matches the file below and 02/03 differs from it.
    oficina.valores(TipoIndice::ICL, {{"20240301", 4.56}, {"20240302", 4.57}});
    const QString archivo = oficina.ruta("icl.csv");
    const auto escribir = [&](const char *texto) {
        QFile f(archivo);
        // Truncate so each write replaces the previous contents.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto);
    };
    const auto guardados = [&] {
        Valores valores;
        for (const TIndice &i : ValoresGuardados(oficina.db(), TipoIndice::ICL, {}, {}))
            valores.emplace_back(i.fecha, i.valor);
        return valores;
    };

    // 01/03 and 02/03 already exist, one equal and one different, and 03/03 and 04/03 are new: 2
    // inserted, 2 existing, 1 different.
    escribir("fecha;valor\n01/03/2024;4,56\n02/03/2024;4,60\n03/03/2024;4,61\n04/03/2024;4,62\n");
    const ImportadorIndices::Resultado r = ImportadorIndices::importar(oficina.db(), TipoIndice::ICL, archivo);
    EXPECT_EQ(r.insertados, 2);
    EXPECT_EQ(r.existentes, 2);
    ASSERT_EQ(r.distintos.size(), 1u);
    EXPECT_EQ(r.distintos[0].fecha, "20240302");
    EXPECT_DOUBLE_EQ(r.distintos[0].guardado, 4.57);
    EXPECT_DOUBLE_EQ(r.distintos[0].archivo, 4.60);
    // The report prints the file's 4.60 as 4.6, and the stored 4.57 stays, as the next check
    // shows.
    EXPECT_EQ(r.texto(), "Valores agregados: 2\r\nValores que ya estaban guardados: 2\r\n\r\nEstos valores guardados "
                         "difieren del archivo y no se modificaron:\r\n02/03/2024: guardado 4.57, en el archivo 4.6");
    const Valores esperados = {{"20240301", 4.56}, {"20240302", 4.57}, {"20240303", 4.61}, {"20240304", 4.62}};
    EXPECT_EQ(guardados(), esperados);

    // A bad last line: nothing of the file is written.
    escribir("05/03/2024;4,63\n06/03/2024;x\n");
    // A bad second line aborts the whole import, so the valid 05/03 is not stored either.
    EXPECT_THROW(ImportadorIndices::importar(oficina.db(), TipoIndice::ICL, archivo), ErrorConversion);
    EXPECT_EQ(guardados(), esperados);
    try {
        // A file that cannot be read is reported through the same exception type.
        ImportadorIndices::importar(oficina.db(), TipoIndice::ICL, oficina.ruta("no-existe.csv"));
        ADD_FAILURE() << "no se rechazó";
    } catch (const ErrorConversion &e) {
        EXPECT_TRUE(e.mensaje().startsWith("No se puede leer el archivo")) << e.mensaje().toStdString();
    }
}

}  // namespace
}  // namespace tenvora
