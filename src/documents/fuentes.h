#pragma once

#include "documents/pagina.h"

#include <QFont>
#include <QString>

class QPaintDevice;
class QTextDocument;

namespace tenvora {

// Fonts of printed pages. Pages are drawn in a fixed logical unit, 1/720 inch
// (a tenth of a point), whatever the device, so a page measures and breaks
// its lines the same on screen, on paper and in a PDF. Windows family names
// stored in letterheads and forms map to the metric-compatible Debian fonts
// (Liberation Sans for Arial, Liberation Serif for Times New Roman, Liberation
// Mono for Courier New), so texts keep the widths of the original layout.
class Fuentes {
public:
    static constexpr double kUnidadesPorPunto = 10.0;
    static constexpr double kUnidadesPorMm = 720.0 / 25.4;
    static constexpr double kMmPorPunto = 25.4 / 72.0;

    // The installed family that stands for the one asked for.
    static QString familiaInstalada(const QString &familia);
    // The font in logical units (pixel size = points x 10).
    static QFont qfont(const FuenteTexto &fuente);

    static double altoLineaMm(const FuenteTexto &fuente);
    static double anchoTextoMm(const FuenteTexto &fuente, const QString &texto);

    // A device of 720 dpi on which rich-text documents are laid out, so their
    // layout is in logical units too.
    static QPaintDevice *dispositivoLogico();
    // Lays a rich-text document out in logical units at that width (mm) and
    // returns its height in mm. Maps its Windows families on first use.
    static double prepararDocumento(QTextDocument &documento, double anchoMm);

    // Registers the family substitutions with Qt, once per process.
    static void registrarSustituciones();
};

}  // namespace tenvora
