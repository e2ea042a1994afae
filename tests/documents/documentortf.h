#pragma once

#include "support/impresionqt.h"

#include <QColor>
#include <QString>
#include <QTextDocument>

#include <ostream>
#include <vector>

namespace tenvora::prueba {

// A rich-text document reduced to what letterheads keep: each paragraph's
// alignment and its runs of text with their character format.
struct TramoRtf {
    QString texto;
    QString familia;
    double puntos = 0;
    bool negrita = false;
    bool italica = false;
    bool subrayada = false;
    QColor color;  // invalid: automatic
    bool operator==(const TramoRtf &) const = default;
};

struct ParrafoRtf {
    Qt::Alignment alineacion;
    std::vector<TramoRtf> tramos;
    bool operator==(const ParrafoRtf &) const = default;
};

std::vector<ParrafoRtf> describir(const QTextDocument &documento);
std::vector<ParrafoRtf> describirRtf(const QString &rtf);
QString textoDe(const std::vector<ParrafoRtf> &parrafos);  // paragraphs joined by '\n'

std::ostream &operator<<(std::ostream &os, const ParrafoRtf &p);

}  // namespace tenvora::prueba

