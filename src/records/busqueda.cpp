#include "records/busqueda.h"

#include <QStringList>

namespace tenvora {

// Unicode decomposition NFD splits an accented letter into its base letter and a combining mark.
// Dropping the non-spacing marks and case-folding the rest turns "Álvarez" into "alvarez".
QString TextoComparable(const QString &texto)
{
    const QString normal = texto.normalized(QString::NormalizationForm_D);
    QString resultado;
    resultado.reserve(normal.size());
    for (const QChar c : normal) {
        if (c.category() != QChar::Mark_NonSpacing)
            resultado.append(c);
    }
    return resultado.toCaseFolded();
}

bool CoincideFiltro(const QString &texto, const QString &filtro)
{
    const QString donde = TextoComparable(texto);
    // Words are split only on spaces. An empty or all-blank filter has no words and matches every
    // text. Words match in any order and inside longer words, so "perez ju" finds "Juan Pérez".
    const QStringList palabras = TextoComparable(filtro).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &palabra : palabras) {
        if (!donde.contains(palabra))
            return false;
    }
    return true;
}

}  // namespace tenvora
