#pragma once

#include <QString>
#include <QStringList>

namespace tenvora {

// Other programs the main window starts: the restore tool, and the launcher
// it can leave on the desktop (the calculator is core/calculadora.h).
class ProgramasExternos {
public:
    // The restore tool beside this program or on PATH; empty when missing.
    static QString recuperaNube(const QString &carpetaPrograma);

    // Writes "Tenvora.desktop" into carpetaEscritorio: a launcher that starts
    // programa on this office folder. Returns the file written, empty on failure.
    static QString crearAccesoDirecto(const QString &carpetaEscritorio, const QString &programa,
                                      const QString &carpetaOficina);
    // Exec= line arguments quoted as desktop launchers require.
    static QString citarArgumentoDesktop(const QString &argumento);

    // The address of the frequent-questions page ([Ayuda] PreguntasFrecuentes
    // of tenvora.ini, else the vendor's page).
    static QString direccionPreguntasFrecuentes(const QString &rutaIni);
    static inline const QString kPreguntasFrecuentes = QStringLiteral("https://www.tenvora.com.ar/preguntas-frecuentes");
};

}  // namespace tenvora
