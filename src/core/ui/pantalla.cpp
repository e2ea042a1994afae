/*
 * Decides whether a window can be answered. HayPantalla looks at the running application's
 * platform, and HayPantallaSegunEntorno at the environment before any application exists.
 */
#include "core/ui/pantalla.h"

#include <QGuiApplication>

namespace tenvora {

namespace {

// Set only by SimularPantalla; while true it overrides the platform check.
bool g_simulada = false;

bool plataformaSinPantalla(const QString &plataforma)
{
    return plataforma.startsWith(QLatin1String("offscreen")) || plataforma.startsWith(QLatin1String("minimal"));
}

}  // namespace

bool HayPantalla()
{
    if (g_simulada)
        return true;
    // A program with only a QCoreApplication counts as having no screen.
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) &&
           !plataformaSinPantalla(QGuiApplication::platformName());
}

bool HayPantallaSegunEntorno()
{
    if (plataformaSinPantalla(qEnvironmentVariable("QT_QPA_PLATFORM")))
        return false;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void SimularPantalla(bool simular)
{
    g_simulada = simular;
}

}  // namespace tenvora
