/*
 * Exercises the FTPS client against a local test server that checks TLS with a test CA. The
 * fixture builds the client's settings from the running server and gives each test its own
 * temporary local folder. One test takes a file through upload with progress, rename, size,
 * listing, download and deletion. Another checks that each bad setting fails with a readable
 * message that never carries the password. A plain test covers the name check and the listing
 * counter.
 */
#include "net/ftps.h"

#include "support/impresionqt.h"
#include "support/red/servidoresprueba.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tenvora;
using tenvora::prueba::CertificadosPrueba;
using tenvora::prueba::ServidorFtpsPrueba;

namespace {

class ClienteFtpsTest : public ::testing::Test {
protected:
    ClienteFtps::Ajustes ajustes() const
    {
        // A fresh Ajustes is returned on each call, so a failure case can change its copy without
        // touching the others.
        return {servidor.direccion(), ServidorFtpsPrueba::kUsuario, ServidorFtpsPrueba::kClave, servidor.ca(), 5};
    }
    ServidorFtpsPrueba servidor;
    QTemporaryDir local;
};

TEST_F(ClienteFtpsTest, SubeListaRenombraBajaYBorraSobreTlsVerificado)
{
    QByteArray contenido;
    // Numbers 0 to 199999 joined by spaces give content whose bytes differ all along, so the
    // byte-for-byte comparison after the download would notice shifted or missing data.
    for (int i = 0; i < 200000; ++i)
        contenido += QByteArray::number(i) + ' ';
    const QString origen = local.filePath("origen.bin");
    QFile f(origen);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    f.close();
    servidor.crearCarpeta("backups");
    servidor.crearCarpeta("carpeta/sub");

    ClienteFtps ftp(ajustes());
    ftp.conectar();
    qint64 ultimo = 0;
    qint64 total = 0;
    // The callback receives bytes done and the total, and only its last call is kept. That call
    // must report the whole file size for both values.
    ftp.subir(origen, "/backups/subido.zip", [&](qint64 hechos, qint64 t) { ultimo = hechos; total = t; });
    EXPECT_EQ(ultimo, contenido.size());
    EXPECT_EQ(total, contenido.size());
    EXPECT_EQ(servidor.archivosEn("backups"), QStringList{"subido.zip"});

    // RNFR and RNTO are sent in this order from inside backups. The size read afterwards under the
    // new name shows the renamed file kept every byte.
    ftp.ordenes("backups", {"RNFR subido.zip", "RNTO renombrado.zip"});
    EXPECT_EQ(ftp.tamanio("backups/renombrado.zip"), contenido.size());
    const QStringList listado = ftp.listar("");
    // The root holds only the folders backups and carpeta, so a count of 0 shows that folders are
    // not counted as files. The listing is printed if the check fails.
    EXPECT_EQ(ClienteFtps::contarArchivos(listado), 0) << listado.join('\n').toStdString();
    EXPECT_EQ(ClienteFtps::contarArchivos(ftp.listar("backups")), 1);

    const QString bajado = local.filePath("bajado.bin");
    ftp.bajar("backups/renombrado.zip", bajado);
    QFile b(bajado);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_EQ(b.readAll(), contenido);

    ftp.ordenes("backups", {"DELE renombrado.zip"});
    // DELE and RMD go through the same raw command path. The server's own listings then confirm
    // that the file and the subfolder are gone.
    ftp.ordenes("carpeta", {"RMD sub"});
    EXPECT_TRUE(servidor.archivosEn("backups").isEmpty());
    EXPECT_TRUE(servidor.archivosEn("carpeta").isEmpty());
}

TEST_F(ClienteFtpsTest, FallasConTextoClaroYSinLaClave)
{
    struct Caso {
        const char *nombre;
        std::function<void(ClienteFtps::Ajustes &)> cambiar;
        const char *texto;
    };
    const std::vector<Caso> casos = {
        {"certificado de otra CA", [](auto &a) { a.archivoCA = CertificadosPrueba::comunes().otraCA(); }, "no es de confianza"},
        {"sin CA de prueba", [](auto &a) { a.archivoCA.clear(); }, "no es de confianza"},
        {"clave equivocada", [](auto &a) { a.clave = "otra-clave"; }, "rechazó el usuario o la clave"},
        {"servidor sin configurar", [](auto &a) { a.servidor.clear(); }, "No está configurado el servidor de backup."},
        {"servidor con ruta", [](auto &a) { a.servidor += "/x@y"; }, "no es válido"},
    };
    for (const Caso &c : casos) {
        ClienteFtps::Ajustes a = ajustes();
        c.cambiar(a);
        try {
            // The client is built inside the try, so a rejection from either the constructor or
            // conectar counts as the expected failure.
            ClienteFtps ftp(a);
            ftp.conectar();
            ADD_FAILURE() << c.nombre << ": se conectó";
        } catch (const ErrorFtps &e) {
            EXPECT_TRUE(e.mensaje().contains(QString::fromUtf8(c.texto))) << c.nombre << ": " << e.what();
            // Every message is checked not to contain the real test password, the wrong-password
            // case included.
            EXPECT_FALSE(e.mensaje().contains(ServidorFtpsPrueba::kClave)) << c.nombre;
        }
    }
}

TEST(ClienteFtps, NombresSegurosYConteoDeListados)
{
    for (const char *bueno : {"ABC", "cod-1_x", "0"})
        EXPECT_TRUE(ClienteFtps::esNombreSeguro(bueno)) << bueno;
    // The rejected names are empty, dots, slashes, a space, an embedded CR/LF command and
    // non-ASCII letters. Only ASCII letters, digits, '-' and '_' appear among the accepted names.
    for (const char *malo : {"", "..", "a/b", "a b", "a.b", "x\r\nDELE y", "ñandú", "/abs"})
        EXPECT_FALSE(ClienteFtps::esNombreSeguro(QString::fromUtf8(malo))) << malo;
    // Of the six lines, three count: the regular file, the symbolic link and the DOS-style line
    // with a size. The total line, the 'd' directory and the <DIR> entry do not count, giving 3.
    EXPECT_EQ(ClienteFtps::contarArchivos({"total 3", "drwxr-xr-x 2 u g 4096 Jan 1 00:00 sub",
                                          "-rw-r--r-- 1 u g 5 Jan 1 00:00 a.db", "lrwxrwxrwx 1 u g 5 Jan 1 00:00 l",
                                          "01-01-24  10:00AM       <DIR>          otra",
                                          "01-01-24  10:00AM                  12 b.ini"}),
              3);
}

}  // namespace
