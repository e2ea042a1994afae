/*
 * Keeps prebuilt pages in a vector, all of the size given at construction. A reference from
 * agregarPagina may not survive a later call, since the vector can reallocate.
 */
#include "documents/documento.h"

namespace tenvora {

DocumentoPaginas::DocumentoPaginas(QString titulo, QSizeF tamanioMm) : m_tamanioMm(tamanioMm)
{
    setTitulo(titulo);
}

Pagina &DocumentoPaginas::agregarPagina()
{
    m_paginas.emplace_back(m_tamanioMm);
    return m_paginas.back();
}

Pagina DocumentoPaginas::pagina(int indice) const
{
    // An index out of range gives a fresh empty page of the document's size; pages are returned by
    // value.
    if (indice < 0 || indice >= cantidadPaginas())
        return Pagina(m_tamanioMm);
    return m_paginas[static_cast<size_t>(indice)];
}

}  // namespace tenvora
