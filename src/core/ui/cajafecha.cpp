#include "core/ui/cajafecha.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace tenvora {

void PrepararCajaFecha(QLineEdit *caja)
{
    const QString pista = QStringLiteral("dd/mm/aaaa");
    caja->setPlaceholderText(pista);
    caja->setMaxLength(10);
    const QFontMetrics metricas = caja->fontMetrics();
    // The widest of the hint and a date, plus the cursor's room, as the style frames it.
    const int texto = std::max(metricas.horizontalAdvance(pista), metricas.horizontalAdvance(QStringLiteral("00/00/0000"))) +
                      metricas.horizontalAdvance(QLatin1Char('0'));
    const QMargins margenes = caja->textMargins();
    QStyleOptionFrame opcion;
    opcion.initFrom(caja);
    opcion.lineWidth = caja->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcion, caja);
    const QSize contenido(texto + margenes.left() + margenes.right(), metricas.height());
    caja->setFixedWidth(caja->style()->sizeFromContents(QStyle::CT_LineEdit, &opcion, contenido, caja).width());
}

}  // namespace tenvora
