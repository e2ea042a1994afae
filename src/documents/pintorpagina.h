#pragma once

#include "documents/pagina.h"

#include <QImage>
#include <QRectF>

class QPainter;

namespace tenvora {

// Paints a page onto any device: screen image, printer or PDF writer.
class PintorPagina {
public:
    // Paints the whole page scaled into destino (device coordinates of the
    // painter, normally the paper's full rectangle).
    static void pintar(QPainter &painter, const Pagina &pagina, const QRectF &destino);

    // The page as a white picture at that resolution (dots per inch).
    static QImage imagen(const Pagina &pagina, double dpi);
};

}  // namespace tenvora
