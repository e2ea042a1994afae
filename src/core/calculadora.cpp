#include "core/calculadora.h"

#include <QStandardPaths>
#include <QStringList>

namespace tenvora {

// Checks a fixed list of common desktop calculator programs in order and returns the full path of
// the first one that QStandardPaths finds on PATH, or an empty string when none is found.
QString RutaCalculadora()
{
    static const QStringList conocidas = {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                                          QStringLiteral("galculator"),       QStringLiteral("mate-calc"),
                                          QStringLiteral("qalculate-gtk"),    QStringLiteral("xcalc")};
    for (const QString &nombre : conocidas) {
        const QString ruta = QStandardPaths::findExecutable(nombre);
        if (!ruta.isEmpty())
            return ruta;
    }
    return {};
}

}  // namespace tenvora
