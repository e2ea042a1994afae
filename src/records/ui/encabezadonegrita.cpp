/*
 * Creates a label owned by padre that wraps, shows plain text and uses a bold copy of its own
 * font.
 */
#include "records/ui/encabezadonegrita.h"

#include <QLabel>

namespace tenvora {

QLabel *EncabezadoNegrita(const QString &texto, QWidget *padre)
{
    auto *etiqueta = new QLabel(texto, padre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setWordWrap(true);
    QFont negrita = etiqueta->font();
    negrita.setBold(true);
    etiqueta->setFont(negrita);
    return etiqueta;
}

}  // namespace tenvora
