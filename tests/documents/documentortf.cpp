/*
 * Reduces a QTextDocument to plain values that tests can compare and print. Each block becomes a
 * ParrafoRtf holding its horizontal alignment and its runs, with unset family or size taken from
 * the document's default font. describirRtf reads RTF through LectorRtf first. textoDe rebuilds
 * the plain text, and operator<< lets gtest print a paragraph when a comparison fails.
 */
#include "documentortf.h"

#include "documents/lectorrtf.h"

#include <QTextBlock>
#include <QTextFragment>

namespace tenvora::prueba {

std::vector<ParrafoRtf> describir(const QTextDocument &documento)
{
    std::vector<ParrafoRtf> parrafos;
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        // Vertical alignment bits are masked away so only horizontal alignment is compared.
        ParrafoRtf parrafo{bloque.blockFormat().alignment() & Qt::AlignHorizontal_Mask, {}};
        for (auto it = bloque.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragmento = it.fragment();
            const QTextCharFormat f = fragmento.charFormat();
            TramoRtf tramo;
            tramo.texto = fragmento.text();
            const QStringList familias = f.fontFamilies().toStringList();
            // Filling unset family and size from the default font makes an unformatted run compare
            // equal to one that names the default.
            tramo.familia = familias.isEmpty() ? documento.defaultFont().family() : familias.first();
            tramo.puntos = f.fontPointSize() > 0 ? f.fontPointSize() : documento.defaultFont().pointSizeF();
            // Any weight from DemiBold up counts as bold, so reader and writer need not agree on
            // the exact weight.
            tramo.negrita = f.fontWeight() >= QFont::DemiBold;
            tramo.italica = f.fontItalic();
            tramo.subrayada = f.fontUnderline();
            // Colour is recorded only when a foreground brush is set; otherwise it stays invalid,
            // meaning automatic.
            if (f.foreground().style() != Qt::NoBrush)
                tramo.color = f.foreground().color();
            // Fragments that differ only in properties TramoRtf does not record would otherwise
            // show as separate runs, so a run matching the previous one in everything but text is
            // merged into it.
            TramoRtf sinTexto = tramo;
            sinTexto.texto.clear();
            if (!parrafo.tramos.empty()) {
                TramoRtf anterior = parrafo.tramos.back();
                anterior.texto.clear();
                if (anterior == sinTexto) {
                    parrafo.tramos.back().texto += tramo.texto;
                    continue;
                }
            }
            parrafo.tramos.push_back(tramo);
        }
        parrafos.push_back(parrafo);
    }
    return parrafos;
}

std::vector<ParrafoRtf> describirRtf(const QString &rtf)
{
    QTextDocument documento;
    LectorRtf::leer(rtf, documento);
    return describir(documento);
}

QString textoDe(const std::vector<ParrafoRtf> &parrafos)
{
    QStringList lineas;
    for (const ParrafoRtf &p : parrafos) {
        QString linea;
        for (const TramoRtf &t : p.tramos)
            linea += t.texto;
        lineas << linea;
    }
    return lineas.join(QLatin1Char('\n'));
}

std::ostream &operator<<(std::ostream &os, const ParrafoRtf &p)
{
    // Alignment is printed as its integer flag value.
    os << "[align " << int(p.alineacion) << "]";
    for (const TramoRtf &t : p.tramos) {
        os << " {" << t.texto.toStdString() << "|" << t.familia.toStdString() << "|" << t.puntos
           << (t.negrita ? "|b" : "") << (t.italica ? "|i" : "") << (t.subrayada ? "|u" : "");
        if (t.color.isValid())
            os << "|" << t.color.name().toStdString();
        os << "}";
    }
    return os;
}

}  // namespace tenvora::prueba
