/*
 * Checks how contract attachments are named, copied into the office's attachment folder, recorded
 * in the database, resolved back to paths and deleted. The AdjuntosTest fixture starts each case
 * with one contract, writes source files into a temporary user folder outside the office, and
 * counts rows across the two attachment tables. adjuntar copies a user file into a per-contract
 * subfolder and writes the rows. rutaCompleta maps a stored path back to a file and refuses
 * anything that would leave the folder. borrar asks for confirmation before removing both rows and
 * file.
 */
#include "records/adjuntoscontrato.h"

#include "core/archivos.h"
#include "personasprueba.h"
#include "support/avisadorgrabador.h"
#include "support/impresionqt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tenvora {
namespace {

// A fixed time gives the predictable "-101530" suffix that appears in every expected name.
const QTime kHora(10, 15, 30);

class AdjuntosTest : public prueba::OficinaPersonas {
protected:
    void SetUp() override
    {
        OficinaPersonas::SetUp();
        // Each case starts with one saved contract whose id is used as the name of its subfolder.
        idcontrato = contrato();
    }

    // A file of the user's, outside the office.
    QString archivoUsuario(const QString &nombre, const QByteArray &contenido)
    {
        // Source files live in a temporary folder separate from the office, so the copy and the
        // original can be checked independently.
        const QString ruta = QDir(usuario.path()).filePath(nombre);
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
        return ruta;
    }
    QByteArray leer(const QString &ruta)
    {
        QFile f(ruta);
        // A missing file yields a marker instead of empty bytes, so a failed comparison shows that
        // the file was absent.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    }
    // One attachment writes one row in each table, so a single attachment counts as 2 and a clean
    // failure counts as 0.
    qint64 filas()
    {
        return contar(QStringLiteral("SELECT COUNT(*) FROM archivos")) +
               contar(QStringLiteral("SELECT COUNT(*) FROM archivos_contrato"));
    }

    QTemporaryDir usuario;
    // The attachment root is the office's "adjuntos" folder; each contract's files go in a
    // subfolder named by its id.
    AdjuntosContrato adjuntos{oficina.ruta(QStringLiteral("adjuntos"))};
    qint64 idcontrato = 0;
    prueba::AvisadorGrabador avisos;
};

TEST(NombreAdjunto, HoraAntesDeLaExtensionYTipoPorExtension)
{
    struct Caso {
        QString original;
        int copia;
        QString nombre;
        QString tipo;
    };
    // The time goes before the last extension only: "copia.tar.gz" becomes "copia.tar-101530.gz".
    // A copy number above 1 adds "-N": "gastos.xls" with copy 2 gives "gastos-101530-2.xls".
    // Backslashes become underscores, so a name cannot point into subfolders. The type is chosen
    // by extension regardless of case (".PDF", ".Png"). An unknown extension, or none, gives an
    // empty type.
    const std::vector<Caso> casos = {
        {"Contrato Final.PDF", 1, "Contrato Final-101530.PDF", "Documento PDF"},
        {"foto.jpeg", 1, "foto-101530.jpeg", "Imagen"},
        {"plano.Png", 1, "plano-101530.Png", "Imagen"},
        {"notas.txt", 1, "notas-101530.txt", "Texto"},
        {"config.ini", 1, "config-101530.ini", "Texto"},
        {"carta.docx", 1, "carta-101530.docx", "Documento Word"},
        {"gastos.xls", 2, "gastos-101530-2.xls", "Planilla Excel"},
        {"copia.tar.gz", 1, "copia.tar-101530.gz", ""},
        {"LEAME", 1, "LEAME-101530", ""},
        {"a\\..\\..\\b.png", 1, "a_.._.._b-101530.png", "Imagen"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(AdjuntosContrato::NombreGuardado(c.original, kHora, c.copia), c.nombre);
        EXPECT_EQ(TArchivo::TipoDeArchivo(c.original), c.tipo) << c.original.toStdString();
    }
    // The tab title pads the count with spaces on both sides.
    EXPECT_EQ(AdjuntosContrato::tituloSolapa(3), " Archivos / Adjuntos (3) ");
}

TEST_F(AdjuntosTest, CopiaEnLaCarpetaDelContratoYEscribeSusFilas)
{
    // Quotes and apostrophes in the name must survive the copy and the database round trip
    // unchanged.
    const QString original = archivoUsuario(QStringLiteral("Escritura \"firmada\" 'v2'.pdf"), "contenido");
    const TArchivo a = adjuntos.adjuntar(db(), idcontrato, original, kHora);

    const QString nombre = QStringLiteral("Escritura \"firmada\" 'v2'-101530.pdf");
    EXPECT_EQ(a.nombre, nombre);
    EXPECT_EQ(a.nombre_original, "Escritura \"firmada\" 'v2'.pdf");
    EXPECT_EQ(a.tipo, "Documento PDF");
    // The size is the byte count of the copied content: "contenido" is 9 bytes.
    EXPECT_EQ(a.tamano, 9);
    // The stored path is relative to the attachment root: the contract id, a slash, then the saved
    // name.
    EXPECT_EQ(a.ruta, QString::number(idcontrato) + "/" + nombre);
    EXPECT_EQ(leer(adjuntos.carpetaContrato(idcontrato) + "/" + nombre), "contenido");
    EXPECT_EQ(leer(original), "contenido");  // the user's file stays where it was

    const std::vector<TArchivo> guardados = AdjuntosContrato::getArchivos(db(), idcontrato);
    ASSERT_EQ(guardados.size(), 1u);
    // Reading the rows back must yield a record equal to the one adjuntar returned, id included.
    EXPECT_EQ(guardados.front(), a);
    const std::vector<FilaAdjunto> lista = adjuntos.listar(db(), idcontrato);
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_TRUE(lista.front().existe);
    EXPECT_EQ(lista.front().espacio(), "9 Bytes");
    // A second contract has no attachments, so attachments are filtered by contract.
    EXPECT_TRUE(AdjuntosContrato::getArchivos(db(), contrato({.codigo = "2"})).empty());
}

TEST_F(AdjuntosTest, UnNombreRepetidoNuncaPisaAlAnterior)
{
    // The same name at the same second on another day: a new name, the old file intact.
    const TArchivo primero = adjuntos.adjuntar(db(), idcontrato, archivoUsuario("recibo.pdf", "enero"), kHora);
    // A second attachment with the same name and time gets copy number 2 instead of overwriting
    // the first file.
    const TArchivo segundo = adjuntos.adjuntar(db(), idcontrato, archivoUsuario("recibo.pdf", "febrero"), kHora);
    EXPECT_EQ(primero.nombre, "recibo-101530.pdf");
    EXPECT_EQ(segundo.nombre, "recibo-101530-2.pdf");
    EXPECT_EQ(leer(adjuntos.rutaCompleta(primero.ruta)), "enero");
    EXPECT_EQ(leer(adjuntos.rutaCompleta(segundo.ruta)), "febrero");

    // A row whose file is gone keeps its name too.
    QFile::remove(adjuntos.rutaCompleta(primero.ruta));
    // Copy number 3 is chosen even though the first file was deleted, because its row still claims
    // the name.
    const TArchivo tercero = adjuntos.adjuntar(db(), idcontrato, archivoUsuario("recibo.pdf", "marzo"), kHora);
    EXPECT_EQ(tercero.nombre, "recibo-101530-3.pdf");
    EXPECT_EQ(AdjuntosContrato::getArchivos(db(), idcontrato).size(), 3u);
}

TEST_F(AdjuntosTest, UnaCopiaQueFallaNoDejaNada)
{
    struct Caso {
        const char *nombre;
        std::function<QString()> preparar;  // the file to attach
        QString mensaje;
    };
    const QString carpetaContrato = adjuntos.carpetaContrato(idcontrato);
    // The three failures are: a missing source, a source that is a folder, and a contract
    // subfolder path already taken by a plain file. Messages use "\r" between the reason and the
    // path.
    const std::vector<Caso> casos = {
        {"origen inexistente", [&] { return QDir(usuario.path()).filePath("no-existe.pdf"); },
         "No se pudo copiar el archivo a la carpeta de adjuntos.\rArchivo: " + QDir(usuario.path()).filePath("no-existe.pdf")},
        {"origen que es una carpeta", [&] { return usuario.path(); },
         "No se pudo copiar el archivo a la carpeta de adjuntos.\rArchivo: " + usuario.path()},
        {"carpeta del contrato ocupada por un archivo",
         [&] {
             // The attachment root is created first so that the plain file can be placed exactly
             // where the contract subfolder would go, making the later mkpath fail.
             QDir().mkpath(adjuntos.carpeta());
             QFile ocupada(carpetaContrato);
             EXPECT_TRUE(ocupada.open(QIODevice::WriteOnly));
             return archivoUsuario("a.pdf", "a");
         },
         "No se pudo crear la carpeta de adjuntos del contrato.\rCarpeta: " + carpetaContrato},
    };
    for (const Caso &c : casos) {
        const QString origen = c.preparar();
        try {
            adjuntos.adjuntar(db(), idcontrato, origen, kHora);
            // Reaching this line means adjuntar did not throw, which counts as a failure for that
            // case.
            ADD_FAILURE() << c.nombre << ": se adjuntó";
        } catch (const ErrorArchivo &e) {
            EXPECT_EQ(e.mensaje(), c.mensaje) << c.nombre;
        }
        // No row may remain in either table after a failed copy.
        EXPECT_EQ(filas(), 0) << c.nombre;
    }
    // After all cases, the contract's path is still the plain file from the third case and never
    // became a folder.
    EXPECT_FALSE(QFileInfo(carpetaContrato).isDir());
}

TEST_F(AdjuntosTest, LasRutasGuardadasNoSalenDeLaCarpeta)
{
    const QString carpeta = adjuntos.carpeta();
    struct Caso {
        QString ruta;
        QString completa;  // empty: refused
    };
    // Relative paths may use either slash. An absolute path is re-rooted after its "adjuntos"
    // component, matched regardless of case, so paths from another machine still resolve. A ".."
    // that stays inside is collapsed ("7/../8/a.pdf" becomes ".../8/a.pdf"). Anything that escapes
    // the folder, an absolute path without that component, and the empty string all resolve to
    // empty.
    const std::vector<Caso> casos = {
        {"7/a-101010.pdf", carpeta + "/7/a-101010.pdf"},
        {"7\\a-101010.pdf", carpeta + "/7/a-101010.pdf"},
        {"C:\\Tenvora\\adjuntos\\7\\a.pdf", carpeta + "/7/a.pdf"},
        {"D:\\Otra\\ADJUNTOS\\7\\a.pdf", carpeta + "/7/a.pdf"},
        {"/srv/oficina/adjuntos/7/a.pdf", carpeta + "/7/a.pdf"},
        {"7/../8/a.pdf", carpeta + "/8/a.pdf"},
        {"7/../../tenvora.db", ""},
        {"..\\..\\etc\\passwd", ""},
        {"C:\\adjuntos\\..\\..\\x", ""},
        {"/etc/passwd", ""},
        {"C:\\Windows\\system.ini", ""},
        {"", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(adjuntos.rutaCompleta(c.ruta), c.completa) << c.ruta.toStdString();
}

TEST_F(AdjuntosTest, BorrarQuitaFilasYArchivoSinSalirDeLaCarpeta)
{
    const TArchivo a = adjuntos.adjuntar(db(), idcontrato, archivoUsuario("a.txt", "a"), kHora);
    const QString ruta = adjuntos.rutaCompleta(a.ruta);

    // The first confirmation is answered no, so borrar returns false and both the file and its 2
    // rows stay.
    avisos.respuestas = {false};
    EXPECT_FALSE(adjuntos.borrar(db(), avisos, a.id));
    EXPECT_EQ(avisos.textos(), QStringList{"El archivo que está seleccionando para eliminar está en:\r" + ruta +
                                           "\r\r¿Realmente desea eliminar el archivo?"});
    EXPECT_TRUE(QFile::exists(ruta));
    EXPECT_EQ(filas(), 2);

    // Later confirmations default to yes.
    avisos.respuestaPorDefecto = true;
    EXPECT_TRUE(adjuntos.borrar(db(), avisos, a.id));
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(filas(), 0);

    // A file already gone, and a path that would lead out of the folder: the
    // rows go, nothing outside is touched.
    const qint64 perdido = adjunto(idcontrato, "perdido.pdf", QString::number(idcontrato) + "/perdido.pdf");
    const QString fuera = oficina.ruta(QStringLiteral("secreto.txt"));
    QFile(fuera).open(QIODevice::WriteOnly);
    const qint64 escapado = adjunto(idcontrato, "x", QString::number(idcontrato) + "/../../secreto.txt");
    const std::vector<FilaAdjunto> lista = adjuntos.listar(db(), idcontrato);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_FALSE(lista[0].existe);
    EXPECT_FALSE(lista[1].existe);
    // The escaping path resolves to empty, so that row has no full path to check or delete.
    EXPECT_TRUE(lista[1].rutaCompleta.isEmpty());
    EXPECT_TRUE(adjuntos.borrar(db(), avisos, perdido));
    // Both rows are still deleted and true is returned even though no file inside the folder
    // matched.
    EXPECT_TRUE(adjuntos.borrar(db(), avisos, escapado));
    EXPECT_EQ(filas(), 0);
    // The file outside the attachment folder must survive the deletion of the row that pointed at
    // it.
    EXPECT_TRUE(QFile::exists(fuera));
}

}  // namespace
}  // namespace tenvora
