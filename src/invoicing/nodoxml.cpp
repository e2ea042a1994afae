/*
 * Reads an XML text into a tree of NodoXml and walks that tree by element name. leer() keeps a
 * stack of open elements. Each closing element has its text trimmed and is attached to its parent,
 * and the outermost element becomes the root.
 */
#include "invoicing/nodoxml.h"

#include <QXmlStreamReader>

namespace tenvora {

const NodoXml *NodoXml::hijo(const QString &ruta) const
{
    const NodoXml *actual = this;
    // Empty parts are skipped, so "" behaves like no step and "A//B" like "A/B". Each step takes
    // the first child of that name and never tries a later sibling.
    for (const QString &parte : ruta.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const NodoXml *siguiente = nullptr;
        for (const NodoXml &h : actual->hijos)
            if (h.nombre == parte) {
                siguiente = &h;
                break;
            }
        if (!siguiente)
            return nullptr;
        actual = siguiente;
    }
    return actual;
}

QString NodoXml::textoDe(const QString &ruta) const
{
    const NodoXml *n = hijo(ruta);
    return n ? n->texto : QString();
}

QList<const NodoXml *> NodoXml::hijosLlamados(const QString &nombreHijo) const
{
    QList<const NodoXml *> lista;
    for (const NodoXml &h : hijos)
        if (h.nombre == nombreHijo)
            lista.append(&h);
    return lista;
}

const NodoXml *NodoXml::buscar(const QString &nombreBuscado) const
{
    // Searches depth-first: the node itself first, then each child's subtree in order.
    if (nombre == nombreBuscado)
        return this;
    for (const NodoXml &h : hijos)
        if (const NodoXml *n = h.buscar(nombreBuscado))
            return n;
    return nullptr;
}

NodoXml NodoXml::leer(const QByteArray &xml, QString *error)
{
    QXmlStreamReader lector(xml);
    NodoXml raiz;
    QList<NodoXml> pila;
    while (!lector.atEnd()) {
        switch (lector.readNext()) {
        case QXmlStreamReader::StartElement:
            pila.append(NodoXml{lector.name().toString(), {}, {}});
            break;
        case QXmlStreamReader::Characters:
            // Text outside any element is dropped, and text split by child elements is joined into
            // one string.
            if (!pila.isEmpty())
                pila.last().texto += lector.text();
            break;
        case QXmlStreamReader::EndElement: {
            NodoXml terminado = pila.takeLast();
            terminado.texto = terminado.texto.trimmed();
            if (pila.isEmpty())
                raiz = std::move(terminado);
            else
                pila.last().hijos.append(std::move(terminado));
            break;
        }
        default:
            break;
        }
    }
    if (lector.hasError()) {
        if (error)
            *error = lector.errorString();
        // On any parse error the partial tree is discarded and an empty node is returned.
        return {};
    }
    return raiz;
}

QString escaparXml(const QString &texto)
{
    return texto.toHtmlEscaped();
}

}  // namespace tenvora
