#pragma once

#include <QApplication>
#include <QDir>
#include <QWidget>

namespace tenvora::prueba {

// With TENVORA_CAPTURAS naming a folder, saves the window as a PNG there, so
// the screens can be looked at (run under Xvfb with QT_QPA_PLATFORM=xcb).
inline void capturar(QWidget &ventana, const QString &nombre)
{
    const QString carpeta = qEnvironmentVariable("TENVORA_CAPTURAS");
    if (carpeta.isEmpty())
        return;
    ventana.show();
    QApplication::processEvents();
    ventana.grab().save(QDir(carpeta).filePath(nombre + QStringLiteral(".png")));
    ventana.hide();
}

}  // namespace tenvora::prueba
