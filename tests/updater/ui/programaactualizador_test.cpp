#include "core/esquema.h"
#include "support/oficinaprueba.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace tenvora {
namespace {

using prueba::OficinaPrueba;

enum class Archivo { Ninguno, TablasIniciales, Carpeta, Basura };

struct Corrida {
    int estado = -1;
    QString error;  // standard error
    bool termino = false;
};

// Runs the built program on the office folder of a test, as its callers do.
Corrida correr(const QString &carpeta, const QStringList &argumentos, const QProcessEnvironment &entorno)
{
    QProcessEnvironment e = entorno;
    e.insert(QStringLiteral("TENVORA_HOME"), carpeta);
    QProcess proceso;
    proceso.setProcessEnvironment(e);
    proceso.setWorkingDirectory(QDir::tempPath());
    proceso.start(QStringLiteral(TENVORA_DBUPDATER), argumentos);
    Corrida corrida;
    corrida.termino = proceso.waitForFinished(120000);
    if (!corrida.termino)
        proceso.kill();
    corrida.estado = proceso.exitStatus() == QProcess::NormalExit ? proceso.exitCode() : -1;
    corrida.error = QString::fromUtf8(proceso.readAllStandardError());
    return corrida;
}

QProcessEnvironment entornoSinPantalla()
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return e;
}

void preparar(OficinaPrueba &oficina, Archivo archivo)
{
    oficina.db().cerrar();
    if (archivo == Archivo::Carpeta) {
        QFile::remove(oficina.archivoBase());
        ASSERT_TRUE(QDir().mkpath(oficina.archivoBase()));
    } else if (archivo == Archivo::Basura) {
        QFile f(oficina.archivoBase());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(4096, 'x'));
    }
}

bool actualizada(OficinaPrueba &oficina)
{
    oficina.db().abrirSQLite(oficina.archivoBase(), {});
    const bool resultado = oficina.db().existeTabla(QStringLiteral("configuracion_sistema"));
    oficina.db().cerrar();
    return resultado;
}

TEST(ProgramaActualizador, EstadosDeSalidaYMensajes)
{
    struct Caso {
        QStringList argumentos;
        Archivo archivo;
        int estado;
        QString enError;
    };
    const QString sinArchivo =
        QStringLiteral("ERROR: No se ha encontrado el archivo tenvora.db.\nNo hay archivo para actualizar.");
    const std::vector<Caso> casos = {
        {{}, Archivo::Ninguno, 2, sinArchivo},
        {{QStringLiteral("-silent")}, Archivo::Ninguno, 2, sinArchivo},
        {{QStringLiteral("-silent")}, Archivo::TablasIniciales, 0, QStringLiteral("Actualización finalizada.")},
        {{}, Archivo::TablasIniciales, 0, QStringLiteral("Actualización realizada con éxito!")},
        {{QStringLiteral("-Silent")}, Archivo::TablasIniciales, 0, QStringLiteral("Comenzando el proceso de actualización...")},
        {{}, Archivo::Carpeta, 3, QStringLiteral("ERROR: Archivo tenvora.db encontrado, error en la conexión.")},
        {{QStringLiteral("-silent")}, Archivo::Basura, 4, QStringLiteral("ERROR en la actualización.")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.argumentos.join(QLatin1Char(' ')).toStdString() + " / " + std::to_string(int(c.archivo)));
        OficinaPrueba oficina(c.archivo == Archivo::Ninguno ? OficinaPrueba::Base::Ninguna
                                                            : OficinaPrueba::Base::TablasIniciales);
        preparar(oficina, c.archivo);
        const Corrida corrida = correr(oficina.carpeta(), c.argumentos, entornoSinPantalla());
        ASSERT_TRUE(corrida.termino);
        EXPECT_EQ(corrida.estado, c.estado);
        EXPECT_TRUE(corrida.error.contains(c.enError)) << corrida.error.toStdString();
        if (c.archivo == Archivo::Ninguno) {
            EXPECT_FALSE(QFileInfo::exists(oficina.archivoBase()));
        }
        if (c.archivo == Archivo::TablasIniciales) {
            EXPECT_TRUE(actualizada(oficina));
        }
    }
}

// No display at all, or a display the platform cannot use: the program ends
// on its own, without waiting on a message box.
TEST(ProgramaActualizador, SinPantallaTerminaSolo)
{
    QProcessEnvironment sinNada = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        sinNada.remove(QString::fromLatin1(variable));
    QProcessEnvironment plataformaSinPantalla = sinNada;
    plataformaSinPantalla.insert(QStringLiteral("DISPLAY"), QStringLiteral(":99"));

    struct Caso {
        QProcessEnvironment entorno;
        QStringList argumentos;
    };
    const std::vector<Caso> casos = {
        {sinNada, {QStringLiteral("-silent")}},
        {sinNada, {}},
        {plataformaSinPantalla, {QStringLiteral("-platform"), QStringLiteral("offscreen")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.argumentos.join(QLatin1Char(' ')).toStdString());
        OficinaPrueba oficina;
        preparar(oficina, Archivo::TablasIniciales);
        const Corrida corrida = correr(oficina.carpeta(), c.argumentos, c.entorno);
        ASSERT_TRUE(corrida.termino);
        EXPECT_EQ(corrida.estado, 0) << corrida.error.toStdString();
        EXPECT_TRUE(actualizada(oficina));
    }
}

}  // namespace
}  // namespace tenvora
