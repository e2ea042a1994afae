/*
 * Runs the RecuperaNube program. It reads the arguments, fixes the C locale, enters the office and
 * reads the clock setting, then either opens the window or restores headless. The headless run
 * maps RestauracionNube's result to the exit status. Both paths build the same server settings and
 * options from the office's files. Only the output differs: lines on standard output headless, the
 * window's own log otherwise.
 */
#include "restore/ui/programarecuperanube.h"

#include "core/oficina.h"
#include "core/reloj.h"
#include "restore/restauracionnube.h"
#include "restore/ui/tfprincipalrecupera.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTranslator>

#include <clocale>
#include <cstdio>
#include <memory>

namespace tenvora {

namespace {

// The exit statuses the header documents. SinActualizar marks a restore whose updater could not be
// started.
enum Salida { Restaurada = 0, Fallida = 1, Uso = 2, SinActualizar = 3 };

void escribir(std::FILE *destino, const QString &linea)
{
    // The newline and the flush on every line keep the log in order and visible at once when the
    // output goes to a pipe or a file.
    const QByteArray texto = linea.toUtf8() + '\n';
    std::fwrite(texto.constData(), 1, static_cast<size_t>(texto.size()), destino);
    std::fflush(destino);
}

RestauracionNube::Opciones opcionesDeLaOficina()
{
    RestauracionNube::Opciones opciones;
    opciones.carpeta = Oficina::carpeta();
    // The updater is looked for next to this program's executable.
    opciones.actualizador = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TenvoraDBUpdater"));
    return opciones;
}

int sinVentana(const QString &codigo)
{
    // Only registrar is set; the log-clearing and progress callbacks are left empty.
    RestauracionNube::Salida salida{[](const QString &linea) { escribir(stdout, linea); }, {}, {}};
    RestauracionNube restauracion(RestauracionNube::ajustesDeLaOficina(Oficina::archivoIni(), Oficina::archivoBase()),
                                  opcionesDeLaOficina(), salida);
    switch (restauracion.restaurar(codigo)) {
    case RestauracionNube::Resultado::Completa:
        return Restaurada;
    case RestauracionNube::Resultado::CompletaSinActualizar:
        return SinActualizar;
    // A blank code is a usage error (status 2), reported on stderr because restaurar writes no log
    // line in that case.
    case RestauracionNube::Resultado::SinCodigo:
        escribir(stderr, QStringLiteral("Falta el código de descarga."));
        return Uso;
    case RestauracionNube::Resultado::Fallida:
        break;
    }
    return Fallida;
}

int conVentana(int &argc, char **argv)
{
    QApplication aplicacion(argc, argv);
    QTranslator traduccionQt;
    // Loads Qt's own Spanish texts for its standard widgets when the translation file is
    // installed; otherwise Qt's English stays.
    if (traduccionQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&traduccionQt);
    TFPrincipalRecupera ventana(RestauracionNube::ajustesDeLaOficina(Oficina::archivoIni(), Oficina::archivoBase()),
                                opcionesDeLaOficina());
    // Centers the window in the primary screen's available area; with no screen it keeps its
    // default position.
    if (const QScreen *pantalla = QApplication::primaryScreen())
        ventana.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, ventana.size(),
                                                pantalla->availableGeometry()));
    ventana.show();
    return aplicacion.exec();
}

}  // namespace

int ProgramaRecuperaNube::ejecutar(int &argc, char **argv)
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    // Amounts, dates and times never follow the workstation's regional settings.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QString error;
    // Both run before any application object exists, so a failure goes to stderr with status 1 and
    // no window.
    if (!Oficina::entrar(&error) || !Reloj::leerEntorno(&error)) {
        escribir(stderr, error);
        return Fallida;
    }
    if (argumentos.isEmpty())
        return conVentana(argc, argv);
    // Exactly two arguments with "--codigo" first. Anything else, e.g. a lone "--codigo", gets the
    // usage line and status 2.
    if (argumentos.size() != 2 || argumentos.first() != QLatin1String("--codigo")) {
        escribir(stderr, QStringLiteral("Uso: RecuperaNube [--codigo CODIGO]"));
        return Uso;
    }
    // The headless run creates a QCoreApplication rather than a QApplication, so no widgets are
    // involved.
    QCoreApplication aplicacion(argc, argv);
    return sinVentana(argumentos.at(1));
}

}  // namespace tenvora
