/*
 * Tests the model that lists a contract's issued receipt PDFs from a folder tree and splits them
 * by recipient. Each file's name supplies the contract, recipient, settlement, period and issue
 * time. The receipt number comes from the recibos table, and deleting removes only the file after
 * a confirmation.
 */
#include "support/impresionqt.h"
#include "settlements/recibosemitidos.h"
#include "support/avisadorgrabador.h"
#include "support/oficinaprueba.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

class RecibosEmitidosTest : public ::testing::Test {
protected:
    // Writes a tiny PDF at a relative path inside the temporary folder, creating its subfolders
    // first.
    void archivo(const QString &relativo)
    {
        const QString ruta = carpeta.filePath(relativo);
        QDir().mkpath(QFileInfo(ruta).path());
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n");
    }
    // Registers a receipt number for contract 5 and the given settlement.
    void numero(int numero, qint64 idliquidacion)
    {
        oficina.db().insertar("INSERT INTO recibos (recibo_numero, idcontrato, idliquidacion, periodo)"
                              " VALUES (:n, 5, :l, '202404')",
                              {{":n", numero}, {":l", idliquidacion}});
    }

    prueba::OficinaPrueba oficina{prueba::OficinaPrueba::Base::Actual};
    QTemporaryDir carpeta;
};

TEST_F(RecibosEmitidosTest, ArchivosDelContratoPorDestinatarioConSuNumero)
{
    // The underscore-separated name holds contract, recipient (1 tenant, 2 owner), settlement,
    // period, date, time and address. Both T1 and T2 files with recipient 1 count as tenant
    // receipts, and files may sit in any subfolder.
    archivo("2024/5_1_10_202404_20240416_090000_Calle 123_ReciboT2.pdf");
    archivo("2024/5_1_10_202404_20240415_101112_Calle 123_ReciboT1.pdf");
    archivo("2023/5_1_12_202312_20231220_170005_Calle 123_ReciboT1.pdf");
    archivo("5_2_10_202404_20240420_080000_Calle 123_ReciboT1.pdf");
    // The contract field must match exactly, so 51 is not taken as 5. Other receipt kinds and
    // non-PDF files are left out.
    archivo("2024/51_1_10_202404_20240415_101112_Otra_ReciboT1.pdf");  // another contract
    archivo("2024/5_1_10_202404_20240415_101112_Calle_ReciboWS.pdf");   // an electronic voucher
    archivo("2024/5_1_10_202404_20240415_101112_Calle_ReciboT1.txt");
    numero(41, 10);
    // Settlement 12 has two registered numbers, so its row shows "-"; settlement 10 has exactly
    // one, 41.
    numero(50, 12);
    numero(51, 12);

    ModeloRecibosEmitidos m(oficina.db(), carpeta.path(), 5);
    m.cargar();
    EXPECT_EQ(m.textoOpcion(ModeloRecibosEmitidos::Inquilino), "Recibos al Inquilino (3)");
    EXPECT_EQ(m.textoOpcion(ModeloRecibosEmitidos::Propietario), "Recibos al Propietario (1)");
    const std::vector<FilaReciboEmitido> &filas = m.filas(ModeloRecibosEmitidos::Inquilino);
    ASSERT_EQ(filas.size(), 3u);
    // Rows are in issue-time order, using the date and time from the file name.
    EXPECT_EQ(filas[0].fechaEmision, "20/12/2023 17:00:05");
    EXPECT_EQ(filas[0].periodo, "Diciembre 2023");
    EXPECT_EQ(filas[0].nroRecibo, "-");  // two numbers for that settlement
    EXPECT_EQ(filas[1].fechaEmision, "15/04/2024 10:11:12");
    EXPECT_EQ(filas[1].nroRecibo, "00000041");
    EXPECT_EQ(filas[1].archivo, "5_1_10_202404_20240415_101112_Calle 123_ReciboT1.pdf");
    EXPECT_EQ(filas[1].claveOrden, "20240415101112");
    EXPECT_EQ(filas[1].idliquidacion, 10);
    EXPECT_TRUE(QFile::exists(filas[1].ruta));
    EXPECT_EQ(filas[2].fechaEmision, "16/04/2024 09:00:00");
    EXPECT_EQ(m.filas(ModeloRecibosEmitidos::Propietario).front().periodo, "Abril 2024");

    // "Borrar Recibo" asks; the file goes, the number stays registered.
    prueba::AvisadorGrabador avisos;
    const QString ruta = filas[1].ruta;
    // With no answer queued, the question is declined and the file stays.
    EXPECT_FALSE(m.borrar(avisos, ruta));
    EXPECT_TRUE(QFile::exists(ruta));
    avisos.respuestas = {true};
    EXPECT_TRUE(m.borrar(avisos, ruta));
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(avisos.textos(), QStringList(2, "¿Realmente desea eliminar el recibo?"));
    EXPECT_EQ(m.textoOpcion(ModeloRecibosEmitidos::Inquilino), "Recibos al Inquilino (2)");
    // The receipts table is untouched by deleting a file.
    EXPECT_EQ(oficina.db().valor("SELECT COUNT(*) FROM recibos").toInt(), 3);
}

TEST_F(RecibosEmitidosTest, SinCarpetaNoHayRecibos)
{
    // A folder that does not exist just gives empty lists.
    ModeloRecibosEmitidos m(oficina.db(), carpeta.filePath("no-existe"), 5);
    m.cargar();
    EXPECT_EQ(m.textoOpcion(ModeloRecibosEmitidos::Inquilino), "Recibos al Inquilino (0)");
    EXPECT_TRUE(m.filas(ModeloRecibosEmitidos::Propietario).empty());
    EXPECT_EQ(ModeloRecibosEmitidos::columnas(), (QStringList{"Fecha de emisión", "Periodo", "Nro. Recibo", "Archivo PDF"}));
}

}  // namespace
}  // namespace tenvora
