#include "records/busqueda.h"

#include <QStringList>

namespace tenvora {

namespace {

QString sinAcentos(const QString &texto)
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

}  // namespace

bool CoincideFiltro(const QString &texto, const QString &filtro)
{
    const QString donde = sinAcentos(texto);
    const QStringList palabras = sinAcentos(filtro).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &palabra : palabras) {
        if (!donde.contains(palabra))
            return false;
    }
    return true;
}

}  // namespace tenvora
