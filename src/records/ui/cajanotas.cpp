/*
 * Keeps the stored text in m_original and shows a normalised copy. textoGuardado returns the
 * original while the shown text still equals its normalised form; otherwise it turns every "\n"
 * into "\r\n".
 */
#include "records/ui/cajanotas.h"

#include "core/ui/avisadorventanas.h"

namespace tenvora {

CajaNotas::CajaNotas(QWidget *padre) : QPlainTextEdit(padre)
{
    setTabChangesFocus(true);
    setFixedHeight(fontMetrics().lineSpacing() * 3 + 14);
}

void CajaNotas::fijarTextoGuardado(const QString &texto)
{
    m_original = texto;
    setPlainText(AvisadorVentanas::normalizarSaltos(texto));
}

QString CajaNotas::textoGuardado() const
{
    const QString mostrado = toPlainText();
    if (mostrado == AvisadorVentanas::normalizarSaltos(m_original))
        return m_original;
    return QString(mostrado).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace tenvora
