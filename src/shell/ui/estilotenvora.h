#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

class QApplication;
class QLabel;

namespace tenvora {

// The look of the program: Fusion with a light palette, the application
// icon and a few shared text styles.
class EstiloTenvora {
public:
    static void aplicar(QApplication &app);

    static QIcon icono();
    static QPixmap dibujarIcono(int lado);

    static QColor colorPrincipal() { return QColor(0x1f, 0x5f, 0x8b); }
    static QColor colorAcento() { return QColor(0xf2, 0xb2, 0x33); }

    // A title label: larger and bold.
    static void titulo(QLabel *etiqueta, int aumento = 4);
    // A secondary label: grey.
    static void secundario(QLabel *etiqueta);
};

}  // namespace tenvora
