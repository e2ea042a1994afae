#include "core/esquema.h"
#include "support/oficinaprueba.h"
#include "updater/procesoactualizacion.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tenvora {
namespace {

using prueba::OficinaPrueba;

struct Aviso {
    SalidaActualizacion::Tipo tipo;
    QString texto;
    bool mostrar;
};

class SalidaGrabada : public SalidaActualizacion {
public:
    QStringList lineas;
    std::vector<Aviso> avisos;

    void registrar(const QString &linea) override { lineas << linea; }
    void avisar(Tipo tipo, const QString &texto, bool mostrar) override { avisos.push_back({tipo, texto, mostrar}); }
};

// The process enters the office folder; the test's own folder comes back after.
class ProcesoActualizacionTest : public ::testing::Test {
protected:
    void TearDown() override { QDir::setCurrent(m_carpetaAnterior); }

private:
    QString m_carpetaAnterior = QDir::currentPath();
};

TEST_F(ProcesoActualizacionTest, SoloElPrimerArgumentoExactoEsSilencioso)
{
    struct Caso {
        QStringList argumentos;
        bool silencioso;
    };
    const std::vector<Caso> casos = {
        {{}, false},
        {{QStringLiteral("-silent")}, true},
        {{QStringLiteral("-silent"), QStringLiteral("otro")}, true},
        {{QStringLiteral("-Silent")}, false},
        {{QStringLiteral("silent")}, false},
        {{QStringLiteral("otro"), QStringLiteral("-silent")}, false},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ProcesoActualizacion::esSilencioso(c.argumentos), c.silencioso) << c.argumentos.join(' ').toStdString();
}

TEST_F(ProcesoActualizacionTest, SinArchivoSoloElMensajeYNoSeCreaNada)
{
    for (const bool silencioso : {false, true}) {
        OficinaPrueba oficina(OficinaPrueba::Base::Ninguna);
        SalidaGrabada salida;
        EXPECT_EQ(ProcesoActualizacion::ejecutar(silencioso, salida), ProcesoActualizacion::SinArchivo);
        ASSERT_EQ(salida.avisos.size(), 1u);
        EXPECT_EQ(salida.avisos[0].texto,
                  QStringLiteral("ERROR: No se ha encontrado el archivo tenvora.db.\nNo hay archivo para actualizar."));
        EXPECT_EQ(salida.avisos[0].mostrar, !silencioso);
        EXPECT_TRUE(salida.lineas.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(oficina.archivoBase()));
    }
}

TEST_F(ProcesoActualizacionTest, ArchivoQueNoSePuedeAbrir)
{
    OficinaPrueba oficina(OficinaPrueba::Base::Ninguna);
    ASSERT_TRUE(QDir().mkpath(oficina.archivoBase()));  // a folder by that name
    SalidaGrabada salida;
    EXPECT_EQ(ProcesoActualizacion::ejecutar(false, salida), ProcesoActualizacion::SinConexion);
    ASSERT_EQ(salida.avisos.size(), 1u);
    EXPECT_EQ(salida.avisos[0].texto, QStringLiteral("ERROR: Archivo tenvora.db encontrado, error en la conexión."));
    EXPECT_TRUE(salida.avisos[0].mostrar);
    EXPECT_TRUE(salida.lineas.contains(QStringLiteral("ERROR en la actualización.")));
}

TEST_F(ProcesoActualizacionTest, ActualizaLaBaseDeLaOficinaYSoloAvisaSiNoEsSilencioso)
{
    for (const bool silencioso : {false, true}) {
        OficinaPrueba oficina;
        oficina.db().cerrar();
        SalidaGrabada salida;
        EXPECT_EQ(ProcesoActualizacion::ejecutar(silencioso, salida), ProcesoActualizacion::Exito);
        EXPECT_EQ(salida.lineas.first(), QStringLiteral("Comenzando el proceso de actualización..."));
        EXPECT_EQ(salida.lineas.last(), QStringLiteral("Actualización finalizada."));
        ASSERT_EQ(salida.avisos.size(), 1u);
        EXPECT_EQ(salida.avisos[0].tipo, SalidaActualizacion::Tipo::Informacion);
        EXPECT_EQ(salida.avisos[0].texto, QStringLiteral("Actualización realizada con éxito!"));
        EXPECT_EQ(salida.avisos[0].mostrar, !silencioso);
        EXPECT_EQ(QDir::current().canonicalPath(), QDir(oficina.carpeta()).canonicalPath());

        oficina.db().abrirSQLite(oficina.archivoBase(), {});
        EXPECT_TRUE(oficina.db().existeTabla(QStringLiteral("configuracion_sistema")));
    }
}

TEST_F(ProcesoActualizacionTest, UnaSentenciaFallidaSeMuestraAunEnSilencio)
{
    OficinaPrueba oficina(OficinaPrueba::Base::Ninguna);
    QFile archivo(oficina.archivoBase());
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write(QByteArray(4096, 'x'));  // not a database
    archivo.close();
    SalidaGrabada salida;
    EXPECT_EQ(ProcesoActualizacion::ejecutar(true, salida), ProcesoActualizacion::ErrorSentencia);
    ASSERT_EQ(salida.avisos.size(), 1u);
    EXPECT_EQ(salida.avisos[0].tipo, SalidaActualizacion::Tipo::Error);
    EXPECT_TRUE(salida.avisos[0].mostrar);
    EXPECT_FALSE(salida.avisos[0].texto.isEmpty());
    EXPECT_EQ(salida.lineas.last(), QStringLiteral("ERROR en la actualización."));
}

}  // namespace
}  // namespace tenvora
