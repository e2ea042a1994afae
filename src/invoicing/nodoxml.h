#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tenvora {

// A parsed XML element: local name (namespaces dropped), the text directly
// inside it and its child elements. SOAP answers are small, so they are read
// whole and walked by name.
struct NodoXml {
    QString nombre;
    QString texto;
    QList<NodoXml> hijos;

    // The first child, or grandchild along a path "A/B/C"; nullptr when missing.
    const NodoXml *hijo(const QString &ruta) const;
    QString textoDe(const QString &ruta) const;  // empty when missing
    QList<const NodoXml *> hijosLlamados(const QString &nombre) const;
    // The first element with that name at any depth.
    const NodoXml *buscar(const QString &nombre) const;

    // Empty nombre when the text is not well-formed XML.
    static NodoXml leer(const QByteArray &xml, QString *error = nullptr);
};

// Text escaped for an XML element or attribute.
QString escaparXml(const QString &texto);

}  // namespace tenvora
