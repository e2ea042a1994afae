// Tenvora: the main program. Office folder and clock first, then the splash,
// the data module and the main window.
#include "core/dmodule1.h"
#include "core/oficina.h"
#include "core/reloj.h"
#include "core/ui/avisadorventanas.h"
#include "shell/ingreso.h"
#include "shell/sesionprincipal.h"
#include "shell/ui/estilotenvora.h"
#include "shell/ui/tfingreso.h"
#include "shell/ui/tfprincipal.h"
#include "shell/ui/tfsplash.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QTranslator>

#include <clocale>
#include <cstdio>

using namespace tenvora;

namespace {

// Support aid, undocumented: TENVORA_CAPTURA=prefix saves pictures of the
// main window and of the window on top of it a few seconds after start, then
// ends the program normally.
void programarCaptura(QWidget &principal)
{
    const QString prefijo = qEnvironmentVariable("TENVORA_CAPTURA");
    if (prefijo.isEmpty())
        return;
    QTimer::singleShot(qEnvironmentVariableIntValue("TENVORA_CAPTURA_MS") + 2500, &principal, [&principal, prefijo] {
        principal.grab().save(prefijo + QStringLiteral("-principal.png"));
        if (QWidget *arriba = QApplication::activeModalWidget())
            arriba->grab().save(prefijo + QStringLiteral("-modal.png"));
        QApplication::exit(0);
    });
}

}  // namespace

int main(int argc, char **argv)
{
    QString error;
    if (!Oficina::entrar(&error) || !Reloj::leerEntorno(&error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 1;
    }

    QApplication app(argc, argv);
    // Amounts and dates never follow the workstation's regional settings.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    QApplication::setApplicationName(QStringLiteral("Tenvora"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tenvora"));
    QApplication::setApplicationVersion(SesionPrincipal::GetAppVersion());
    QApplication::setDesktopFileName(QStringLiteral("tenvora"));

    // Standard buttons read "Sí", "No", "Cancelar".
    QTranslator traduccionQt;
    if (traduccionQt.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&traduccionQt);
    EstiloTenvora::aplicar(app);

    auto splash = std::make_unique<TFSplash>(SesionPrincipal::GetAppVersion());
    splash->fijarEstado(QStringLiteral("Iniciando..."));
    splash->mostrarYEsperar();

    TDModule1 modulo;
    if (!modulo.abrir(Oficina::archivoIni(), &error)) {
        splash.reset();
        AvisadorVentanas().error(error, QStringLiteral("Tenvora"));
        return 1;
    }

    TFPrincipal::Opciones opciones;
    opciones.login = [&splash, &modulo](TFPrincipal &ventana) {
        splash.reset();  // the login must not sit under a window kept on top
        Ingreso ingreso(modulo);
        return TFIngreso::ingresar(ingreso, ventana.GetAppVersion(), ventana.avisador());
    };
    TFPrincipal principal(modulo, Oficina::carpeta(), std::move(opciones));
    splash.reset();
    if (principal.inicioAbandonado())
        return 1;
    // Fill the screen also where no window manager honours "maximised".
    if (const QScreen *pantalla = QApplication::primaryScreen())
        principal.setGeometry(pantalla->availableGeometry());
    principal.showMaximized();
    programarCaptura(principal);
    return app.exec();
}
